// pelmutto-data minigame: one mini-game on the sample set through the program's own start-up,
// in the window or headless, with chosen characters in the seats and the first K of them a
// person's (the default keys of their seats); the run ends when the game has closed.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/win_main.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/scene_ids.h"
#include "engine/seat_controllers.h"
#include "engine/state_machine.h"
#include "game/backdrop_picture.h"
#include "minigames/minigame_maker.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "players/player.h"
#include "players/visit_music.h"
#include "tools/cli/command_table.h"

namespace minigame_command {
enum : int { MENU_PICTURE = 54 };

struct MINIGAMEOPTIONS {
    int game = 0;
    int characters[SEAT_COUNT] = {0, 1, 2, 3};
    int people = 1;
    int fromScenes = 0;
};
MINIGAMEOPTIONS s_Options;
MINIGAME* s_Game = nullptr;

void MakePlayers() {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const bool person = (int)seat < s_Options.people;
        PLAYER* p = CreatePlayer((uint32_t)s_Options.characters[seat],
                                 person ? CONTROL_HUMAN : CONTROL_COMPUTER, seat);
        p->SetController(g_SlotControllers[seat]);
        g_Players[seat] = p;
    }
}

void DropAll() {
    delete s_Game;
    s_Game = nullptr;
    for (PLAYER*& p : g_Players) {
        delete p;
        p = nullptr;
    }
}

// The one scene: the players, the game over the picture the mini-game scenes start from, a
// frame at a time until it has closed; then the program ends.
uint32_t MiniGameScene(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        MakePlayers();
        MemFree(ShowBackdropPicture(MENU_PICTURE));
        PalFadeIn();
        PalWaitFade();
        s_Game = MakeMiniGame((uint32_t)s_Options.game, s_Options.fromScenes);
        if (s_Game) {
            // The track a board square plays its mini-games to.
            PlayVisitMusic(MUSIC_MINI_GAME);
            s_Game->Start();
        } else {
            PlatPostMessage(PLAT_WM_DESTROY, 0, 0);
        }
        return 1;
    case SM_PHASE_UPDATE: break;
    default: DropAll(); return 1;
    }
    machine->request = 0;
    if (!s_Game || !s_Game->Run()) return 1;
    s_Game->Stop();
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        printf("seat %u prize %d bonus %d\n", seat, (int)s_Game->GetPrize(seat),
               (int)s_Game->GetBonus(seat));
    delete s_Game;
    s_Game = nullptr;
    PlatPostMessage(PLAT_WM_DESTROY, 0, 0);
    return 1;
}

void RegisterMiniGameScene(STATEMACHINE* machine) {
    machine->AddState(MiniGameScene, SCENE_TITLE, 0);
}

bool ParseSeats(const std::string& text) {
    if (text.empty()) return true;
    int seat = 0;
    for (size_t at = 0; at <= text.size() && seat < SEAT_COUNT; ++seat) {
        size_t comma = text.find(',', at);
        if (comma == std::string::npos) comma = text.size();
        std::string part = text.substr(at, comma - at);
        if (part.size() != 1 || part[0] < '0' || part[0] >= '0' + CHARACTER_COUNT) return false;
        s_Options.characters[seat] = part[0] - '0';
        at = comma + 1;
    }
    return seat == SEAT_COUNT &&
           text.size() == 2 * SEAT_COUNT - 1; // one digit a seat, commas between
}

bool ParseOptions(const std::vector<std::string>& all) {
    std::string seats, people;
    std::vector<std::string> args = TakeOption(all, "--seats", &seats);
    args = TakeOption(args, "--people", &people);
    std::vector<std::string> rest;
    for (const std::string& a : args) {
        if (a == "--scenes")
            s_Options.fromScenes = 1;
        else
            rest.push_back(a);
    }
    if (rest.size() != 1 || rest[0].size() != 1 || rest[0][0] < '0' || rest[0][0] > '7')
        return false;
    s_Options.game = rest[0][0] - '0';
    if (!people.empty()) {
        if (people.size() != 1 || people[0] < '0' || people[0] > '4') return false;
        s_Options.people = people[0] - '0';
    }
    return ParseSeats(seats);
}

int Run(const std::vector<std::string>& args) {
    s_Options = MINIGAMEOPTIONS{};
    if (!ParseOptions(args)) {
        fprintf(stderr, "minigame: needs a game 0..7, --seats four characters 0..6 (C,C,C,C), "
                        "--people 0..4\n");
        return 2;
    }
    if (!PlatInit()) return 2;
    int code = WinMainWithScenes("-w", RegisterMiniGameScene);
    DropAll();
    PlatShutdown();
    return code;
}

COMMANDREGISTRAR s_Register({"minigame", "N [--seats C,C,C,C] [--people K] [--scenes]",
                             "plays mini-game N on the sample set, the first K seats (1) a "
                             "person's with their default keys, in a window or headless; "
                             "--scenes as from the mini-game scenes (results x15)",
                             Run});
} // namespace minigame_command
