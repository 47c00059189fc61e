// The soak: four computer players, rich from the start, take turn after turn on the sample
// town, at normal and at fast speed, from a printed seed, for a thousand turns or until the
// game is over. After every turn each figure stands in exactly one square
// slot (and one on each other square where a clone of it stands), on an open road square, facing a
// real direction, on a whole square at full speed, with the board idle; after every step of a
// figure, and at every turn's end, the players' figures stand in the board's display list in depth
// order (the ambient figures change their keys between the steps that sort the list, so they are
// left out).
#include <gtest/gtest.h>

#include <string>

#include <climits>
#include <cmath>
#include <set>
#include <utility>

#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/frame_wait.h"
#include "rules/tool_obj.h"
#include "tests/players/start_squares.h"
#include "tests/players/turn_fixture.h"

namespace {
enum : uint32_t { SOAK_TURNS = 1000, SOAK_FRAME_LIMIT = SOAK_TURNS * 600 };

class TurnSoakTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        // The sample town in place of the fixture's one road.
        ASSERT_NE(ReplaceBoard(board, "map0000.dat"), nullptr);
        // A rich start, so that the computer players buy, build and bank for a thousand turns
        // before debts drive them out of the game.
        ASSERT_TRUE(SeatRichOnStartSquares(board, CONTROL_COMPUTER));
    }

    uint32_t TurnsStarted() const {
        uint32_t n = 0;
        for (uint32_t t : driver.turnsStarted)
            n += t;
        return n;
    }

    // How many square slots of the board hold the player.
    uint32_t SlotsHolding(const PLAYER* p) const {
        uint32_t w = 0, h = 0, n = 0;
        board->GetSize(&w, &h);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x)
                if (SQUARESLOTS* s = board->GetSquareSlots(x, y))
                    for (PLAYER* held : s->players)
                        n += held == p;
        return n;
    }

    // The player counts as present once on its own square and on each other square that one
    // of its clones stands on.
    static uint32_t SquaresPresent(const MAPWALKER* w) {
        std::set<std::pair<int32_t, int32_t>> squares;
        int32_t at[2];
        w->GetSquare(at);
        squares.insert({at[0], at[1]});
        for (const MAPWALKER* f = w->GetFollower(); f; f = f->GetFollower())
            if (f->GetCloneMark()) {
                f->GetSquare(at);
                squares.insert({at[0], at[1]});
            }
        return (uint32_t)squares.size();
    }

    bool FiguresSettled(uint32_t seed, uint32_t turn) {
        for (PLAYER* p : g_Players) {
            MAPWALKER* w = p ? p->GetWalker() : nullptr;
            if (!w) continue;
            float at[2];
            w->GetPosition(at);
            int32_t cell[2] = {(int32_t)at[0], (int32_t)at[1]};
            testing::Message held;
            for (NODEOBJ* e = (NODEOBJ*)p->GetToolEffects().head; e; e = (NODEOBJ*)e->link.next)
                held << " " << static_cast<TOOLOBJ*>(e)->GetId();
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " turn " << turn << " seat " << p->GetIndex()
                         << " at " << at[0] << "," << at[1] << " holding" << held);
            EXPECT_EQ(SlotsHolding(p), SquaresPresent(w));
            EXPECT_NE(board->GetOpenSquare((uint32_t)cell[0], (uint32_t)cell[1], 0), nullptr);
            EXPECT_LT(w->GetFacing(), 4u);
            if (w->GetSpeed() == 1.0f) {
                EXPECT_EQ(at[0], std::floor(at[0]));
                EXPECT_EQ(at[1], std::floor(at[1]));
            }
        }
        EXPECT_EQ(board->GetBusy(), 0) << "seed " << seed << " turn " << turn;
        return !HasFailure();
    }

    // The players' figures in the display list are in depth order among themselves.
    bool DisplaySorted(uint32_t seed, uint32_t turn) {
        int32_t last = INT32_MIN;
        for (NODEOBJ* e = (NODEOBJ*)board->GetDisplayList().head; e; e = (NODEOBJ*)e->link.next) {
            bool figure = false;
            for (PLAYER* p : g_Players)
                figure |= p && p->GetWalker() && p->GetWalker()->GetCurrent() == (MAPOBJ*)e;
            if (!figure) continue;
            int32_t key = (int32_t) static_cast<MAPOBJ*>(e)->GetDepthKey();
            if (key < last) {
                ADD_FAILURE() << "seed " << seed << " turn " << turn
                              << ": the figures are out of depth order";
                return false;
            }
            last = key;
        }
        return true;
    }

    // Where a turn that never ends stands: the player, its turn state and the tool in use.
    static std::string Where() {
        PLAYER* p = g_CurrentPlayer;
        if (!p) return "no current player";
        std::string where =
            "seat " + std::to_string(p->GetIndex()) + " in state " + std::to_string(StateOf(p));
        if (const TOOLOBJ* tool = g_TurnWork.tool)
            where += ", tool " + std::to_string(tool->GetId());
        return where;
    }

    void Soak(uint32_t seed, bool normalSpeed) {
        SeedRandom(seed);
        if (normalSpeed)
            g_GeneralFlag |= GENFLAG_NORMAL_SPEED;
        else
            g_GeneralFlag &= ~(uint32_t)GENFLAG_NORMAL_SPEED;
        driver.Begin();
        uint32_t seen = TurnsStarted(), frames = 0;
        float before[2] = {-1, -1};
        while (seen < SOAK_TURNS && frames < SOAK_FRAME_LIMIT && !driver.gameOver) {
            driver.Frame();
            ++frames;
            float at[2] = {-1, -1};
            if (g_CurrentPlayer && g_CurrentPlayer->GetWalker())
                g_CurrentPlayer->GetWalker()->GetPosition(at);
            uint32_t now = TurnsStarted();
            bool stepped = at[0] != before[0] || at[1] != before[1];
            before[0] = at[0];
            before[1] = at[1];
            if ((stepped || now != seen) && !DisplaySorted(seed, seen)) return;
            if (now != seen) {
                seen = now;
                if (!FiguresSettled(seed, seen)) return;
            }
        }
        EXPECT_TRUE(seen >= SOAK_TURNS || driver.gameOver)
            << "seed " << seed << ": " << seen << " turns in " << frames << " frames; " << Where();
        RecordProperty("frames", (int)frames);
    }
};

TEST_F(TurnSoakTest, AThousandTurnsAtNormalSpeed) {
    Soak(20261215, true);
}

TEST_F(TurnSoakTest, AThousandTurnsAtFastSpeed) {
    Soak(1215, false);
}
} // namespace
