// The die roll and the walk on a machine of their own, with the states they hand over to as
// stand-ins that log their entry and return: fast play, the preview's dead end, a roll with no
// way, character 0's fee, tolls, the size gate, the bank by the road, a tool shop in the
// board's first column, the day's walk event, the clones' walking points, their squares freed
// with their tool or their leaving holder, the clones past a transporter or the blockade's
// target, and the transporter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/keyboard.h"
#include "engine/state_machine.h"
#include "platform/keys.h"
#include "platform/little_endian.h"
#include "players/roll_walk_state.h"
#include "players/turn_states.h"
#include "rules/clone_tools.h"
#include "rules/road_objects.h"
#include "rules/tool_obj.h"
#include "rules/tool_record.h"
#include "tests/players/walk_fixture.h"

namespace {
// What the stand-in states saw: "id:word0 " per entry.
std::string s_WalkLog;
uint32_t s_ReturnWord = 1;

PLAYER* WalkingPlayer(STATEMACHINE* m) {
    return (PLAYER*)m->userData;
}
uint32_t RollState(STATEMACHINE*, STATEMACHINE* m) {
    return WalkingPlayer(m)->Roll(m);
}
uint32_t WalkState(STATEMACHINE*, STATEMACHINE* m) {
    return WalkingPlayer(m)->Walk(m);
}
// A child state: logs its entry with word 0 and returns at its first update. The arrival and
// the event answer with s_ReturnWord in word 0; the bank and the tool shop leave the words as
// the walk wrote them, as their own states do.
uint32_t WalkChildState(STATEMACHINE*, STATEMACHINE* m) {
    const uint32_t id = m->current->id;
    if (MachinePhase(m) == SM_PHASE_ENTER)
        s_WalkLog += std::to_string(id) + ":" + std::to_string(SmGetArgWord(m, 0)) + " ";
    if (MachinePhase(m) != SM_PHASE_UPDATE) return 1;
    if (id == TURN_ARRIVE || id == TURN_EVENT) SmSetArgWord(m, 0, s_ReturnWord);
    m->request = SM_REQ_CHANGE | SM_REQ_RETURN;
    return 1;
}

class RollWalkTest : public WalkTest {
protected:
    void SetUp() override {
        WalkTest::SetUp();
        s_WalkLog.clear();
        s_ReturnWord = 1;
        machine = new STATEMACHINE(10);
        machine->AddState(RollState, TURN_ROLL, 0);
        machine->AddState(WalkState, TURN_WALK, TURN_ROLL);
        for (uint32_t id : {TURN_ARRIVE, TURN_BANK, TURN_TOOL_SHOP, TURN_EVENT})
            machine->AddState(WalkChildState, id, TURN_WALK);
        // Two roads: row 5 with a bank and a tool shop beside it, row 9 plain; and a lone square.
        MAPWGRID grid = PlainGrid(24, 12);
        for (uint32_t x = 1; x <= 20; ++x)
            grid.At(x, 5, 0).flags = grid.At(x, 9, 0).flags = CELL_WALKWAY;
        grid.At(22, 1, 0).flags = CELL_WALKWAY;
        grid.At(8, 4, 0).squareKind = SQUARE_BANK;
        grid.At(12, 4, 0).squareKind = SQUARE_TOOLSHOP;
        LoadBoard(grid, PlainHeader(24, 12));
    }
    void TearDown() override {
        machine->Stop();
        delete machine;
        ClearRouteEnds(&g_RouteEnds);
        WalkTest::TearDown();
    }
    // Runs the machine from `state` for `player` until it has no state, the arrival has been
    // entered or the turn is over.
    void Run(WALKPLAYER* player, uint32_t state, uint32_t steps = 0) {
        machine->SetUserData(player);
        SmSetArgWord(machine, 0, steps);
        machine->Enter(state);
        for (int frame = 0; frame < 2000 && !player->TurnOver(); ++frame) {
            machine->RunFrame();
            if (machine->current && machine->current->id == TURN_ARRIVE) break;
            board->Update(0);
        }
    }
    uint32_t CurrentId() const { return machine->current ? machine->current->id : 99; }
    float X(PLAYER* p) {
        float at[2];
        p->GetPosition(at);
        return at[0];
    }
    STATEMACHINE* machine = nullptr;
};

TEST_F(RollWalkTest, FastPlayDrawsTheDieAtOnce) {
    g_GeneralFlag = 0;
    const struct { uint32_t flags, faces; } cases[] = {{0, 6}, {PF_IN_SITE3, 3}};
    for (const auto& c : cases)
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            WALKPLAYER* p = Place(2, 9, DIR_RIGHT);
            p->SetFlags(c.flags);
            SeedRandom(seed);
            const uint32_t expected = (uint32_t)Random((int)c.faces) + 1;
            SeedRandom(seed);
            machine->SetUserData(p);
            machine->Enter(TURN_ROLL);
            machine->RunFrame();
            EXPECT_EQ(CurrentId(), TURN_WALK) << seed;
            EXPECT_EQ(SmGetArgWord(machine, 0), expected) << seed;
            // The square the value leads to is lit until the arrival clears the overlays.
            MAPCELL* lit = board->GetLayerCell(2 + expected, 9, 0);
            EXPECT_EQ((lit->flags & CELL_OVERLAY_MASK) >> CELL_OVERLAY_SHIFT, 0u) << seed;
            machine->Stop();
            board->ClearOverlays();
            Drop(p);
        }
}

