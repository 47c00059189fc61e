// The special squares' payouts (bonus cycle, fines, jackpots, three times over in site 1) and
// site 1: who may enter, entering, and where leaving lands.
#include <gtest/gtest.h>

#include "board/map_obj.h"
#include "engine/state_machine.h"
#include "players/game_settings.h"
#include "players/roll_walk_state.h"
#include "players/site_one.h"
#include "players/turn_states.h"
#include "tests/players/walk_fixture.h"

namespace {
// Runs the player's square and site states by hand on one STATEMACHINE and checks cash, flags,
// position and the request each state leaves. SetUp builds a road grid with a few special squares
// and resets the bonus and jackpot totals that the payouts share. Run drives a handler through
// enter, update and exit, and Pay wraps it to measure the change in cash. Tests that need site 1's
// square object call GiveSiteObject first, and TearDown takes it off the lot again before the
// board goes.
class SpecialSquaresTest : public WalkTest {
protected:
    // Roads along rows and columns 3, 8 and 13 of a 16 x 16 board; site area 1 is the corner
    // (12..15, 12..15) with its entry on (14, 14), site area 3 the column and row 3.
    void SetUp() override {
        WalkTest::SetUp();
        machine = new STATEMACHINE(4);
        MAPWGRID grid = PlainGrid(16, 16);
        for (uint32_t i = 1; i <= 14; ++i)
            for (uint32_t line : {3u, 8u, 13u})
                grid.At(i, line, 0).flags = grid.At(line, i, 0).flags = CELL_WALKWAY;
        // The bonus square lies on the road in column 8. The three facilities stand off the road,
        // diagonally next to the crossing (8, 8) where their test places the figure.
        grid.At(8, 6, 0).squareKind = SQUARE_BONUS;
        grid.At(9, 7, 0).squareKind = SQUARE_MINIGAME;
        grid.At(9, 9, 0).squareKind = SQUARE_TOOLSHOP;
        grid.At(7, 9, 0).squareKind = SQUARE_BANK;
        MAPWHEADER header = PlainHeader(16, 16);
        header.regions[0] = {0, 8, 0, 16, 8, 0};
        header.regions[1] = {12, 12, 0, 15, 15, 0};
        // The area is the single square (3, 3), but leaving site 1 has to avoid the whole of row 3
        // and column 3.
        header.regions[3] = {3, 3, 0, 3, 3, 0};
        header.site1Entry = {14, 14, 0};
        LoadBoard(grid, header);
        g_Bonus = 50;
        g_TotalFine = g_PaidRentTotal = 0.0f;
    }
    void TearDown() override {
        // The lot only borrows the object, so it lets go before the delete. Tests that never made
        // one delete a null pointer, which does nothing.
        if (LOTSTATE* lot = board->GetLot(13, 13)) lot->squareObject = nullptr;
        delete siteObject;
        for (PLAYER*& p : g_Players)
            p = nullptr;
        delete machine;
        WalkTest::TearDown();
    }
    // Runs a state handler from its entry until it asks for a change; the request.
    uint32_t Run(WALKPLAYER* p, uint32_t (PLAYER::*state)(STATEMACHINE*), uint32_t word = 0) {
        // Word 0 is the handler's argument: the kind of square for SpecialSquare, the x for
        // Facility.
        SmSetArgWord(machine, 0, word);
        machine->phase = SM_PHASE_ENTER;
        (p->*state)(machine);
        // Drops whatever the last run or the enter pass left, so only a request made by an update
        // pass ends the loop. After 2000 passes without one the result is 0, which the callers'
        // checks turn into a failure.
        machine->request = 0;
        machine->phase = SM_PHASE_UPDATE;
        for (int frame = 0; frame < 2000 && !machine->request; ++frame)
            (p->*state)(machine);
        machine->phase = SM_PHASE_EXIT;
        // Read before the exit pass, so the result is the request that ended the loop whatever the
        // handler does on its way out.
        const uint32_t request = machine->request;
        (p->*state)(machine);
        return request;
    }
    // Positive when the player was paid and negative when he was charged.
    float Pay(WALKPLAYER* p, uint32_t kind) {
        MONEYREC before, after;
        p->GetMoney(&before);
        EXPECT_EQ(Run(p, &PLAYER::SpecialSquare, kind), TURN_REQ_RETURN);
        p->GetMoney(&after);
        return after.cash - before.cash;
    }
    void GiveSiteObject() {
        siteObject = new MAPOBJ();
        board->GetLot(13, 13)->squareObject = siteObject;
    }
    STATEMACHINE* machine = nullptr;
    MAPOBJ* siteObject = nullptr;
};

TEST_F(SpecialSquaresTest, FacilitiesHandOverToTheirStatesAndReturnAfter) {
    MAPOBJ bankObject;
    board->GetLot(7, 9)->squareObject = &bankObject;
    // A next of 0 expects a plain return. The bank at (7, 9) opens on weekday 3 with no closed
    // days, but not on weekday 0 and not with 2 closed days left; (7, 7) has no facility at all.
    const struct {
        uint32_t x, y, weekday, closedDays, next;
    } cases[] = {
        {9, 7, 3, 0, TURN_MINI_GAME},
        {9, 9, 3, 0, TURN_TOOL_SHOP},
        {7, 9, 3, 0, TURN_BANK},
        {7, 9, 0, 0, 0},
        {7, 9, 3, 2, 0},
        {7, 7, 3, 0, 0},
    };
    WALKPLAYER* p = Place(8, 8, DIR_RIGHT);
    for (const auto& c : cases) {
        g_Weekday = c.weekday;
        g_BankClosedDays = c.closedDays;
        SmSetArgWord(machine, 1, c.y);
        testing::internal::CaptureStderr();
        const uint32_t request = Run(p, &PLAYER::Facility, c.x);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(request, c.next ? TURN_REQ_NEXT : TURN_REQ_RETURN) << c.x << "," << c.y;
        if (!c.next) continue;
        EXPECT_EQ(machine->nextId, c.next);
        if (c.next == TURN_BANK) {
            EXPECT_EQ(SmGetArgWord(machine, 0), (uint32_t)BANK_LANDING_CODE);
            EXPECT_EQ(SmGetArgPointer(machine, 1), &bankObject);
        }
        // Back from the child, the facility returns.
        machine->request = 0;
        machine->phase = SM_PHASE_RESUME;
        p->Facility(machine);
        machine->phase = SM_PHASE_UPDATE;
        p->Facility(machine);
        EXPECT_EQ(machine->request, TURN_REQ_RETURN);
    }
    // bankObject is a local, so the lot must drop it before the test returns and the board is torn
    // down.
    board->GetLot(7, 9)->squareObject = nullptr;
}

TEST_F(SpecialSquaresTest, BonusCyclesAndPaysThreefoldInSite1) {
    const struct {
        uint32_t flags;
        float factor;
    } cases[] = {{0, 1.0f}, {PF_IN_SITE1, 3.0f}};
    for (const auto& c : cases) {
        // The cycle is global and stands at 100 after ten payouts, so the second case needs it set
        // back.
        g_Bonus = 50;
        WALKPLAYER* p = Place(8, 6, DIR_RIGHT);
        p->SetFlags(c.flags);
        // Steps 0 to 8 pay 50, 100 and so on up to 450, and step 9 starts again at 50, which
        // leaves 100 as the next bonus. In site 1 the same steps pay 150 to 1350.
        for (uint32_t step = 0; step < 10; ++step)
            EXPECT_FLOAT_EQ(Pay(p, SQUARE_BONUS), 50.0f * (float)(step % 9 + 1) * c.factor) << step;
        EXPECT_EQ(g_Bonus, 100u);
        Drop(p);
    }
}

TEST_F(SpecialSquaresTest, FinesScaleWithInflationAndFillTheJackpot) {
    WALKPLAYER* p = Place(8, 6, DIR_RIGHT);
    for (float inflation : {1.0f, 2.5f}) {
        g_Inflation = inflation;
        // Emptied for each inflation, so the total can be compared with the fines of this pass
        // alone.
        g_TotalFine = 0.0f;
        float paid = 0.0f;
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SeedRandom(seed);
            // A fine lowers the cash, so the sign is turned. At inflation 2.5 the bounds are 187.5
            // and 372.5.
            const float fine = -Pay(p, SQUARE_FINE);
            EXPECT_GE(fine, 75.0f * inflation);
            EXPECT_LE(fine, 149.0f * inflation);
            paid += fine;
        }
        EXPECT_NEAR(g_TotalFine, paid, 0.01f);
    }
}

