// The mini-game frame over a test game: the states in their order with the draw mode each
// sets, the finish callback in the frame after each cover, Run's 1 once, the frame period held
// at 4 while the game exists, the prizes before and after (15 times from the mini-game scenes),
// and the seats that sit out.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "tests/minigames/minigame_fixture.h"

namespace {
const int32_t kPrizes[SEAT_COUNT] = {120, 40, 0, 75};
const int32_t kBonuses[SEAT_COUNT] = {5, 0, 9, 1};

struct CALLBACKLOG {
    std::vector<uint32_t> codes;
    std::vector<int> frames;
    int frame = 0;
};
CALLBACKLOG s_Calls;

uint32_t Record(uint32_t code, PLAYER*) {
    s_Calls.codes.push_back(code);
    s_Calls.frames.push_back(s_Calls.frame);
    return 1;
}

class MiniGameFrame : public MiniGameTest {};

TEST_F(MiniGameFrame, StatesRunInOrderWithTheirDrawModes) {
    for (int32_t fromScenes : {0, 1}) {
        SCOPED_TRACE(fromScenes);
        s_Calls = CALLBACKLOG{};
        HoldButtons(0);
        g_FramePeriod = 0;
        auto game = std::make_unique<TESTMINIGAME>(fromScenes, kPrizes, kBonuses);
        ASSERT_TRUE(game->IsMade());
        EXPECT_EQ(g_FramePeriod, 4u);
        game->SetFinishCallback(Record, g_Players[0]);
        game->Start();
        // Each state with the draw modes seen while it ran, and where it began.
        std::vector<std::pair<uint32_t, std::vector<int32_t>>> seen;
        std::vector<int> firstFrame;
        int ones = 0, frame = 0;
        for (; frame < 6000 && game->IsRunning(); ++frame) {
            s_Calls.frame = frame;
            // The people press only once their portraits are waited for.
            if (game->GetStateId() == MG_STATE_SHOW_PLAYERS) HoldButtons(1);
            if (game->GetStateId() == MG_STATE_PLAY) {
                EXPECT_EQ(game->GetPrize(0), -1);
                EXPECT_EQ(game->GetBonus(0), 0);
            }
            ones += Frame(game.get());
            uint32_t state = game->CurrentState();
            if (seen.empty() || seen.back().first != state) {
                seen.push_back({state, {}});
                firstFrame.push_back(frame + 1);
            }
            auto& modes = seen.back().second;
            if (modes.empty() || modes.back() != game->GetDrawMode())
                modes.push_back(game->GetDrawMode());
        }
        ASSERT_FALSE(game->IsRunning());
        const std::pair<uint32_t, int32_t> expected[] = {
            {1, MG_DRAW_NONE},       {2, MG_DRAW_PANEL},      {10, MG_DRAW_PANEL},
            {11, MG_DRAW_PANEL},     {3, MG_DRAW_PANEL},      {4, MG_DRAW_PANEL_OVER},
            {5, MG_DRAW_PANEL_OVER}, {6, MG_DRAW_BACKGROUND}, {7, MG_DRAW_BACKGROUND},
            {8, MG_DRAW_NONE},       {9, MG_DRAW_NONE},       {~0u, MG_DRAW_NONE}};
        // The cover state was entered by Start; the first frame's record is already its own.
        ASSERT_EQ(seen.front().first, 0u);
        EXPECT_EQ(seen.front().second, std::vector<int32_t>{MG_DRAW_NONE});
        ASSERT_EQ(seen.size(), 1 + sizeof expected / sizeof expected[0]);
        for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i) {
            EXPECT_EQ(seen[i + 1].first, expected[i].first) << i;
            EXPECT_EQ(seen[i + 1].second, std::vector<int32_t>{expected[i].second})
                << "state " << seen[i + 1].first;
        }
        // 45 presents lay the tiles; the frame after them takes the marker and calls back.
        EXPECT_EQ(firstFrame[1], 46);
        EXPECT_EQ(s_Calls.codes, (std::vector<uint32_t>{0, 1}));
        ASSERT_EQ(s_Calls.frames.size(), 2u);
        EXPECT_EQ(s_Calls.frames[0] + 1, firstFrame[1]) << "the callback as the set-up begins";
        EXPECT_EQ(s_Calls.frames[1] + 1, firstFrame[10]) << "and as the wind-up begins";
        EXPECT_EQ(ones, 1);
        EXPECT_EQ(Frame(game.get()), 0) << "over stays over";
        const int32_t factor = fromScenes ? 15 : 1;
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            EXPECT_EQ(game->GetPrize(seat), kPrizes[seat] * factor) << seat;
            EXPECT_EQ(game->GetBonus(seat), kBonuses[seat] * factor) << seat;
        }
        game.reset();
        EXPECT_EQ(g_FramePeriod, 0u);
    }
}

