// The human player's aim of its lot's trap: the chosen player is set upon, a redirect the
// chosen player holds sends the trap on to its linked player when the aiming player may aim
// there (and is spent), and a lot without its trap's tool is skipped.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "engine/frame_wait.h"
#include "engine/random.h"
#include "players/computer_decision.h"
#include "tests/players/one_turn.h"
#include "tests/players/turn_fixture.h"

namespace {
enum : uint32_t { LOT_X = 6, LOT_Y = 7 };

// The trap standing on the lot: it records whom it was set off at and how.
class TRAPTOOL : public TOOLOBJ {
public:
    TRAPTOOL() : TOOLOBJ(41) {}
    int Start(uint32_t mode) override {
        startedAt = GetTarget();
        startMode = mode;
        return TOOLOBJ::Start(mode);
    }
    PLAYER* startedAt = nullptr;
    uint32_t startMode = ~0u;
};

class AimTrapStateTest : public TurnTest {
protected:
    // The state from its entry to its return with the pad confirming the cursor's first face
    // (seat 1); the frames, or -1 when it did not return.
    int Aim(PLAYER* p) {
        STATEMACHINE machine(4);
        SmSetArgWord(&machine, 0, LOT_X);
        SmSetArgWord(&machine, 1, LOT_Y);
        machine.phase = SM_PHASE_ENTER;
        p->AimTrap(&machine);
        machine.phase = SM_PHASE_UPDATE;
        int frames = 0;
        for (; frames < 3000 && machine.request != TURN_REQ_RETURN; ++frames) {
            WaitNextFrame();
            p->GetController()->Poll();
            p->AimTrap(&machine);
            g_Map->Update(0);
            g_Screen->Present();
        }
        machine.phase = SM_PHASE_EXIT;
        p->AimTrap(&machine);
        return frames < 3000 ? frames : -1;
    }
};

TEST_F(AimTrapStateTest, TheTrapGoesToTheChosenOrOnToTheRedirectsLink) {
    struct CASE {
        const char* what;
        bool redirect;
        bool linkShielded; // the linked player cannot be aimed at
        uint32_t hit;      // the seat the trap is set off at
    };
    const CASE cases[] = {
        {"no redirect", false, false, 1},
        {"a redirect to a player the trap may reach", true, false, 2},
        {"a redirect to a player it may not reach", true, true, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER* aiming = Place(0, 0, CONTROL_HUMAN, 4);
        PLAYER* chosen = Place(1, 1, CONTROL_COMPUTER, 8);
        PLAYER* linked = Place(2, 4, CONTROL_COMPUTER, 12);
        aiming->SetController(&driver.pads[0]);
        driver.pads[0].SetAnswering(true);
        if (c.linkShielded) Hold(linked, PERM_TARGETABLE, 0);
        TOOLOBJ* redirect = nullptr;
        if (c.redirect) {
            redirect = CreateTool(TOOL_REDIRECT);
            redirect->SetUser(chosen);
            redirect->SetTarget(linked);
            chosen->GetToolEffects().AddTail(redirect);
        }
        TRAPTOOL trap;
        trap.SetUser(aiming);
        board->GetSquareSlots(LOT_X, LOT_Y)->occupants[0] = &trap;
        ASSERT_GE(Aim(aiming), 0);
        board->GetSquareSlots(LOT_X, LOT_Y)->occupants[0] = nullptr;
        EXPECT_EQ(trap.startedAt, g_Players[c.hit]);
        EXPECT_EQ(trap.startMode, (uint32_t)TOOL_MODE_COUNTERED);
        // A redirect that turned the trap aside is spent; one that did not stays.
        EXPECT_EQ(chosen->HasToolEffect(TOOL_REDIRECT), c.redirect && c.hit == 1 ? 1u : 0u);
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
    }
}

TEST_F(AimTrapStateTest, ALotWithoutItsTrapIsSkipped) {
    PLAYER* aiming = Place(0, 0, CONTROL_HUMAN, 4);
    Place(1, 1, CONTROL_COMPUTER, 8);
    aiming->SetController(&driver.pads[0]);
    driver.pads[0].SetAnswering(true);
    testing::internal::CaptureStderr();
    EXPECT_GE(Aim(aiming), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("carries no structure"),
              std::string::npos);
}
// A computer player's turn ending beside its trap: the victim comes from its target mode, a
// candidate whose redirect leads to a player it cannot aim at is passed over, one whose redirect
// leads to one it can sends the trap on, and a redirect linked to a player who has left counts
// for nothing. No lot, rent or shop money moves.
TEST_F(AimTrapStateTest, TheComputersTrapGoesToTheVictimOfItsMode) {
    struct CASE {
        const char* what;
        uint32_t character; // 1 aims at the second richest, 0 at the most disliked
        bool redirect;      // the most disliked (seat 1) redirects to seat 3
        bool linkShielded;
        uint32_t hit;
        int32_t target; // the last candidate looked at, not the redirect's link
        bool linkLeft = false;
    };
    const CASE cases[] = {
        {"the richest aims at the second richest", 1, false, false, 2, 2},
        {"at the most disliked", 0, false, false, 1, 1},
        {"past a redirect it cannot follow", 0, true, true, 2, 2},
        {"on along a redirect it can follow", 0, true, false, 3, 1},
        {"at a redirect's holder whose link has left", 0, true, false, 1, 1, true},
    };
    g_GeneralFlag &= ~(uint32_t)GENFLAG_NORMAL_SPEED;
    g_RoundPerDay = 2;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // Seats 1 to 3 play characters 5, 4 and 6, whom character 0 dislikes in that order.
        PLAYER* aiming = Place(0, c.character, CONTROL_COMPUTER, 1);
        const uint32_t characters[SEAT_COUNT] = {c.character, 5, 4, 6};
        const float money[SEAT_COUNT] = {10000, 1000, 3000, 2000};
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            PLAYER* p = seat ? Place(seat, characters[seat], CONTROL_COMPUTER, 11 + seat) : aiming;
            const MONEYREC m = {money[seat], 0.0f, 0.0f, 0.0f};
            p->SetMoney(&m);
        }
        if (c.linkShielded) Hold(g_Players[3], PERM_TARGETABLE, 0);
        TOOLOBJ* redirect = nullptr;
        if (c.redirect) {
            redirect = CreateTool(TOOL_REDIRECT);
            redirect->SetUser(g_Players[1]);
            redirect->SetTarget(g_Players[3]);
            g_Players[1]->GetToolEffects().AddTail(redirect);
        }
        if (c.linkLeft) g_Players[3]->SetFlags(PF_OUT_OF_GAME);
        TRAPTOOL trap;
        trap.SetUser(aiming);
        for (uint32_t x = 0; x < 16; ++x) {
            board->GetCell(x, LOT_Y, 0)->landPrice = 100;
            *board->GetLot(x, LOT_Y) = {aiming, 1, 2, nullptr};
            aiming->AddOwnedLot(x, LOT_Y, 2, 1, 0);
            board->GetSquareSlots(x, LOT_Y)->occupants[0] = &trap;
        }
        // Without tools the computer's root rolls rather than using one, and the same draws
        // each case give the same roll, whatever the root's look at the players drew before.
        std::fill(aiming->GetToolCounts(), aiming->GetToolCounts() + CARRIED_TOOL_KINDS, 0u);
        SeedRandom(7);
        MONEYAUDIT audit;
        ASSERT_GT(PlayFirstTurn(driver, audit), 0);
        for (const std::string& fault : audit.Faults())
            ADD_FAILURE() << fault;
        for (uint32_t category :
             {MONEY_BUY, MONEY_BUILD, MONEY_SALE, MONEY_RENT, MONEY_TRANSFER, MONEY_SHOP})
            EXPECT_EQ(audit.Transactions(category), 0u) << MoneyCategoryName(category);
        EXPECT_EQ(trap.startedAt, g_Players[c.hit]);
        EXPECT_EQ(g_ComputerTarget, c.target);
        EXPECT_EQ(trap.startMode, (uint32_t)TOOL_MODE_COUNTERED);
        EXPECT_EQ(g_Players[1]->HasToolEffect(TOOL_REDIRECT), c.redirect && c.hit != 3 ? 1u : 0u);
        driver.End();
        for (uint32_t x = 0; x < 16; ++x) {
            board->GetSquareSlots(x, LOT_Y)->occupants[0] = nullptr;
            *board->GetLot(x, LOT_Y) = {nullptr, 0, 0, nullptr};
        }
        for (PLAYER*& p : g_Players) {
            p->SetOnBoard(0);
            delete p;
            p = nullptr;
        }
    }
}
} // namespace
