// The ranking overlay over the board game: the monthly statement of every player at a month's
// start, or of the current player alone when a tool asked for it; the board scene resumes when
// the statement has finished.
#include "board/ranking_panel.h"
#include "engine/cd_music.h"
#include "engine/cd_player.h"
#include "engine/state_machine.h"
#include "game/scenes.h"
#include "players/game_settings.h"
#include "players/lead_controller.h"
#include "players/player.h"
#include "players/visit_music.h"

namespace {
enum : uint32_t {
    RANKING_TRACK = 9,
};

void OpenRanking() {
    PlayCDMusic(RANKING_TRACK, CD_REPEAT_FLAG);
    delete g_RankingPanel; // one left by a scene that never closed is not kept
    g_RankingPanel = new RANKINGPANEL();
    PLAYER* owner = (g_GeneralFlag & GENFLAG_RANKING) ? g_CurrentPlayer : nullptr;
    g_RankingPanel->Open(owner, g_LeadController);
}

void CloseRanking() {
    PlayBoardMusic();
    if (!g_RankingPanel) return;
    g_RankingPanel->Close();
    delete g_RankingPanel;
    g_RankingPanel = nullptr;
}
} // namespace

uint32_t SceneRankingOverlay(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: OpenRanking(); break;
    case SM_PHASE_UPDATE:
        machine->request = 0;
        if (!g_RankingPanel || g_RankingPanel->Run()) {
            g_GeneralFlag &= ~GENFLAG_RANKING;
            machine->request = SM_REQ_CHANGE | SM_REQ_RETURN;
        }
        break;
    case SM_PHASE_EXIT: CloseRanking(); break;
    default: break;
    }
    return 1;
}
