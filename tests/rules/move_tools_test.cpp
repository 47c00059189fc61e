// The movement and exchange tools: tool 13's choice of destination and the facing it takes
// there, tool 30's exchange of places only, tool 33's exchange of places and fortunes; neither
// exchange is turned aside by a redirect, and the exchanged fortune shows on the user's display.
#include <gtest/gtest.h>

#include "board/map_walker.h"
#include "rules/move_tools.h"
#include "tests/players/hud_cash.h"
#include "tests/players/lot_fixture.h"

namespace {
using MoveToolsTest = LotToolTest;

// Each refused square breaks the rules in a different way, and square 6 is the plain one that must
// pass. A new condition in AcceptSquare deserves its own row here.
TEST_F(MoveToolsTest, ToolThirteenOffersOnlyFreePlainRoadOutsideTheSites) {
    PLAYER* user = Place(0, 0, CONTROL_COMPUTER, 4);
    Place(1, 1, CONTROL_COMPUTER, 7);
    TOOLOBJ* placed = CreateTool(40);
    board->GetSquareSlots(9, ROAD_Y)->occupants[0] = placed;
    board->GetCell(5, ROAD_Y, 0)->squareKind = SQUARE_EVENT;
    TOOL13* tool = static_cast<TOOL13*>(CreateTool(13));
    // AcceptSquare receives only coordinates, so the tool must know its user before it can be
    // asked about the user's own square.
    tool->SetUser(user);
    struct CASE {
        const char* what;
        int32_t x, y;
        int accepted;
    } cases[] = {
        {"plain road", 6, ROAD_Y, 1},        {"a lot", 6, ROAD_Y - 1, 0},
        {"the user's square", 4, ROAD_Y, 0}, {"another player's square", 7, ROAD_Y, 0},
        {"an object on it", 9, ROAD_Y, 0},   {"a special square", 5, ROAD_Y, 0},
        {"inside site 1", 1, ROAD_Y, 0},     {"inside site 3", SITE3_X, ROAD_Y, 0},
        {"off the board", -1, ROAD_Y, 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(tool->AcceptSquare(c.x, c.y), c.accepted) << c.what;
    // A computer user must be able to use the tool here, as the board still has free plain road
    // such as square 6.
    EXPECT_EQ(tool->CanUse(user), 1);
    // The slot is emptied before the object is deleted, so the board is not left with a pointer to
    // it.
    board->GetSquareSlots(9, ROAD_Y)->occupants[0] = nullptr;
    placed->DeletingDtor(1);
    tool->DeletingDtor(1);
}

// The road runs along x. A user facing right can walk on from square 9 and keeps that facing; one
// facing up has no road ahead and must be turned left or right, either of which passes.
TEST_F(MoveToolsTest, ToolThirteenCarriesItsUserAndTurnsItOnlyWhereItsFacingLeadsNowhere) {
    struct CASE {
        const char* what;
        uint32_t facing;
        bool keeps;
    } cases[] = {{"along the road", DIR_RIGHT, true}, {"across the road", DIR_UP, false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER* user = Place(0, 2, CONTROL_COMPUTER, 2);
        user->SetFacing(c.facing);
        TOOL13* tool = static_cast<TOOL13*>(CreateTool(13));
        // The destination is set directly, so the test does not depend on which square a computer
        // user would choose.
        tool->SetDestination(9, ROAD_Y);
        EXPECT_TRUE(Use(tool, user));
        tool->DeletingDtor(1);
        int32_t cell[2];
        user->GetCell(cell);
        EXPECT_EQ(cell[0], 9);
        EXPECT_EQ(cell[1], (int32_t)ROAD_Y);
        // A move has to update the board's slots as well as the figure's cell: the new square
        // holds the player and the old one no longer does.
        EXPECT_EQ(board->GetSquareSlots(9, ROAD_Y)->players[0], user);
        EXPECT_EQ(board->GetSquareSlots(2, ROAD_Y)->players[0], nullptr);
        if (c.keeps) {
            EXPECT_EQ(user->GetFacing(), c.facing);
        } else {
            EXPECT_TRUE(user->GetFacing() == DIR_LEFT || user->GetFacing() == DIR_RIGHT);
        }
        // The figure leaves the board before it is deleted, so that no square keeps a pointer to
        // it for the next case.
        user->SetOnBoard(0);
        delete user;
        g_Players[0] = nullptr;
    }
    // LONE for both squares describes a road with no neighbours, which leaves no direction to turn
    // to.
    EXPECT_EQ(ArrivalFacing(DIR_DOWN, LONE, LONE), (uint32_t)DIR_DOWN)
        << "with no way on at all the figure keeps its facing";
}

// Tools 30 and 33 between a user on (2, 8) facing right and a target on (10, 8) facing left who
// holds a redirect to a third player.
struct PLACESWAPCASE {
    int32_t tool;
    bool fortunes;
};

// Both tools run through the same setup and must move the figures alike; the fortunes flag then
// decides which side each amount, tool count and lot is expected on.
TEST_F(MoveToolsTest, ToolsThirtyAndThirtyThreeExchangePlacesWithTheChosenPlayerOnly) {
    for (const PLACESWAPCASE& c : {PLACESWAPCASE{30, false}, PLACESWAPCASE{33, true}}) {
        SCOPED_TRACE(c.tool);
        PLAYER* user = Place(0, 1, CONTROL_COMPUTER, 2);
        PLAYER* target = Place(1, 4, CONTROL_COMPUTER, 10);
        PLAYER* third = Place(2, 5, CONTROL_COMPUTER, 6);
        target->SetFacing(DIR_LEFT);
        // The redirect points from the target to the third player. If an exchange followed it, the
        // third player would leave square 6 and the target would stay on 10.
        TOOLOBJ* redirect = CreateTool(TOOL_REDIRECT);
        redirect->SetUser(target);
        redirect->SetTarget(third);
        target->AddToolEffect(redirect, 0);
        // The fields are cash, deposit, points and interest, in that order. All eight amounts
        // differ, so a field that is swapped with the wrong one or left behind shows up.
        const MONEYREC userMoney = {-500.0f, 20.0f, 3.0f, 1.5f};
        const MONEYREC targetMoney = {2000.0f, 700.0f, 40.0f, 6.0f};
        user->SetMoney(&userMoney);
        target->SetMoney(&targetMoney);
        // Different tools are counted on each side, so an exchange that copied one way only would
        // fail: with tool 33 the two of tool 5 go to the target and the one of tool 9 to the user.
        user->GetToolCounts()[5] = 2;
        target->GetToolCounts()[9] = 1;
        const uint32_t lots[3][2] = {{4, ROAD_Y - 1}, {5, ROAD_Y + 1}, {7, ROAD_Y - 1}};
        // A level 4 building, a level 2 house and bare land are all handed over, since their
        // pictures depend on the owner in different ways.
        Own(user, lots[0][0], lots[0][1], 1, 4);
        Own(user, lots[1][0], lots[1][1], 1, 2);
        Own(user, lots[2][0], lots[2][1], 0, 0);
        // This effect is in force on the user before the exchange, to show that effects are not
        // part of a fortune.
        TOOLOBJ* kept = CreateTool(18);
        kept->SetUser(user);
        user->AddToolEffect(kept, 0);
        TOOLOBJ* tool = CreateTool(c.tool);
        tool->SetUser(user);
        tool->SetTarget(target);
        ASSERT_TRUE(tool->CanUse(user));
        tool->Start(TOOL_MODE_USE);
        EXPECT_GT(StepToEnd(tool, 3000), 0);
        tool->DeletingDtor(1);
        int32_t at[2];
        user->GetCell(at);
        EXPECT_EQ(at[0], 10);
        // Place and facing go together: the user arrives on square 10 facing left, as the target
        // stood there, and the target faces right on square 2.
        EXPECT_EQ(user->GetFacing(), (uint32_t)DIR_LEFT);
        target->GetCell(at);
        EXPECT_EQ(at[0], 2) << "the chosen player is moved, not the redirect's link";
        EXPECT_EQ(target->GetFacing(), (uint32_t)DIR_RIGHT);
        third->GetCell(at);
        EXPECT_EQ(at[0], 6);
        EXPECT_EQ(board->GetSquareSlots(10, ROAD_Y)->players[0], user);
        EXPECT_EQ(board->GetSquareSlots(2, ROAD_Y)->players[0], target);
        MONEYREC m;
        user->GetMoney(&m);
        EXPECT_EQ(m.cash, c.fortunes ? 2000.0f : -500.0f);
        EXPECT_EQ(m.deposit, c.fortunes ? 700.0f : 20.0f);
        EXPECT_EQ(m.interest, c.fortunes ? 6.0f : 1.5f);
        target->GetMoney(&m);
        EXPECT_EQ(m.cash, c.fortunes ? -500.0f : 2000.0f);
        EXPECT_EQ(m.points, c.fortunes ? 3.0f : 40.0f);
        EXPECT_EQ(target->GetToolCounts()[5], c.fortunes ? 2u : 0u);
        EXPECT_EQ(user->GetToolCounts()[9], c.fortunes ? 1u : 0u);
        // Only the user had lots, so after tool 33 all three must be the target's and the user's
        // list must be empty; after tool 30 it is the reverse.
        PLAYER* owner = c.fortunes ? target : user;
        EXPECT_EQ(owner->GetLots()->Count(), 3u);
        EXPECT_EQ((c.fortunes ? user : target)->GetLots()->Count(), 0u);
        for (const auto& lot : lots) {
            const LOTSTATE* state = board->GetLot(lot[0], lot[1]);
            EXPECT_EQ(state->owner, owner);
            EXPECT_EQ(Code(lot[0], lot[1]), OwnerCode(owner, state->development, state->level,
                                                      board->PickDirection(lot[0], lot[1])))
                << "the building in the owner's seat and character";
        }
        EXPECT_EQ(user->GetToolEffect(18), kept) << "effects in force stay with their holder";
        EXPECT_EQ(target->GetToolEffect(TOOL_REDIRECT), redirect);
        for (const auto& lot : lots) {
            *board->GetLot(lot[0], lot[1]) = {};
            board->SetBuilding(0xFFFFFFFFu, lot[0], lot[1]);
        }
        for (PLAYER*& p : g_Players) {
            // Seats without a player hold null, which delete accepts but a method call does not,
            // hence the check on this line only.
            if (p) p->SetOnBoard(0);
            delete p;
            p = nullptr;
        }
    }
}

// The exchange happens in the user's turn: the counter and a debt warning follow the user's new
// cash, and the target's debt, whichever way it went, is shown in the target's own turn.
TEST_F(MoveToolsTest, AnExchangedFortuneShowsOnTheUsersDisplayOnly) {
    HUDCASH hud;
    // userInDebt describes the start. When true, the user goes from -500 to 2000 and shows no
    // debt; when false, from 2000 to -500, and the user's caption must appear.
    for (const bool userInDebt : {true, false}) {
        SCOPED_TRACE(userInDebt);
        PLAYER* user = Place(0, 1, CONTROL_HUMAN, 2);
        PLAYER* target = Place(1, 4, CONTROL_COMPUTER, 10);
        const MONEYREC poor = {-500.0f, 0.0f, 0.0f, 0.0f}, rich = {2000.0f, 0.0f, 0.0f, 0.0f};
        user->SetMoney(userInDebt ? &poor : &rich);
        target->SetMoney(userInDebt ? &rich : &poor);
        target->BankruptcyCountdown(); // a debt's caption, as the day's check leaves it
        // The counter is brought to the old cash first, so the amount seen after the exchange must
        // come from ExchangeFortunes itself.
        user->UpdateCash();
        ExchangeFortunes(user, target);
        EXPECT_TRUE(HUDCASH::Shows(userInDebt ? 2000 : -500)) << "the user's cash on the counter";
        EXPECT_EQ(HUDCASH::DebtShown(user), !userInDebt);
        // In the first case the target has just received the debt and in the second has just lost
        // it; neither may show during the user's turn.
        EXPECT_FALSE(HUDCASH::DebtShown(target)) << "the target's caption stays off the screen";
        for (PLAYER*& p : g_Players) {
            if (p) p->SetOnBoard(0);
            delete p;
            p = nullptr;
        }
    }
}

// A small figure half way along a square and a full-size one exchange places: the small one
// takes the other's square, the full-size one the whole square the small one stood on.
TEST_F(MoveToolsTest, AFullSizeFigureTakesAWholeSquareFromASmallOneHalfWayAlong) {
    PLAYER* user = Place(0, 1, CONTROL_COMPUTER, 2);
    PLAYER* target = Place(1, 4, CONTROL_COMPUTER, 10);
    user->SetSmall(1);
    // The figure is off the board while its position changes, then put back, so that its square is
    // registered for the new position rather than for square 2.
    user->SetOnBoard(0);
    const float halfWay[2] = {5.5f, (float)ROAD_Y};
    user->SetPosition(halfWay);
    user->SetOnBoard(1);
    ExchangePlaces(user, target);
    float at[2];
    target->GetPosition(at);
    // The full-size target lands on 5.0, not 5.5: the half step is dropped and square 5 holds it
    // in slot 0.
    EXPECT_EQ(at[0], 5.0f);
    EXPECT_EQ(at[1], (float)ROAD_Y);
    EXPECT_EQ(board->GetSquareSlots(5, ROAD_Y)->players[0], target);
    user->GetPosition(at);
    // The small figure takes the target's position unchanged, the whole square 10.
    EXPECT_EQ(at[0], 10.0f);
    EXPECT_EQ(board->GetSquareSlots(10, ROAD_Y)->players[0], user);
    for (PLAYER*& p : g_Players) {
        if (p) p->SetOnBoard(0);
        delete p;
        p = nullptr;
    }
}

TEST_F(MoveToolsTest, ToolsThirtyAndThirtyThreeAreRefusedWithMessageThirtyFiveWithNobodyToChoose) {
    PLAYER* user = Place(0, 3, CONTROL_HUMAN, 2);
    PLAYER* out = Place(1, 4, CONTROL_COMPUTER, 10);
    // The only other player is out of the game, so the list of players is not empty and yet nobody
    // can be chosen.
    out->SetFlags(PF_OUT_OF_GAME);
    for (int32_t id : {30, 33}) {
        // Without this, the message voiced for tool 30 would also satisfy the check for tool 33.
        PlatHeadlessClearAudioEvents();
        TOOLOBJ* tool = CreateTool(id);
        tool->SetUser(user);
        EXPECT_EQ(tool->CanUse(user), 0) << id;
        // The voice belongs to the user's character, 3, and message 35 is voice 34 because voices
        // count from 0.
        EXPECT_GT(VoiceCount(3, 0, 34), 0) << id;
        tool->DeletingDtor(1);
    }
}
} // namespace
