// The arrival on a machine of its own, with the states it hands over to as stand-ins that log
// their entry and return: the item on the square comes first, then the special square under
// the figure, then the lot beside it, and the turn ends once 45 frames have passed after the
// last of them.
#include <gtest/gtest.h>

#include <string>

#include "board/square_item.h"
#include "engine/state_machine.h"
#include "rules/tool_obj.h"
#include "tests/players/turn_fixture.h"

namespace {
// What the stand-ins saw: "id:word0,word1,word2 tools:N " per entry, N the tools the player
// holds then.
std::string s_ArrivalLog;

PLAYER* ArrivingPlayer(STATEMACHINE* m) {
    return (PLAYER*)m->userData;
}
uint32_t ArriveState(STATEMACHINE*, STATEMACHINE* m) {
    return ArrivingPlayer(m)->Arrive(m);
}
uint32_t ArrivalChildState(STATEMACHINE*, STATEMACHINE* m) {
    if (MachinePhase(m) == SM_PHASE_ENTER) {
        uint32_t tools = 0;
        for (uint32_t id = 0; id < CARRIED_TOOL_KINDS; ++id)
            tools += ArrivingPlayer(m)->GetToolCounts()[id];
        s_ArrivalLog += std::to_string(m->current->id) + ":" + std::to_string(SmGetArgWord(m, 0)) +
                        "," + std::to_string(SmGetArgWord(m, 1)) + "," +
                        std::to_string(SmGetArgWord(m, 2)) + " tools:" + std::to_string(tools) +
                        " ";
    }
    if (MachinePhase(m) != SM_PHASE_UPDATE) return 1;
    m->request = TURN_REQ_RETURN;
    return 1;
}

class ArrivalTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        s_ArrivalLog.clear();
        machine = new STATEMACHINE(TURN_TABLE_SLOTS);
        machine->AddState(ArriveState, TURN_ARRIVE, 0);
        for (uint32_t id : {TURN_SPECIAL_SQUARE, TURN_BUY_LOT, TURN_OWN_LOT, TURN_PAY_RENT,
                            TURN_FACILITY, TURN_AIM_TRAP})
            machine->AddState(ArrivalChildState, id, TURN_ARRIVE);
    }
    void TearDown() override {
        machine->Stop();
        delete machine;
        TurnTest::TearDown();
    }
    // Runs the arrival for the player until its turn is over: the frame that ended it (from 1),
    // and in `returned` the last frame on which a child state returned to it (0 for none).
    int RunArrival(PLAYER* p, int* returned) {
        machine->SetUserData(p);
        machine->Enter(TURN_ARRIVE);
        *returned = 0;
        for (int frame = 1; frame <= 200; ++frame) {
            const bool inChild = machine->current && machine->current->id != TURN_ARRIVE;
            machine->RunFrame();
            board->Update(0);
            if (inChild && machine->current && machine->current->id == TURN_ARRIVE)
                *returned = frame;
            if (p->IsTurnOverSet()) return frame;
        }
        return -1;
    }
    STATEMACHINE* machine = nullptr;
};

TEST_F(ArrivalTest, TheItemThenTheSpecialSquareThenTheLotThenFortyFiveFramesToTheEnd) {
    const uint32_t X = 4, Y = 8;
    PLAYER* p = Place(0, 2, CONTROL_COMPUTER, X);
    SQUAREITEM* item = new SQUAREITEM(X, Y, board);
    board->GetSquareSlots(X, Y)->item = item;
    board->AddItem(item);
    board->GetCell(X, Y, 0)->squareKind = SQUARE_BONUS;
    board->GetCell(X, Y - 1, 0)->landPrice = 100;
    int lotReturned = 0;
    const int ended = RunArrival(p, &lotReturned);
    EXPECT_EQ(s_ArrivalLog,
              "16:" + std::to_string(SQUARE_BONUS) + ",0,0 tools:1 10:4,7,100 tools:1 ");
    // The lot's return sets the countdown to 45; the 45 frames after it count it down, and the
    // frame after them ends the turn.
    ASSERT_GT(lotReturned, 0);
    EXPECT_EQ(ended - lotReturned, 45 + 1);
}

TEST_F(ArrivalTest, WithNothingToHandOverTheTurnEndsFortyFiveFramesAfterTheLook) {
    // The player's own trap beside it: nothing to do there.
    PLAYER* p = Place(0, 2, CONTROL_COMPUTER, 4);
    *board->GetLot(4, 7) = {p, 1, 3, nullptr};
    board->GetCell(4, 7, 0)->landPrice = 100;
    int returned = 0;
    EXPECT_EQ(RunArrival(p, &returned), 1 + 45) << "the look on frame 1";
    EXPECT_EQ(returned, 0);
    EXPECT_EQ(s_ArrivalLog, "");
}
TEST_F(ArrivalTest, ARentThiefWhoHasLeftNoLongerSendsTheHolderToPayOnItsOwnLot) {
    enum { TOOL_RENT_DIVERTED = 15 };
    for (const bool thiefLeft : {false, true}) {
        SCOPED_TRACE(thiefLeft);
        PLAYER* p = Place(0, 2, CONTROL_COMPUTER, 4);
        PLAYER* thief = Place(1, 4, CONTROL_COMPUTER, 10);
        *board->GetLot(4, 7) = {p, 0, 0, nullptr};
        board->GetCell(4, 7, 0)->landPrice = 100;
        TOOLOBJ* diverted = CreateTool(TOOL_RENT_DIVERTED);
        diverted->SetUser(thief);
        p->AddToolEffect(diverted, 0);
        if (thiefLeft) thief->LeaveGame();
        s_ArrivalLog.clear();
        int returned = 0;
        RunArrival(p, &returned);
        const uint32_t state = thiefLeft ? TURN_OWN_LOT : TURN_PAY_RENT;
        EXPECT_EQ(s_ArrivalLog, std::to_string(state) + ":4,7,100 tools:0 ");
        machine->Stop();
        *board->GetLot(4, 7) = {};
        for (PLAYER*& seated : g_Players) {
            if (seated) seated->SetOnBoard(0);
            delete seated;
            seated = nullptr;
        }
    }
}
} // namespace
