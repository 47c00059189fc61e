// The ranking overlay over a stand-in board scene: it opens the statement for every player at a
// month's start or for the current player when a tool asked, returns to the board scene (which
// resumes, never re-entered) once the statement has finished, clears the tool's request and
// leaves no panel behind.
#include <gtest/gtest.h>

#include "board/ranking_panel.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/tick_timer.h"
#include "game/scenes.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "tests/game/front_end_fixture.h"

namespace {
struct BOARDSTANDIN {
    int entered, resumed, openRanking;
} s_board;

// Asks for the overlay on its first update, kept underneath it.
uint32_t BoardStandIn(STATEMACHINE*, STATEMACHINE* m) {
    switch (MachinePhase(m)) {
    case SM_PHASE_ENTER: ++s_board.entered; break;
    case SM_PHASE_RESUME: ++s_board.resumed; break;
    case SM_PHASE_UPDATE:
        m->request = 0;
        if (s_board.openRanking) {
            s_board.openRanking = 0;
            m->request = SM_REQ_CHANGE | SM_REQ_KEEP;
            m->nextId = SCENE_RANKING;
        }
        break;
    default: break;
    }
    return 1;
}

class RankingOverlayTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            g_Players[seat] = CreatePlayer(seat, CONTROL_COMPUTER, seat);
            const MONEYREC m = {1000.0f, 0.0f, 5.0f, 0.0f};
            g_Players[seat]->SetMoney(&m);
        }
        board_.AddState(BoardStandIn, SCENE_BOARD_GAME, 0);
        board_.AddState(SceneRankingOverlay, SCENE_RANKING, SCENE_BOARD_GAME);
        s_board = {};
    }
    void TearDown() override {
        board_.Stop();
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
        g_CurrentPlayer = nullptr;
        g_GeneralFlag = GENFLAG_NORMAL_SPEED;
        FrontEndTest::TearDown();
    }
    STATEMACHINE board_{8};
};

TEST_F(RankingOverlayTest, OpensForEveryoneOrTheToolsUserAndResumesTheBoard) {
    struct CASE {
        uint32_t flags;
        bool allPaid;
    } const kCases[] = {{0, true}, {GENFLAG_RANKING, false}};
    for (const CASE& c : kCases) {
        for (PLAYER* p : g_Players)
            p->AddPoints(5.0f - p->GetPoints());
        g_GeneralFlag = GENFLAG_NORMAL_SPEED | c.flags;
        g_CurrentPlayer = g_Players[2];
        s_board = {0, 0, 1};
        ASSERT_EQ(board_.Enter(SCENE_BOARD_GAME), 1u);
        int frames = 0;
        for (; frames < 3000; ++frames) {
            WaitTicks(5);
            if (board_.RunFrame()) g_Screen->Present();
            if (frames > 0 && board_.current && board_.current->id == SCENE_BOARD_GAME) break;
        }
        EXPECT_LT(frames, 3000) << c.flags;
        EXPECT_EQ(s_board.entered, 1) << c.flags;
        EXPECT_EQ(s_board.resumed, 1) << c.flags;
        EXPECT_EQ(g_RankingPanel, nullptr) << c.flags;
        EXPECT_EQ(g_GeneralFlag, (uint32_t)GENFLAG_NORMAL_SPEED) << c.flags;
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            const bool paid = c.allPaid || seat == 2;
            EXPECT_FLOAT_EQ(g_Players[seat]->GetPoints(), paid ? 0.0f : 5.0f)
                << c.flags << " seat " << seat;
        }
        board_.Stop();
    }
}
} // namespace