TEST_F(RollWalkTest, ThePreviewTurnsAFigureAwayFromADeadEnd) {
    WALKPLAYER* p = Place(20, 9, DIR_RIGHT);
    machine->SetUserData(p);
    machine->Enter(TURN_ROLL);
    machine->RunFrame();
    EXPECT_EQ(p->GetFacing(), DIR_LEFT) << "no way for a 1: the figure looks back";
    for (int frame = 0; frame < 200 && CurrentId() == TURN_ROLL; ++frame) {
        machine->RunFrame();
        EXPECT_EQ(p->GetFacing(), DIR_LEFT) << "it stays turned";
    }
    EXPECT_EQ(CurrentId(), TURN_WALK);
    // One square short of the dead end, every longer value starts the die again at 1.
    machine->Stop();
    WALKPLAYER* q = Place(19, 5, DIR_RIGHT);
    machine->SetUserData(q);
    machine->Enter(TURN_ROLL);
    for (int frame = 0; frame < 200 && CurrentId() == TURN_ROLL; ++frame) {
        machine->RunFrame();
        EXPECT_LE(g_DieValue, 2u);
        EXPECT_EQ(q->GetFacing(), DIR_RIGHT);
    }
}

TEST_F(RollWalkTest, AFastRollAtADeadEndTurnsTheFigureRound) {
    g_GeneralFlag = 0;
    WALKPLAYER* p = Place(20, 9, DIR_RIGHT);
    machine->SetUserData(p);
    machine->Enter(TURN_ROLL);
    for (int frame = 0; frame < 10 && CurrentId() == TURN_ROLL; ++frame)
        machine->RunFrame();
    EXPECT_EQ(p->GetFacing(), DIR_LEFT);
    EXPECT_EQ(CurrentId(), TURN_WALK) << "it walks the other way instead of standing for good";
}

TEST_F(RollWalkTest, ARollWithNoWayEndsTheTurnWhenTheArrivalReturns) {
    g_GeneralFlag = 0;
    WALKPLAYER* p = Place(22, 1, DIR_RIGHT);
    s_ReturnWord = 0;
    machine->SetUserData(p);
    machine->Enter(TURN_ROLL);
    for (int frame = 0; frame < 10 && !p->TurnOver(); ++frame)
        machine->RunFrame();
    EXPECT_EQ(p->TurnOver(), 1u);
    EXPECT_EQ(s_WalkLog.substr(0, 2), "9:") << s_WalkLog << ": straight to the arrival, no walk";
    EXPECT_NE(s_WalkLog, "9:0 ") << "the arrival is handed the value rolled";
    EXPECT_EQ(X(p), 22.0f);
}

TEST_F(RollWalkTest, CharacterZeroPaysForEveryStep) {
    const struct {
        bool small;
        float endX, points;
    } cases[] = {{false, 12, 10}, {true, 7, 5}};
    for (const auto& c : cases) {
        WALKPLAYER* p = Place(2, 9, DIR_RIGHT, c.small);
        p->character = 0;
        p->GiveCash(100);
        s_WalkLog.clear();
        Run(p, TURN_WALK, 10);
        EXPECT_EQ(s_WalkLog, "9:10 ") << c.small;
        MONEYREC money;
        p->GetMoney(&money);
        EXPECT_EQ(money.cash, 90.0f) << c.small;
        EXPECT_EQ(money.points, c.points) << c.small;
        EXPECT_EQ(X(p), c.endX) << c.small;
        machine->Stop();
        Drop(p);
    }
}

