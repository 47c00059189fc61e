// The ledger soak: four human players on the sample town (rich, with every fourth lot already
// some seat's) take turn after turn, each seat answering the lot questions, the event cards,
// the bank's slider, the shop and the target choice by its own scripted answers, while the
// money ledger balances every transaction. After every turn the board's lot states, every
// player's owned lots and the building pictures agree, the bonus is in its cycle and the totals
// are not negative. The sources and sinks of money are printed at the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <utility>

#include "board/map_records.h"
#include "minigames/minigame_stand_in.h"
#include "players/building_codes.h"
#include "players/minigame_link.h"
#include "tests/players/money_audit.h"
#include "tests/players/start_squares.h"
#include "tests/players/turn_fixture.h"

namespace {
// Fewer turns under the sanitizers and in unoptimised builds, which run many times slower.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
enum : uint32_t { LEDGER_TURNS = 1000 };
#else
enum : uint32_t { LEDGER_TURNS = 200 };
#endif
enum : uint32_t { LEDGER_FRAME_LIMIT = LEDGER_TURNS * 900 };

// The answers: taking the focused one, or moving the focus first.
const PADSCRIPT kRoll = AnswerPick(0, 0);
const PADSCRIPT kRise = {{0, 0, 40}};
// The turn menu keeps its focus: back to its first item, the roll, then on to the tool.
const PADSCRIPT kMenuRoll = AnswerPick(PAD_LEFT, 4);
const PADSCRIPT kMenuTool = Then({{PAD_LEFT, 0, 1}, {0, 0, 1}}, AnswerPick(PAD_RIGHT, 1));
const PADSCRIPT kYes = AnswerQuestion(0, 0);
const PADSCRIPT kNo = AnswerQuestion(PAD_RIGHT, 1);
// Build (sell where only selling is offered), sell (cancel there), cancel.
const PADSCRIPT kBuild = AnswerQuestion(PAD_LEFT, 2);
const PADSCRIPT kSell = AnswerQuestion(PAD_RIGHT, 1);
const PADSCRIPT kCancel = AnswerQuestion(PAD_RIGHT, 2);
// The shop: down from the stock through the bag to the leave button, buying or selling first.
const PADSCRIPT kShopLeave = AnswerPick(PAD_DOWN, 5);
const PADSCRIPT kShopBuy = Then(AnswerPick(PAD_RIGHT, 1), kShopLeave);
const PADSCRIPT kShopSell = Then(AnswerPick(PAD_DOWN, 2), AnswerPick(PAD_DOWN, 3));

// Pad presses that move the square chooser's cursor by (dx, dy) steps of 10 pixels.
PADSCRIPT CursorMoves(int dx, int dy) {
    PADSCRIPT s;
    for (int i = 0; i < (dx < 0 ? -dx : dx); ++i) {
        s.push_back({dx < 0 ? PAD_LEFT : PAD_RIGHT, 0, 1});
        s.push_back({0, 0, 1});
    }
    for (int i = 0; i < (dy < 0 ? -dy : dy); ++i) {
        s.push_back({dy < 0 ? PAD_UP : PAD_DOWN, 0, 1});
        s.push_back({0, 0, 1});
    }
    return s;
}

// The square (dx, dy) steps from where the chooser's cursor begins taken, and the cursor back
// there, so that every answer aims from the same place whichever comes first.
PADSCRIPT AnswerAim(int dx, int dy) {
    return Then(Then(CursorMoves(dx, dy), {{0, PAD_BUTTON1, 1}, {0, 0, 1}}), CursorMoves(-dx, -dy));
}

// A tool's choice: the player chooser's faces one and two steps on, or for a square tool the
// squares one to three squares along either axis of the board on both sides of the chooser's
// first square (a square lies 40 by 20 pixels off its neighbour), each aimed at a little off
// its middle too.
std::vector<PADSCRIPT> ToolChoiceAnswers() {
    std::vector<PADSCRIPT> answers = {AnswerPick(PAD_LEFT, 1), AnswerPick(PAD_RIGHT, 2), kRoll};
    for (int k = 1; k <= 3; ++k)
        for (int jitter : {0, 1, -1})
            for (int sx : {1, -1})
                for (int sy : {1, -1})
                    answers.push_back(AnswerAim(4 * k * sx + jitter, 2 * k * sy));
    // Farther off too, along the axes and between them: the exchange of two houses takes only
    // the town's few houses, and its chooser has no way out.
    for (int k : {5, 7, 9, 12})
        for (int sx : {1, -1})
            for (int sy : {1, -1}) {
                answers.push_back(AnswerAim(4 * k * sx, 2 * k * sy));
                answers.push_back(AnswerAim(4 * k * sx, 0));
                answers.push_back(AnswerAim(0, 2 * k * sy));
            }
    return answers;
}

class LedgerSoakTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        g_BuildingPack = new RESPACK();
        ASSERT_NE(g_BuildingPack->Open("Building.dat", 1 << 21, 0), 0);
        ASSERT_NE(ReplaceBoard(board, "map0000.dat"), nullptr);
        // A rich start, so that the seats buy, build and pay for a thousand turns before the
        // first of them goes bankrupt.
        ASSERT_TRUE(SeatRichOnStartSquares(board, CONTROL_HUMAN));
        for (NODELINK* n = (NODELINK*)board->GetBuildingList().head; n; n = (NODELINK*)n->next) {
            const BUILDINGREC* r = (const BUILDINGREC*)n;
            mapBuildings[{r->x, r->y}] = r->code;
        }
        HandOutLots();
        g_MakeMiniGame = MakeBoardMiniGame;
    }

    // Every fourth lot of the town is some seat's bare land from the start, so that the seats
    // come by their own lots and each other's from the first rounds on.
    void HandOutLots() {
        uint32_t w = 0, h = 0, n = 0;
        board->GetSize(&w, &h);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) {
                LOTSTATE* lot = board->GetLot(x, y);
                if (!lot || board->GetLandPrice(x, y) <= 0 || board->GetOpenSquare(x, y, 0))
                    continue;
                if (n++ % 4) continue;
                PLAYER* owner = g_Players[(n / 4) % 4];
                lot->owner = owner;
                lot->level = lot->development = 0;
                owner->AddOwnedLot(x, y, 0, 0, 0);
                const uint32_t code =
                    BuildingPictureCode(owner->GetIndex(), owner->GetCharacterId(), 0, 0, 0);
                board->SetBuilding(0xFFFFFFFFu, x, y);
                if (code < board->GetBuildingCount()) board->SetBuilding(code, x, y);
            }
        board->RedrawTerrain(0);
    }
    void TearDown() override {
        g_MakeMiniGame = nullptr;
        TurnTest::TearDown();
        delete g_BuildingPack;
        g_BuildingPack = nullptr;
    }

    // Each seat answers differently, and each in turn differently too.
    void ScriptAnswers() {
        const std::vector<PADSCRIPT> buys[4] = {
            {kYes}, {kYes, kNo}, {kNo, kYes, kYes}, {kYes, kYes, kNo}};
        const std::vector<PADSCRIPT> owns[4] = {{kBuild, kBuild, kSell, kCancel},
                                                {kBuild, kCancel},
                                                {kSell, kBuild, kBuild},
                                                {kCancel, kBuild, kBuild, kBuild, kSell}};
        for (uint32_t seat = 0; seat < 4; ++seat) {
            ANSWERPOLICY& a = driver.pads[seat].answers;
            a.Set(TURN_BUY_LOT, buys[seat]);
            a.Set(TURN_OWN_LOT, owns[seat]);
            a.Set(TURN_EVENT, {AnswerPick(PAD_LEFT, seat % 3), AnswerPick(PAD_LEFT, 2),
                               AnswerPick(PAD_RIGHT, 1)});
            // The bank's screen takes no input while it rises: each answer waits for it.
            a.Set(TURN_BANK,
                  {Then(kRise, AnswerSlide(PAD_RIGHT, 8 + 6 * seat)), Then(kRise, AnswerLeave()),
                   Then(kRise, AnswerSlide(PAD_LEFT, 10 + 4 * seat))});
            a.Set(TURN_TOOL_SHOP, {seat % 2 ? kShopBuy : kShopLeave, kShopSell, kShopBuy});
            a.Set(TURN_AIM_TRAP, {AnswerPick(PAD_RIGHT, seat % 3), AnswerPick(PAD_LEFT, 1)});
            // Now and then a tool instead of the roll: the menu's next item, a tool of the
            // panel (or none), and its target.
            a.Set(TURN_ROOT, {kMenuRoll, kMenuRoll, kMenuRoll, kMenuTool});
            a.Set(TURN_USE_TOOL,
                  {kRoll, AnswerPick(PAD_RIGHT, 1), AnswerPick(PAD_DOWN, seat), AnswerLeave()});
            a.Set(TURN_TOOL_DONE, ToolChoiceAnswers());
            driver.pads[seat].SetAnswering(true);
        }
    }

    int64_t BuildingAt(uint32_t x, uint32_t y) {
        for (NODELINK* n = (NODELINK*)board->GetBuildingList().head; n; n = (NODELINK*)n->next) {
            const BUILDINGREC* r = (const BUILDINGREC*)n;
            if (r->x == x && r->y == y) return r->code;
        }
        return -1;
    }
    // A code past the board's pictures is not shown at all.
    int64_t Shown(uint32_t code) { return code < board->GetBuildingCount() ? (int64_t)code : -1; }

    // The lot states of the board, the players' owned lots and the pictures agree.
    void CheckLots(uint32_t turn) {
        uint32_t w = 0, h = 0;
        board->GetSize(&w, &h);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) {
                const LOTSTATE* lot = board->GetLot(x, y);
                if (!lot) continue;
                SCOPED_TRACE(testing::Message() << "turn " << turn << " lot " << x << "," << y);
                if (!lot->owner) {
                    auto was = mapBuildings.find({x, y});
                    if (BuildingAt(x, y) != -1) {
                        EXPECT_TRUE(was != mapBuildings.end() && was->second == BuildingAt(x, y))
                            << "a picture on a lot nobody owns";
                    }
                    continue;
                }
                PLAYER* owner = lot->owner;
                const OWNEDLOT* owned = owner->FindLot(x, y);
                ASSERT_NE(owned, nullptr) << "the owner has no record of it";
                EXPECT_EQ(owned->kind, lot->development);
                EXPECT_EQ(owned->level, lot->level);
                if (owned->kind <= 1) {
                    EXPECT_EQ(BuildingAt(x, y),
                              Shown(BuildingPictureCode(owner->GetIndex(), owner->GetCharacterId(),
                                                        owned->kind, owned->level, owned->facing)));
                }
            }
        for (PLAYER* p : g_Players)
            for (const OWNEDLOT* l = (const OWNEDLOT*)p->GetLots()->head; l;
                 l = (const OWNEDLOT*)l->next) {
                const LOTSTATE* lot = board->GetLot(l->x, l->y);
                EXPECT_TRUE(lot && lot->owner == p)
                    << "turn " << turn << ": seat " << p->GetIndex() << " holds " << l->x << ","
                    << l->y << " without the board's lot state";
            }
    }

    void CheckTotals(uint32_t turn) {
        EXPECT_TRUE(g_Bonus >= 50 && g_Bonus <= 450 && g_Bonus % 50 == 0)
            << "turn " << turn << ": bonus " << g_Bonus;
        EXPECT_GE(g_TotalFine, 0.0f) << "turn " << turn;
        EXPECT_GE(g_PaidRentTotal, 0.0f) << "turn " << turn;
    }

    bool CheckTurn(const MONEYAUDIT& audit, uint32_t turn) {
        for (const std::string& fault : audit.Faults())
            ADD_FAILURE() << "before turn " << turn << ": " << fault;
        CheckLots(turn);
        CheckTotals(turn);
        return !HasFailure();
    }

    void Report(const MONEYAUDIT& audit, uint32_t turns, uint32_t frames) {
        std::printf("%u turns in %u frames\n%s", turns, frames, audit.Summary().c_str());
        for (uint32_t seat = 0; seat < 4; ++seat) {
            const ANSWERPOLICY& a = driver.pads[seat].answers;
            std::printf("seat %u answered: buy %u, own lot %u, event %u, bank %u, shop %u, "
                        "aim %u, tool menu %u, tool's target %u\n",
                        seat, a.Given(TURN_BUY_LOT), a.Given(TURN_OWN_LOT), a.Given(TURN_EVENT),
                        a.Given(TURN_BANK), a.Given(TURN_TOOL_SHOP), a.Given(TURN_AIM_TRAP),
                        a.Given(TURN_USE_TOOL), a.Given(TURN_TOOL_DONE));
        }
    }

    std::map<std::pair<uint32_t, uint32_t>, int64_t> mapBuildings;
};

