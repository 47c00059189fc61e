// The ledger soak: four human players on the sample town (rich, with every fourth lot already
// some seat's) take turn after turn, each seat answering the lot questions, the event cards,
// the bank's slider, the shop, the target choice and the board's mini-games by its own
// scripted answers, and a tool's square by steering to one that the tool takes, while the
// money ledger balances every transaction. After every turn the board's lot states, every
// player's owned lots and the building pictures agree, the bonus is in its cycle and the totals
// are not negative. The sources and sinks of money are printed at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "board/map_records.h"
#include "minigames/minigame_maker.h"
#include "players/building_codes.h"
#include "players/minigame_link.h"
#include "players/turn_work.h"
#include "rules/tool_obj.h"
#include "rules/use_tool_panel.h"
#include "tests/players/money_audit.h"
#include "tests/players/square_cursor.h"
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
// A board mini-game: both buttons in turn, a poll each, as the games that count presses want.
const PADSCRIPT kMiniGame = {{0, PAD_BUTTON1, 1}, {0, PAD_BUTTON2, 1}, {0, PAD_BUTTON1, 1},
                             {0, PAD_BUTTON2, 1}, {0, PAD_BUTTON1, 1}, {0, PAD_BUTTON2, 1}};
// The shop: down from the stock through the bag to the leave button, buying or selling first.
const PADSCRIPT kShopLeave = AnswerPick(PAD_DOWN, 5);
const PADSCRIPT kShopBuy = Then(AnswerPick(PAD_RIGHT, 1), kShopLeave);
const PADSCRIPT kShopSell = Then(AnswerPick(PAD_DOWN, 2), AnswerPick(PAD_DOWN, 3));

// A tool's choice in the player chooser: the faces one and two steps on, or the first.
const std::vector<PADSCRIPT> kPlayerChoices = {AnswerPick(PAD_LEFT, 1), AnswerPick(PAD_RIGHT, 2),
                                               kRoll};

// A tool that the use-tool menu refuses brings up a message over the menu (the conflict's, or
// the tool's own reason), and the seat's answers go to the message while it stands. It is typed
// out and closed at once, so that the menu's own answers all reach the menu: else the message
// may take three of the four, the way out among them, every time, and a seat whose tools are
// all refused chooses and is refused for ever.
const PADSCRIPT kCloseMessage = AnswerQuestion(0, 0);

bool AnswerRefusal(PADSCRIPT* out) {
    const USETOOLPANEL* panel = g_TurnWork.toolPanel;
    // A standing menu holds a choice only while it tests it: a message then is the refusal.
    if (!panel || panel->GetState() != POPUP_STANDING || !panel->IsChosen()) return false;
    *out = kCloseMessage;
    return true;
}

enum : uint32_t { AIM_PRESS_LIMIT = 400 };

// A seat's answer to the square chooser of the tool it uses: a square that the tool accepts,
// the nearest to the cursor or, in turn, the second or third nearest; the cursor steered to
// its middle a press an answer, and button 1 there. A square the cursor has not reached after
// 400 presses (the view stops scrolling short of it) is given up for the next.
class SQUAREAIM {
public:
    bool Answer(PADSCRIPT* out) {
        TOOLOBJ* tool = g_TurnWork.tool;
        if (!g_Map || !tool || !BOARDMAP::GetChooserCursor()) {
            m_Aiming = false;
            return false;
        }
        if (m_Aiming && m_Presses >= AIM_PRESS_LIMIT) {
            m_Unreachable.insert({m_Target[0], m_Target[1]});
            m_Aiming = false;
        }
        if (!m_Aiming || !tool->TestSquare(m_Target[0], m_Target[1])) {
            if (!PickTarget(tool)) return false;
        }
        int32_t at[2];
        SquareUnderCursor(at);
        if (at[0] == m_Target[0] && at[1] == m_Target[1]) {
            ++taken;
            *out = {{0, PAD_BUTTON1, 1}, {0, 0, 1}};
        } else {
            ++m_Presses;
            *out = {{PadTowardSquare(m_Target[0], m_Target[1]), 0, 1}, {0, 0, 1}};
        }
        return true;
    }