// How a seat comes to sit out.
enum OUTKIND { OUT_OF_GAME, DISABLED, NO_MINI_GAMES };

void SitOut(PLAYER* p, OUTKIND kind) {
    switch (kind) {
    case OUT_OF_GAME: p->SetFlags(PF_OUT_OF_GAME); break;
    case DISABLED: p->SetDisabled(); break;
    case NO_MINI_GAMES: {
        // A held effect that denies mini-games.
        class DENY : public TOOLOBJ {
        public:
            DENY() : TOOLOBJ(40) {
                m_ActionMask = ~(uint32_t)PERM_MINI_GAME;
                m_InitialUses = m_Uses = 3;
            }
        };
        TOOLOBJ* deny = new DENY();
        deny->SetUser(p);
        p->GetToolEffects().AddTail(deny);
        break;
    }
    }
}

TEST_F(MiniGameFrame, SeatsThatSitOutHaveNoObjectsAndWinNothing) {
    const struct {
        std::vector<std::pair<uint32_t, OUTKIND>> out;
    } cases[] = {
        {{{1, OUT_OF_GAME}}},
        {{{0, DISABLED}}},
        {{{3, NO_MINI_GAMES}}},
        {{{0, OUT_OF_GAME}, {1, DISABLED}, {2, NO_MINI_GAMES}, {3, OUT_OF_GAME}}},
    };
    HoldButtons(1);
    for (const auto& c : cases) {
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            delete g_Players[seat];
            g_Players[seat] = nullptr;
            Seat(seat, seat, seat < 2 ? CONTROL_HUMAN : CONTROL_COMPUTER, 2 + 3 * seat)
                ->SetController(&pads[seat]);
        }
        bool sitsOut[SEAT_COUNT] = {};
        for (const auto& [seat, kind] : c.out) {
            SitOut(g_Players[seat], kind);
            sitsOut[seat] = true;
        }
        TESTMINIGAME game(0, kPrizes, kBonuses);
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            SCOPED_TRACE(seat);
            EXPECT_EQ(game.TakesPart(seat), sitsOut[seat] ? 0 : 1);
            EXPECT_EQ(game.HasSeatObjects(seat), !sitsOut[seat]);
        }
        game.Start();
        // Every state runs, in order, also without a seat to wait for.
        std::vector<uint32_t> states;
        for (int n = 0; n < 6000 && game.IsRunning(); ++n) {
            Frame(&game);
            if (states.empty() || states.back() != game.CurrentState())
                states.push_back(game.CurrentState());
        }
        EXPECT_EQ(states, (std::vector<uint32_t>{0, 1, 2, 10, 11, 3, 4, 5, 6, 7, 8, 9, ~0u}));
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            SCOPED_TRACE(seat);
            EXPECT_EQ(game.GetPrize(seat), sitsOut[seat] ? 0 : kPrizes[seat]);
            EXPECT_EQ(game.GetBonus(seat), sitsOut[seat] ? 0 : kBonuses[seat]);
        }
    }
}
} // namespace