TEST_F(RollWalkTest, TollsChangeHandsOnTheSquaresPassed) {
    g_Inflation = 1.5f;
    const float toll = 30.0f;
    const struct {
        uint32_t walkerMarks, otherMarks;
        float walkerGain, otherGain, points;
    } cases[] = {
        {PERM_MARK_ROAD_TOLL, 0, 2 * toll, -toll, 5},
        {0, PERM_MARK_ROAD_TOLL, -2 * toll, toll, 5},
        {PERM_MARK_ROAD_TOLL | STATUS_PASS_THROUGH, 0, 0, 0, 0},
        {0, PERM_MARK_ROAD_TOLL | STATUS_PASS_THROUGH, 0, 0, 5},
    };
    for (const auto& c : cases) {
        DropAll();
        WALKPLAYER* others[2] = {Place(5, 9, DIR_UP), Place(5, 9, DIR_DOWN)};
        for (WALKPLAYER* o : others) {
            o->Mark(c.otherMarks);
            o->GiveCash(100);
        }
        WALKPLAYER* walker = Place(2, 9, DIR_RIGHT);
        walker->Mark(c.walkerMarks);
        walker->GiveCash(100);
        Run(walker, TURN_WALK, 5);
        MONEYREC money;
        walker->GetMoney(&money);
        EXPECT_EQ(money.cash, 100 + c.walkerGain) << c.walkerMarks << " " << c.otherMarks;
        EXPECT_EQ(money.points, c.points) << c.walkerMarks << " " << c.otherMarks;
        for (WALKPLAYER* o : others) {
            o->GetMoney(&money);
            EXPECT_EQ(money.cash, 100 + c.otherGain) << c.walkerMarks << " " << c.otherMarks;
        }
        EXPECT_EQ(X(walker), 7.0f);
        machine->Stop();
    }
}

TEST_F(RollWalkTest, TheSizeGateShrinksAtItsOpenEndAndTurnsBackAtItsClosedOne) {
    const struct {
        const char* what;
        float startX;
        uint32_t facing;
        bool small;
        int32_t value;
        uint32_t steps;
        float endX;
        bool endSmall;
    } cases[] = {
        // The gate's square takes no step and the shrinking gives one more.
        {"in at the open end", 2, DIR_RIGHT, false, 2, 3, 6, true},
        {"at the closed end", 2, DIR_RIGHT, false, 3, 3, 1, false},
        {"a small figure walking out", 6, DIR_LEFT, true, 2, 4, 2, false},
        {"across the gate's axis", 2, DIR_RIGHT, false, 0, 3, 1, false},
    };
    for (const auto& c : cases) {
        DropAll();
        TOOLOBJ* gate = CreateTool(6);
        gate->SetValue(c.value);
        board->GetSquareSlots(4, 9)->occupants[0] = gate;
        WALKPLAYER* p = Place(c.startX, 9, c.facing, c.small);
        if (c.small) p->AddToolEffect(CreateTool(43), 0);
        Run(p, TURN_WALK, c.steps);
        EXPECT_EQ(CurrentId(), TURN_ARRIVE) << c.what;
        EXPECT_EQ(X(p), c.endX) << c.what;
        EXPECT_EQ(p->GetAnimSet(), c.endSmall ? 1u : 0u) << c.what;
        EXPECT_EQ(p->GetSpeed(), c.endSmall ? 0.5f : 1.0f) << c.what;
        EXPECT_EQ(p->HasToolEffect(43), c.endSmall ? 1u : 0u) << c.what;
        EXPECT_EQ(p->GetWalker()->GetVisible(), 1u) << c.what;
        machine->Stop();
        board->GetSquareSlots(4, 9)->occupants[0] = nullptr;
        gate->DeletingDtor(1);
    }
}