TEST_F(SpecialSquaresTest, JackpotsPayTheirTotalThreefoldInSite1AndEmpty) {
    const struct {
        uint32_t kind;
        float* total;
        uint32_t flags;
        float won;
    } cases[] = {
        {SQUARE_FINE_JACKPOT, &g_TotalFine, 0, 120.0f},
        {SQUARE_FINE_JACKPOT, &g_TotalFine, PF_IN_SITE1, 360.0f},
        {SQUARE_RENT_JACKPOT, &g_PaidRentTotal, 0, 120.0f},
        {SQUARE_RENT_JACKPOT, &g_PaidRentTotal, PF_IN_SITE1, 360.0f},
    };
    for (const auto& c : cases) {
        WALKPLAYER* p = Place(8, 6, DIR_RIGHT);
        p->SetFlags(c.flags);
        *c.total = 120.0f;
        EXPECT_FLOAT_EQ(Pay(p, c.kind), c.won);
        EXPECT_EQ(*c.total, 0.0f);
        // The first payout set the total to zero, so a second visit shows that the money is not
        // paid twice.
        EXPECT_EQ(Pay(p, c.kind), 0.0f) << "an empty jackpot pays nothing";
        Drop(p);
    }
}

TEST_F(SpecialSquaresTest, Site1LetsInOnlyWhenNobodyInPlayIsPoorer) {
    GiveSiteObject();
    const struct {
        float other;
        bool otherOut;
        int enters;
    } cases[] = {{1000, false, 1}, {999, false, 0}, {1500, false, 1}, {999, true, 1}};
    // The entering player is given 1000. An equal 1000 lets him in, 999 keeps him out, and the
    // same 999 no longer counts once its owner is out of the game.
    for (const auto& c : cases) {
        WALKPLAYER* p = Place(13, 13, DIR_RIGHT, true);
        WALKPLAYER* other = Place(8, 8, DIR_RIGHT);
        p->GiveCash(1000);
        other->GiveCash(c.other);
        if (c.otherOut) other->SetFlags(PF_OUT_OF_GAME);
        g_Players[0] = p;
        g_Players[1] = other;
        EXPECT_EQ(CanEnterSite1(p), c.enters) << c.other;
        g_Players[0] = g_Players[1] = nullptr;
        DropAll();
    }
    // Not for a full-size figure, nor outside the area.
    WALKPLAYER* big = Place(13, 13, DIR_RIGHT);
    WALKPLAYER* outside = Place(8, 13, DIR_RIGHT, true);
    EXPECT_EQ(CanEnterSite1(big), 0);
    EXPECT_EQ(CanEnterSite1(outside), 0);
}