// Disabled: a scripted seat whose square tool (the house exchange) finds no target among its
// aimed squares waits in the chooser, which has no cancel, until the frame limit; the longer
// mini-games' random paths now reach that. It comes back when the scripted seat aims at the
// squares the tool takes.
TEST_F(LedgerSoakTest, DISABLED_EveryTransactionBalancesAndTheLotsAgree) {
    const uint32_t seed = 20261215;
    SeedRandom(seed);
    g_GeneralFlag &= ~(uint32_t)GENFLAG_NORMAL_SPEED;
    ScriptAnswers();
    MONEYAUDIT audit;
    driver.Begin();
    uint32_t seen = driver.TurnsStarted(), frames = 0;
    while (seen < LEDGER_TURNS && frames < LEDGER_FRAME_LIMIT && !driver.gameOver) {
        driver.Frame();
        audit.Checkpoint();
        ++frames;
        if (driver.TurnsStarted() == seen) continue;
        seen = driver.TurnsStarted();
        if (!CheckTurn(audit, seen)) break;
    }
    Report(audit, seen, frames);
    EXPECT_TRUE(seen >= LEDGER_TURNS || driver.gameOver) << "seed " << seed << ": " << frames;
    EXPECT_GT(audit.Transactions(MONEY_BUY), 0u);
    EXPECT_GT(audit.Transactions(MONEY_BUILD), 0u);
    EXPECT_GT(audit.Transactions(MONEY_RENT), 0u);
}
} // namespace