    // Presses of button 1 on an aimed square.
    uint32_t taken = 0;

private:
    bool PickTarget(TOOLOBJ* tool) {
        m_Aiming = false;
        uint32_t w = 0, h = 0;
        g_Map->GetSize(&w, &h);
        std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> found;
        for (int32_t y = 0; y < (int32_t)h; ++y)
            for (int32_t x = 0; x < (int32_t)w; ++x)
                if (!m_Unreachable.count({x, y}) && tool->TestSquare(x, y))
                    found.push_back({CursorStepsTo(x, y), {x, y}});
        if (found.empty()) return false;
        std::sort(found.begin(), found.end());
        const auto& pick = found[m_Picks++ % 3 % found.size()].second;
        m_Target[0] = pick.first, m_Target[1] = pick.second;
        m_Presses = 0;
        m_Aiming = true;
        return true;
    }

    bool m_Aiming = false;
    int32_t m_Target[2] = {};
    uint32_t m_Presses = 0, m_Picks = 0;
    std::set<std::pair<int32_t, int32_t>> m_Unreachable;
};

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
                PLAYER* owner = g_Players[(n / 4) % SEAT_COUNT];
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
        const std::vector<PADSCRIPT> buys[SEAT_COUNT] = {
            {kYes}, {kYes, kNo}, {kNo, kYes, kYes}, {kYes, kYes, kNo}};
        const std::vector<PADSCRIPT> owns[SEAT_COUNT] = {{kBuild, kBuild, kSell, kCancel},
                                                         {kBuild, kCancel},
                                                         {kSell, kBuild, kBuild},
                                                         {kCancel, kBuild, kBuild, kBuild, kSell}};
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            ANSWERPOLICY& a = driver.pads[seat].answers;
            a.Set(TURN_BUY_LOT, buys[seat]);
            a.Set(TURN_OWN_LOT, owns[seat]);
            a.Set(TURN_EVENT, {AnswerPick(PAD_LEFT, seat % 3), AnswerPick(PAD_LEFT, 2),
                               AnswerPick(PAD_RIGHT, 1)});
            // The bank's screen takes no input while it rises: each answer waits for it.
            a.Set(TURN_BANK,
                  {Then(kRise, AnswerSlide(PAD_RIGHT, 8 + 6 * seat)), Then(kRise, AnswerLeave()),
                   Then(kRise, AnswerSlide(PAD_LEFT, 10 + 4 * seat))});
            a.Set(TURN_MINI_GAME, {kMiniGame});
            a.Set(TURN_TOOL_SHOP, {seat % 2 ? kShopBuy : kShopLeave, kShopSell, kShopBuy});
            a.Set(TURN_AIM_TRAP, {AnswerPick(PAD_RIGHT, seat % 3), AnswerPick(PAD_LEFT, 1)});
            // Now and then a tool instead of the roll: the menu's next item, a tool of the
            // panel (or none), and its target.
            a.Set(TURN_ROOT, {kMenuRoll, kMenuRoll, kMenuRoll, kMenuTool});
            // Without a tool to use the menu's next item is the system menu: it is left at once
            // (button 1 there would save over and over).
            a.Set(TURN_SYSTEM_MENU, {AnswerLeave()});
            a.Set(TURN_USE_TOOL,
                  {kRoll, AnswerPick(PAD_RIGHT, 1), AnswerPick(PAD_DOWN, seat), AnswerLeave()});
            a.SetComputed(TURN_USE_TOOL, AnswerRefusal);
            a.Set(TURN_TOOL_DONE, kPlayerChoices);
            a.SetComputed(TURN_TOOL_DONE,
                          [this, seat](PADSCRIPT* out) { return aims[seat].Answer(out); });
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
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            const ANSWERPOLICY& a = driver.pads[seat].answers;
            std::printf("seat %u answered: buy %u, own lot %u, event %u, bank %u, shop %u, "
                        "aim %u, tool menu %u, tool's player %u, tool's square %u\n",
                        seat, a.Given(TURN_BUY_LOT), a.Given(TURN_OWN_LOT), a.Given(TURN_EVENT),
                        a.Given(TURN_BANK), a.Given(TURN_TOOL_SHOP), a.Given(TURN_AIM_TRAP),
                        a.Given(TURN_USE_TOOL), a.Given(TURN_TOOL_DONE), aims[seat].taken);
        }
    }

    std::map<std::pair<uint32_t, uint32_t>, int64_t> mapBuildings;
    SQUAREAIM aims[SEAT_COUNT];
};

TEST_F(LedgerSoakTest, EveryTransactionBalancesAndTheLotsAgree) {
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
    EXPECT_GT(audit.Transactions(MONEY_PRIZE), 0u) << "a board mini-game paid";
}
} // namespace