TEST_F(RollWalkTest, ABlockadeAheadTurnsTheWalkBack) {
    const struct {
        const char* what;
        float startX, blockadeX, endX;
        bool left = false; // the holder has left the game, its figure off the board
    } cases[] = {
        {"at the start, with no way back open", 2, 3, 2},
        {"on the way", 5, 7, 4},
        {"not by a holder who has left", 5, 7, 8, true},
    };
    for (const auto& c : cases) {
        DropAll();
        WALKPLAYER* walker = Place(c.startX, 9, DIR_RIGHT);
        WALKPLAYER* holder = Place(c.blockadeX, 9, DIR_LEFT);
        TOOLOBJ* blockade = CreateTool(3);
        blockade->SetTarget(walker);
        holder->GetToolEffects().AddTail(blockade);
        if (c.left) {
            holder->SetFlags(PF_OUT_OF_GAME); // as leaving the game leaves it
            holder->SetOnBoard(0);
        }
        Run(walker, TURN_WALK, 3);
        EXPECT_EQ(CurrentId(), TURN_ARRIVE) << c.what;
        EXPECT_EQ(X(walker), c.endX) << c.what;
        machine->Stop();
    }
}

TEST_F(RollWalkTest, TheBankByTheRoadOpensOnWeekdaysOnly) {
    const struct {
        uint32_t weekday, closedDays;
        float startX;
        const char* log;
    } cases[] = {
        {3, 0, 6, "17:4660 9:4660 "},
        {0, 0, 6, "9:4 "},
        {3, 2, 6, "9:4 "},
        {3, 0, 10, "18:12 9:12 "}, // the tool shop: its square's x in word 0
    };
    for (const auto& c : cases) {
        g_Weekday = c.weekday;
        g_BankClosedDays = c.closedDays;
        WALKPLAYER* p = Place(c.startX, 5, DIR_RIGHT);
        s_WalkLog.clear();
        Run(p, TURN_WALK, 4);
        EXPECT_EQ(s_WalkLog, c.log) << c.weekday << " " << c.closedDays;
        EXPECT_EQ(X(p), c.startX + 4) << "the walk goes on after the stop";
        machine->Stop();
        Drop(p);
    }
}

TEST_F(RollWalkTest, AToolShopInColumnZeroStopsTheWalkLikeAnyOther) {
    // A road down column 1, the shop beside it in column 0.
    MAPWGRID grid = PlainGrid(8, 12);
    for (uint32_t y = 1; y <= 10; ++y)
        grid.At(1, y, 0).flags = CELL_WALKWAY;
    grid.At(0, 5, 0).squareKind = SQUARE_TOOLSHOP;
    LoadBoard(grid, PlainHeader(8, 12));
    // After the shop, the arrival's answer still ends the turn or not.
    for (uint32_t answer : {1u, 0u}) {
        WALKPLAYER* p = Place(1, 2, DIR_DOWN);
        s_WalkLog.clear();
        s_ReturnWord = answer;
        Run(p, TURN_WALK, 6);
        EXPECT_EQ(s_WalkLog, "18:0 9:0 ") << "the shop's x in word 0, then on to the arrival";
        float at[2];
        p->GetPosition(at);
        EXPECT_EQ(at[1], 8.0f) << "the walk goes on after the shop";
        for (int frame = 0; frame < 10 && !p->TurnOver(); ++frame)
            machine->RunFrame();
        EXPECT_EQ(p->TurnOver(), answer ? 0u : 1u) << answer;
        machine->Stop();
        Drop(p);
    }
}

TEST_F(RollWalkTest, OneWalkEventADay) {
    ASSERT_TRUE(PlatDiSucceeded(PlatDirectInputCreate(0x500, &g_DirectInput)));
    ASSERT_EQ(CreateKeyboardDevice(), 1);
    g_DebugMode = 1;
    PlatFeedKey(PlatFindKey("E"), 1); // the debug key asks for the event at every step
    WALKPLAYER* p = Place(2, 9, DIR_RIGHT);
    const struct {
        bool newDay;
        uint32_t returned;
        const char* log;
        uint32_t turnOver;
    } walks[] = {
        {true, 1, "8:4 9:1 ", 0},
        {false, 1, "9:4 ", 0},
        {true, 0, "8:4 ", 1}, // an event that stops the walk ends the turn
    };
    for (const auto& w : walks) {
        if (w.newDay) p->ClearFlags(PF_WAY_EVENT_DONE);
        s_ReturnWord = w.returned;
        s_WalkLog.clear();
        Run(p, TURN_WALK, 4);
        EXPECT_EQ(s_WalkLog, w.log) << w.newDay << w.returned;
        EXPECT_EQ(p->TurnOver(), w.turnOver);
        EXPECT_TRUE(p->GetFlags() & PF_WAY_EVENT_DONE);
        machine->Stop();
        const float back[2] = {2, 9};
        p->SetPosition(back);
        p->SetFacing(DIR_RIGHT);
    }
    PlatFeedKey(PlatFindKey("E"), 0);
    ReleaseKeyboardDevice();
    PlatDirectInputRelease(g_DirectInput);
    g_DirectInput = nullptr;
}
} // namespace

