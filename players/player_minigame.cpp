// A mini-game played from a board square: the pick that plays each game once before any
// repeats, the game run a frame at a time over its own music, and its prizes paid into cash.
#include <cstdio>

#include "engine/app_state.h"
#include "engine/random.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "players/minigame_link.h"
#include "players/minigame_square.h"
#include "players/player.h"
#include "players/select_game_dialog.h"
#include "players/turn_states.h"
#include "players/visit_music.h"

uint32_t g_MiniGamesPlayed = 0;
uint32_t g_SelectedMiniGame = 0;
MINIGAMELINK* g_BoardMiniGame = nullptr;

namespace {
enum : uint32_t {
    VOICE_MINIGAME = 16,
    REACTION_WON = 10,
    REACTION_LOST = 11,
};

bool Played(uint32_t index) {
    return (g_MiniGamesPlayed >> index) & 1;
}

uint32_t FirstNotPlayed() {
    for (uint32_t i = 0; i < MINIGAME_KINDS; ++i)
        if (!Played(i)) return i;
    return 0;
}

void DropGame() {
    if (!g_BoardMiniGame) return;
    g_BoardMiniGame->Stop();
    delete g_BoardMiniGame;
    g_BoardMiniGame = nullptr;
}

// Each seat's prize into its player's cash; the seat with the highest prize above 0, the
// player's own when nobody won anything (the first of equals wins).
uint32_t PayPrizes(PLAYER* player) {
    uint32_t best = player->GetIndex();
    int32_t bestPrize = 0;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PLAYER* p = g_Players[seat];
        if (!p || !p->IsInGame()) continue;
        int32_t prize = g_BoardMiniGame->GetPrize(seat);
        // A seat that did not take part answers 0, or -1 from a game not ended: no money.
        if (prize <= 0) continue;
        p->AddCash((float)prize, MONEY_PRIZE);
        p->UpdateCash();
        if (prize > bestPrize) {
            best = seat;
            bestPrize = prize;
        }
    }
    // The board's cash display shows the last player updated: the one whose turn it is.
    player->UpdateCash();
    return best;
}

void StartGame(PLAYER* player) {
    PlayVisitMusic(MUSIC_MINI_GAME);
    PickBoardMiniGame();
    AskForMiniGame();
    PlayVoice(player->GetCharacterId(), 0, VOICE_MINIGAME);
    DropGame();
    g_BoardMiniGame = g_MakeMiniGame ? g_MakeMiniGame(g_SelectedMiniGame) : nullptr;
    if (!g_BoardMiniGame) {
        fprintf(stderr, "Mini-game %u cannot be made; the square is skipped\n", g_SelectedMiniGame);
        return;
    }
    g_BoardMiniGame->Start();
    g_BoardMiniGame->SetFinishCallback(MiniGameHudCallback, player);
    // The game reads the controllers itself.
    player->SetFlags(PF_IN_MINI_GAME);
}
} // namespace

uint32_t PickBoardMiniGame() {
    if ((g_MiniGamesPlayed & MINIGAMES_ALL_PLAYED) == MINIGAMES_ALL_PLAYED) g_MiniGamesPlayed = 0;
    uint32_t pick = (uint32_t)Random((int)MINIGAME_KINDS);
    for (uint32_t draws = 1; Played(pick); ++draws) {
        if (draws >= MINIGAME_DRAW_LIMIT) {
            fprintf(stderr, "No unplayed mini-game drawn in %u draws\n",
                    (unsigned)MINIGAME_DRAW_LIMIT);
            pick = FirstNotPlayed();
            break;
        }
        pick = (uint32_t)Random((int)MINIGAME_KINDS);
    }
    g_MiniGamesPlayed |= 1u << pick;
    g_SelectedMiniGame = pick;
    return pick;
}

uint32_t PLAYER::MiniGame(STATEMACHINE* machine) {
    if (!machine) return 1;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: StartGame(this); return 1;
    case SM_PHASE_EXIT:
        DropGame();
        ClearFlags(PF_IN_MINI_GAME);
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    machine->request = 0;
    if (g_BoardMiniGame && !g_BoardMiniGame->Run()) return 1;
    PlayBoardMusic();
    if (g_BoardMiniGame) Speak(PayPrizes(this) == GetIndex() ? REACTION_WON : REACTION_LOST, 0);
    machine->request = TURN_REQ_RETURN;
    return 1;
}