TEST_F(SpecialSquaresTest, EnteringMovesIntoTheSiteUnlessItHasNoSquareObject) {
    for (bool hasObject : {true, false}) {
        if (hasObject)
            GiveSiteObject();
        else
            board->GetLot(13, 13)->squareObject = nullptr;
        WALKPLAYER* p = Place(13, 13, DIR_UP, true);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(p, &PLAYER::EnterSite1), TURN_REQ_RETURN);
        testing::internal::GetCapturedStderr();
        float at[2];
        p->GetPosition(at);
        EXPECT_EQ(p->TurnOver(), 1u);
        // With the object the figure goes from 13 to the site's entry at x 14. Without it, it
        // stays where it was with its flag and animation set unchanged, yet the turn ends either
        // way.
        EXPECT_EQ(at[0], hasObject ? 14.0f : 13.0f);
        EXPECT_EQ((p->GetFlags() & PF_IN_SITE1) != 0, hasObject);
        EXPECT_EQ(p->GetAnimSet(), hasObject ? 0u : 1u);
        Drop(p);
    }
}

TEST_F(SpecialSquaresTest, LeavingLandsOffTheSiteAreasRowsAndColumns) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SeedRandom(seed);
        WALKPLAYER* p = Place(14, 14, DIR_RIGHT);
        p->SetFlags(PF_IN_SITE1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(p, &PLAYER::LeaveSite1), TURN_REQ_RETURN);
        testing::internal::GetCapturedStderr();
        float at[2];
        p->GetPosition(at);
        const int32_t x = (int32_t)at[0], y = (int32_t)at[1];
        // Wider than the site areas themselves: (13, 8) lies outside area 1 but is ruled out
        // because its column crosses the area.
        EXPECT_FALSE(x >= 12 || y >= 12 || x == 3 || y == 3) << x << "," << y;
        // Stops the test on a null square, since the next check reads through the pointer.
        ASSERT_NE(board->GetOpenSquare(x, y, 0), nullptr);
        // A landing must be on plain road, which also rules out the bonus square at (8, 6).
        EXPECT_EQ(board->GetOpenSquare(x, y, 0)->squareKind, SQUARE_PLAIN);
        EXPECT_EQ(board->GetSquareSlots(x, y)->players[0], p);
        EXPECT_EQ(p->GetFlags() & PF_IN_SITE1, 0u);
        EXPECT_EQ(p->TurnOver(), 1u);
        Drop(p);
    }
}
} // namespace

namespace {
TEST_F(SpecialSquaresTest, AFigureThatWalkedIntoSiteThreeIsInItOnArriving) {
    // Straight on into site 3 stays open to the walk; without the site's rules the figure
    // would find no route out again.
    const struct {
        float x, y;
        uint32_t before;
        bool inSite3;
    } cases[] = {{3, 3, 0, true}, {3, 3, PF_IN_SITE3, true}, {8, 3, PF_IN_SITE3, false}};
    for (const auto& c : cases) {
        WALKPLAYER* p = Place(c.x, c.y, DIR_RIGHT);
        // Cleared first, so the figure arrives with exactly the flag state of the case.
        p->ClearFlags(PF_IN_SITE3);
        p->SetFlags(c.before);
        machine->phase = SM_PHASE_ENTER;
        // The enter pass alone has to settle the flag. It is gained or kept on (3, 3) and lost on
        // (8, 3), which shares row 3 but lies outside the area.
        p->Arrive(machine);
        EXPECT_EQ((p->GetFlags() & PF_IN_SITE3) != 0, c.inSite3) << c.x << "," << c.y;
    }
}
} // namespace