namespace {
TEST_F(RollWalkTest, EachCloneBehindTheFigureCountsForItsWalkingPoints) {
    const struct {
        int clones;
        bool passThrough;
        float points;
    } cases[] = {{0, false, 4}, {1, false, 8}, {3, false, 16}, {3, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clones);
        WALKPLAYER* p = Place(8, 9, DIR_RIGHT);
        std::vector<MAPWALKER*> clones;
        const uint32_t ids[4] = {WALK_ANIM_NORMAL, WALK_ANIM_NORMAL, WALK_ANIM_NORMAL,
                                 WALK_ANIM_NORMAL};
        MAPWALKER* leader = p->GetWalker();
        for (int i = 0; i < c.clones; ++i) {
            MAPWALKER* clone = new MAPWALKER(anims, images, ids, board, g_Backdrop1);
            const int32_t at[2] = {7 - i, 9};
            clone->SetSquare(at);
            clone->SetFacing(DIR_RIGHT);
            clone->SetCloneMark(1);
            leader->SetFollower(clone);
            clones.push_back(clone);
            leader = clone;
        }
        // Tool 38 adds the status under which a walk earns nothing.
        if (c.passThrough) p->GetToolEffects().AddTail(CreateTool(38));
        Run(p, TURN_WALK, 4);
        MONEYREC money;
        p->GetMoney(&money);
        EXPECT_EQ(money.points, c.points);
        machine->Stop();
        for (size_t i = clones.size(); i-- > 0;)
            delete clones[i];
        Drop(p);
    }
}

// A clone tool held by the player, brought back from a record as a load does: tool 24's three
// clones on the squares behind it facing its way, tool 32's one; the player is registered on
// their squares as a load leaves it.
TOOLOBJ* HoldClones(PLAYER* holder, int32_t id) {
    TOOLRECORD record = {};
    record.id = id;
    record.userSeat = record.targetSeat = TOOL_NO_SEAT;
    record.uses = 5;
    int32_t at[2];
    holder->GetCell(at);
    for (int i = 0; i < 3; ++i) {
        SetLE32(record.figureSquares + 12 * i, (uint32_t)(at[0] - 1 - i));
        SetLE32(record.figureSquares + 12 * i + 4, (uint32_t)at[1]);
        SetLE32(record.figureFacings + 4 * i, DIR_RIGHT);
    }
    TOOLOBJ* tool = CreateTool(id);
    tool->SetUser(holder);
    tool->Load(&record);
    holder->GetToolEffects().AddTail(tool);
    holder->SetOnBoard(1);
    return tool;
}

TEST_F(RollWalkTest, ClonesGoneWithTheirToolOrTheirLeavingHolderLeaveTheirSquaresFree) {
    const struct {
        int32_t tool;
        bool leaves; // else the tool alone is deleted
        int32_t clones;
    } cases[] = {{24, true, 3}, {32, true, 1}, {24, false, 3}, {32, false, 1}};
    TOOLOBJ* carry = CreateTool(13);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tool << (c.leaves ? " leaves" : " deleted"));
        DropAll();
        WALKPLAYER* holder = Place(8, 9, DIR_RIGHT);
        holder->GiveCash(100);
        TOOLOBJ* tool = HoldClones(holder, c.tool);
        auto named = [&](int32_t x) {
            for (PLAYER* p : board->GetSquareSlots((uint32_t)x, 9)->players)
                if (p == holder) return true;
            return false;
        };
        for (int32_t x = 8 - c.clones; x < 8; ++x) {
            ASSERT_TRUE(named(x)) << x;
            EXPECT_EQ(carry->AcceptSquare(x, 9), 0) << "taken while the clone stands there";
        }
        if (c.leaves)
            holder->LeaveGame();
        else
            holder->RemoveToolEffect(tool);
        for (int32_t x = 8 - c.clones; x < 8; ++x) {
            EXPECT_FALSE(named(x)) << x;
            EXPECT_EQ(carry->AcceptSquare(x, 9), 1) << x;
        }
        EXPECT_EQ(named(8), !c.leaves) << "its own square";
        // A toll collector walking over the clones' squares (to 7) meets nobody there.
        WALKPLAYER* collector = Place(2, 9, DIR_RIGHT);
        collector->Mark(PERM_MARK_ROAD_TOLL);
        collector->GiveCash(100);
        Run(collector, TURN_WALK, 5);
        EXPECT_EQ(X(collector), 7.0f);
        MONEYREC money;
        collector->GetMoney(&money);
        EXPECT_EQ(money.cash, 100.0f);
        holder->GetMoney(&money);
        EXPECT_EQ(money.cash, 100.0f);
        machine->Stop();
    }
    carry->DeletingDtor(1);
}

