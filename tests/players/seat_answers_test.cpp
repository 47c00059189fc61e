// The seats' scripted answers reach the windows they are meant for: a human arriving beside a
// lot answers the buy question yes or no, and the own-lot question build, sell or cancel, by
// the policy of its pad, and the lot and the cash show the answer taken.
#include <gtest/gtest.h>

#include "board/board_map.h"
#include "tests/players/turn_fixture.h"

namespace {
// Plays a human's arrival beside a lot and checks that the scripted pad answer reaches the right
// question. Each case sets up the lot, gives the seat's pad one answer for one turn state, enters
// the arrival state directly and steps player and board until the turn is over. The lot's owner
// and level, the player's own lot list and the cash then have to agree with that answer.
class SeatAnswersTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        g_BuildingPack = new RESPACK();
        ASSERT_NE(g_BuildingPack->Open("Building.dat", 1 << 21, 0), 0);
    }
    void TearDown() override {
        // The base teardown runs while the building pack is still open; the pack goes last.
        TurnTest::TearDown();
        delete g_BuildingPack;
        g_BuildingPack = nullptr;
    }
    static float Cash(PLAYER* p) {
        MONEYREC m;
        p->GetMoney(&m);
        return m.cash;
    }
};

TEST_F(SeatAnswersTest, TheLotQuestionsTakeThePolicysAnswer) {
    const PADSCRIPT yes = AnswerQuestion(0, 0), no = AnswerQuestion(PAD_RIGHT, 1);
    const PADSCRIPT build = AnswerQuestion(PAD_LEFT, 2), sell = AnswerQuestion(PAD_RIGHT, 1),
                    cancel = AnswerQuestion(PAD_RIGHT, 2);
    const struct {
        const char* name;
        bool owned;
        uint32_t state;
        PADSCRIPT answer;
        bool ownedAfter;
        uint32_t levelAfter;
        // Cash before less cash after, so a sale is negative: -75 means the player gained 75.
        float paid;
    } cases[] = {
        {"buy yes", false, TURN_BUY_LOT, yes, true, 0, 100},
        {"buy no", false, TURN_BUY_LOT, no, false, 0, 0},
        {"build", true, TURN_OWN_LOT, build, true, 1, 150},
        {"sell", true, TURN_OWN_LOT, sell, false, 0, -75},
        {"cancel", true, TURN_OWN_LOT, cancel, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER* p = Place(0, 2, CONTROL_HUMAN, 4);
        board->GetCell(4, 7, 0)->landPrice = 100;
        *board->GetLot(4, 7) = {c.owned ? p : nullptr, 0, 0, nullptr};
        if (c.owned) p->AddOwnedLot(4, 7, 0, 0, 0);
        SEATPAD& pad = driver.pads[0];
        // A fresh pad starts the count of given answers anew, so the check for exactly one answer
        // holds in each case.
        pad = SEATPAD();
        pad.answers.Set(c.state, {c.answer});
        pad.SetAnswering(true);
        pad.Watch(p);
        p->SetController(&pad);
        const float before = Cash(p);
        p->StartTurn();
        p->GetTurnMachine()->Enter(TURN_ARRIVE);
        // The limit of 600 rounds turns a question that is never answered into failed checks
        // instead of a hang.
        for (int n = 0; n < 600 && !p->PollTurnOver(); ++n) {
            p->StepTurn();
            board->Update(0);
        }
        EXPECT_EQ(pad.answers.Given(c.state), 1u);
        EXPECT_EQ(board->GetLot(4, 7)->owner == p, c.ownedAfter);
        EXPECT_EQ(p->FindLot(4, 7) != nullptr, c.ownedAfter);
        EXPECT_EQ(board->GetLot(4, 7)->level, c.levelAfter);
        EXPECT_EQ(before - Cash(p), c.paid);
        p->StopTurn();
        // The pad is detached before the player is deleted, and the seat's global is cleared
        // after, so neither keeps a stale pointer into the next case.
        p->SetController(nullptr);
        delete p;
        g_Players[0] = nullptr;
    }
}
} // namespace
