// The board-game play scene: the HUD and the board built on entry, one frame of the current
// player's turn with the game's keys, the requests other parts leave in g_GeneralFlag, the
// hand-over along the turn order and the round end, and the game taken down at the exit.
#include <cstdio>

#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/cd_music.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "game/board_game_hud.h"
#include "game/board_game_keys.h"
#include "game/board_palette_cycles.h"
#include "game/game_teardown.h"
#include "game/play_scene_observer.h"
#include "game/round_end.h"
#include "game/save_game.h"
#include "game/scenes.h"
#include "game/system_panel.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "players/system_menu_link.h"
#include "players/turn_menu.h"
#include "players/visit_music.h"

namespace {
enum : uint32_t {
    MUSIC_FADE_TICKS = 13,
    INHERITED_CYCLE = 0, // the slot an earlier screen may have left running
};

// Set when the scene was entered without a game to play: it leads to the title at once.
uint32_t s_noGame = 0;

void UpdateBoard() {
    if (g_Map) g_Map->Update(0);
}

void ShowBoardInTheDark() {
    PalFadeOut();
    PalWaitFade();
    PalRemoveCycle(INHERITED_CYCLE);
    g_Map->ApplyPalette();
    for (PLAYER* p : g_Players)
        if (p && p->IsInGame()) p->CreateWalker();
}

void EnterBoardGame() {
    s_noGame = !g_Map || !g_CurrentPlayer;
    if (s_noGame) {
        fprintf(stderr, "board game: entered without a board or a current player\n");
        return;
    }
    g_MakeSystemPanel = MakeSystemPanel;
    PlayBoardMusic();
    BuildHudPanels();
    ShowBoardInTheDark();
    BuildAmbientFlyer();
    BuildHudCounters();
    ClearPicture(g_Backdrop1);
    StartBoardPaletteCycles();
    g_CurrentPlayer->RefreshSprite();
    g_Map->RedrawTerrain(1);
    g_Map->Update(0);
    if (g_Screen) g_Screen->Present();
    PalFadeIn(); // play begins while the fade runs
    if (g_PlaySceneObserver) g_PlaySceneObserver->BeforeRoundStarts();
    g_CurrentPlayer->StartTurn();
    if (g_PlaySceneObserver) g_PlaySceneObserver->AfterEnter();
}

// The next player of the turn order still in the game starts; after the last one the round
// ends.
void HandOver(STATEMACHINE* machine) {
    PLAYER* previous = g_CurrentPlayer;
    g_CurrentPlayer->StopTurn();
    do
        g_CurrentPlayer = static_cast<PLAYER*>(g_TurnOrder.Next());
    while (g_CurrentPlayer && !g_CurrentPlayer->IsInGame());
    if (g_CurrentPlayer)
        g_CurrentPlayer->StartTurn();
    else
        RunRoundEnd(machine);
    if (g_PlaySceneObserver) g_PlaySceneObserver->AfterHandOver(previous);
}

// The system menu's quit and load; the later request stands when both are set. A load whose file
// fails its checks shows a message and is dropped. True when the scene is being left.
bool ObeyLeaveRequests(STATEMACHINE* machine, PLAYER* p) {
    bool leaving = false;
    if (g_GeneralFlag & GENFLAG_QUIT) {
        p->StopTurn();
        ChangeScene(machine, SCENE_TITLE);
        leaving = true;
    }
    if ((g_GeneralFlag & GENFLAG_LOAD) && !SavedGameLoads(g_GeneralData, nullptr)) {
        // The game goes on: the request is dropped before anything is taken down.
        g_GeneralFlag &= ~GENFLAG_LOAD;
        p->ShowMessage(0, kLoadFailedText, -1);
    }
    if (g_GeneralFlag & GENFLAG_LOAD) {
        p->StopTurn();
        ChangeScene(machine, SCENE_LOAD_GAME); // the slot is in g_GeneralData
        leaving = true;
    }
    return leaving;
}

void BoardGameFrame(STATEMACHINE* machine) {
    machine->request = 0;
    if (s_noGame) {
        ChangeScene(machine, SCENE_TITLE);
        return;
    }
    PLAYER* p = g_CurrentPlayer;
    if (!p) { // between rounds only while the statement is open, which keeps this scene waiting
        UpdateBoard();
        return;
    }
    ApplyControlKeys(p);
    p->StepTurn();
    GiveKeySequenceRewards(p);
    PollDebugViewKey();
    bool leaving = ObeyLeaveRequests(machine, p);
    if (g_GeneralFlag & GENFLAG_RANKING) {
        ChangeScene(machine, SCENE_RANKING, SM_REQ_KEEP); // the statement clears the flag
        UpdateBoard();
        return;
    }
    // A game being left hands no turn over: no next turn starts and no round end runs.
    if (leaving || !p->PollTurnOver()) {
        UpdateBoard();
        return;
    }
    HandOver(machine);
}

void ExitBoardGame() {
    FreeBoardHud(); // the flyer leaves the board first, so before the board goes
    DeleteBoardGame();
    g_MakeSystemPanel = nullptr;
    PalFadeOut();
    FadeOutCDMusic(MUSIC_FADE_TICKS);
    PalWaitFade();
    FreeBoardPaletteCycles();
    g_FramePeriod = NORMAL_FRAME_PERIOD; // whatever the speed was during play
    s_noGame = 0;
}
} // namespace

uint32_t SceneBoardGame(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: EnterBoardGame(); break;
    case SM_PHASE_UPDATE:
        BoardGameFrame(machine);
        if (g_PlaySceneObserver && !s_noGame) g_PlaySceneObserver->AfterFrame();
        break;
    case SM_PHASE_EXIT: ExitBoardGame(); break;
    case SM_PHASE_RESUME:
        // The month's statement closed: the round goes on; one a tool opened leaves the turn
        // running.
        if (!g_CurrentPlayer && !s_noGame) RunMonthResume();
        break;
    default: break;
    }
    return 1;
}