// What turns the holder's own figure back turns no clone back on the holder's own square, where
// each clone steps: a transporter across the way, as its drop leaves it, or the player the
// holder's blockade is linked to, standing there. Each clone walks on one square behind the
// figure it follows.
TEST_F(RollWalkTest, ClonesWalkOverATransporterOrTheBlockadesTargetOnTheirWay) {
    for (const bool blockade : {false, true}) {
        SCOPED_TRACE(blockade ? "the blockade's target" : "a transporter across the way");
        DropAll();
        TOOLOBJ* transporter = nullptr;
        if (!blockade) {
            transporter = CreateTool(37);
            transporter->SetValue(DIR_UP);
            board->GetSquareSlots(8, 9)->occupants[0] = transporter;
        }
        WALKPLAYER* holder = Place(8, 9, DIR_RIGHT);
        if (blockade) {
            TOOLOBJ* link = CreateTool(3);
            link->SetTarget(Place(8, 9, DIR_UP));
            holder->GetToolEffects().AddTail(link);
        }
        TOOLOBJ* tool = HoldClones(holder, 24);
        Run(holder, TURN_WALK, 4);
        ASSERT_EQ(X(holder), 12.0f);
        const MAPWALKER* ahead = holder->GetWalker();
        for (int i = 0; i < 3; ++i) {
            const MAPWALKER* clone = static_cast<TOOL24*>(tool)->GetClone(i);
            int32_t at[2], leader[2];
            clone->GetSquare(at);
            ahead->GetSquare(leader);
            EXPECT_EQ(at[0], leader[0] - 1) << "clone " << i;
            EXPECT_EQ(at[1], 9) << "clone " << i;
            ahead = clone;
        }
        machine->Stop();
        holder->RemoveToolEffect(tool);
        board->GetSquareSlots(8, 9)->occupants[0] = nullptr;
        if (transporter) transporter->DeletingDtor(1);
    }
}

TEST_F(RollWalkTest, TheTransporterCarriesTheFigureAwayAndItWalksOnFromThere) {
    TOOLOBJ* transporter = CreateTool(37);
    SetLE32(transporter->GetData(), 10);
    SetLE32(transporter->GetData() + 4, 9);
    transporter->SetValue(DIR_RIGHT);
    board->GetSquareSlots(10, 9)->occupants[0] = transporter;
    WALKPLAYER* p = Place(6, 9, DIR_RIGHT);
    Run(p, TURN_WALK, 6);
    EXPECT_EQ(CurrentId(), TURN_ARRIVE);
    int32_t dropX, dropY;
    uint32_t facing;
    static_cast<TOOL37*>(transporter)->GetDrop(&dropX, &dropY, &facing);
    ASSERT_GE(dropX, 0) << "a drop square was found";
    EXPECT_GE((dropX - 10) * (dropX - 10) + (dropY - 9) * (dropY - 9), 10);
    float at[2];
    p->GetPosition(at);
    EXPECT_LE(std::abs((int)at[0] - dropX) + std::abs((int)at[1] - dropY), 3)
        << "it walked on from the drop square";
    EXPECT_FALSE(at[0] == 12 && at[1] == 9) << "not where the road alone leads";
    machine->Stop();
    board->GetSquareSlots(10, 9)->occupants[0] = nullptr;
    transporter->DeletingDtor(1);
}
} // namespace
