// The soak harness's scenes: the players and the board of each game, and the front end's
// buttons pressed.
#include "tests/soak/soak_scenes.h"

#include <cstdio>
#include <string>

#include "app/scene_table.h"
#include "engine/game_counts.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/seat_controllers.h"
#include "engine/state_machine.h"
#include "game/game_board_setup.h"
#include "game/map_choice.h"
#include "game/winner_scene.h"
#include "platform/keys.h"
#include "players/game_choices.h"
#include "players/lead_controller.h"
#include "players/player.h"
#include "tests/soak/soak_reload.h"
#include "tests/soak/soak_run.h"
#include "tests/support/script_pad.h"

namespace {
enum : uint32_t {
    PRESS_EVERY = 40,
    POOR_CASH_SHARE = 5,
    GAME_FRAME_LIMIT = 3000000, // past the frames of any year at normal speed
};

void ChangeTo(STATEMACHINE* machine, uint32_t id) {
    machine->nextId = id;
    machine->request = SM_REQ_CHANGE;
}

// The poor variant: a fifth of the cash and no deposit, so that debts come early.
void MakePoor(PLAYER* p) {
    MONEYREC money;
    p->GetMoney(&money);
    money.cash /= (float)POOR_CASH_SHARE;
    money.deposit = 0;
    p->SetMoney(&money);
}

// Four computer players of random characters; in the human variant one seat is a person's,
// handed to the computer as F11 does.
void BuildPlayers() {
    while (NODEOBJ* p = g_TurnOrder.First())
        g_TurnOrder.Remove(p);
    g_TurnOrder.Init();
    const uint32_t variant = g_SoakRun.options.variant;
    const uint32_t humanSeat = variant == SOAK_HUMAN ? (uint32_t)Random(SEAT_COUNT) : SEAT_COUNT;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        delete g_Players[seat];
        // Any character: duplicates allowed, the locked one too.
        const uint32_t character = (uint32_t)Random(CHARACTER_COUNT);
        const bool human = seat == humanSeat;
        PLAYER* p = CreatePlayer(character, human ? CONTROL_HUMAN : CONTROL_COMPUTER, seat);
        g_Players[seat] = p;
        p->SetController(g_SlotControllers[seat]);
        if (human) p->SetControlType(CONTROL_COMPUTER);
        if (variant == SOAK_POOR) MakePoor(p);
        g_TurnOrder.AddTail(p);
    }
    g_ComputerPlayerCount = humanSeat < SEAT_COUNT ? SEAT_COUNT - 1 : SEAT_COUNT;
    g_CurrentSeat = 0;
    g_LeadController = g_SlotControllers[humanSeat < SEAT_COUNT ? humanSeat : 0];
}

uint32_t SoakPlayerSelect(STATEMACHINE*, STATEMACHINE* machine) {
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    BuildPlayers();
    ChangeTo(machine, SCENE_MAP_SELECT);
    return 1;
}

// A random sample map for one year; scene 250 is entered as map select leaves it.
uint32_t SoakMapSelect(STATEMACHINE*, STATEMACHINE* machine) {
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    MAPLIST maps{};
    FindMapFiles(&maps, MapFileBuilds);
    if (!maps.count) SoakFail("start", "no sample map opens");
    g_MapNumber = maps.numbers[Random((int)maps.count)];
    g_GameLength = 1;
    if (!SetUpGameBoard(g_MapNumber)) SoakFail("start", "the chosen map does not open");
    ChangeTo(machine, SCENE_GAME_START);
    return 1;
}

STATEHANDLER s_LoadGame = nullptr;

// The program's load scene, and the reload check at once after its entry has loaded the game.
uint32_t SoakLoadGame(STATEMACHINE* parent, STATEMACHINE* machine) {
    const uint32_t result = s_LoadGame(parent, machine);
    if (MachinePhase(machine) == SM_PHASE_ENTER) g_SoakReload.AfterLoad();
    return result;
}

// Button 1 of seat 0's keys, down for two frames, every PRESS_EVERY frames of a waiting scene.
void PressButtonNow(uint32_t frame) {
    static const PLATKEY* key = PlatFindKey("Delete");
    if (frame % PRESS_EVERY == 0) PlatFeedKey(key, 1);
    if (frame % PRESS_EVERY == 2) PlatFeedKey(key, 0);
}

// The winner's own controller while the winner scene runs: button 1 every PRESS_EVERY frames
// through the show, and to the print offer Right and then button 1, so that the answer is no.
SCRIPTPAD s_winnerPad;
CONTROLLER* s_winnersOwn = nullptr; // the seat's controller, given back when the scene ends

// The name is Return at once; the print offer is answered no.
void PlayTheWinner(uint32_t frame) {
    const uint32_t seat = g_WinnerEntry.seat;
    if (seat >= SEAT_COUNT) return;
    if (g_SlotControllers[seat] != &s_winnerPad) {
        s_winnersOwn = g_SlotControllers[seat];
        g_SlotControllers[seat] = &s_winnerPad;
    }
    const int step = WinnerSceneStep();
    if (step == 11) {
        static const PLATKEY* enter = PlatFindKey("Return");
        if (frame % 10 == 0) PlatFeedKey(enter, 1);
        if (frame % 10 == 2) PlatFeedKey(enter, 0);
    }
    const uint32_t n = frame % (step == 13 ? 8u : (uint32_t)PRESS_EVERY);
    const bool press = step == 13 ? n == 4 || n == 5 : n < 2;
    s_winnerPad.Set(step == 13 && n < 2 ? (uint32_t)PAD_RIGHT : 0u,
                    press ? (uint32_t)PAD_BUTTON1 : 0u);
}

void GiveTheWinnersControllerBack() {
    for (CONTROLLER*& c : g_SlotControllers)
        if (c == &s_winnerPad) c = s_winnersOwn;
    s_winnersOwn = nullptr;
}
} // namespace

void RegisterSoakScenes(STATEMACHINE* machine) {
    g_SoakRun.scenes = machine;
    const SCENEENTRY* table = SceneTable();
    for (uint32_t i = 0; i < SCENE_COUNT; ++i) {
        STATEHANDLER handler = table[i].handler;
        if (table[i].id == SCENE_PLAYER_SELECT) handler = SoakPlayerSelect;
        if (table[i].id == SCENE_MAP_SELECT) handler = SoakMapSelect;
        if (table[i].id == SCENE_LOAD_GAME) {
            s_LoadGame = handler;
            handler = SoakLoadGame;
        }
        machine->AddState(handler, table[i].id, table[i].parentId);
    }
}

void SoakPresentObserver() {
    static uint32_t frame = 0, lastScene = 0, all = 0;
    if (++all > GAME_FRAME_LIMIT)
        SoakFail("game end", "the game has not come back to the title in " +
                                 std::to_string(GAME_FRAME_LIMIT) + " frames");
    const uint32_t scene = SoakCurrentScene();
    if (scene != lastScene) {
        if (scene == SCENE_WINNER || scene == SCENE_GAME_OVER) g_SoakRun.endScene = scene;
        if (lastScene == SCENE_WINNER) GiveTheWinnersControllerBack();
        lastScene = scene;
        frame = 0;
    }
    ++frame;
    switch (scene) {
    case SCENE_TITLE:
        if (g_SoakRun.gamesEntered) {
            if (frame == 2) SoakQuit();
            return;
        }
        [[fallthrough]];
    case SCENE_BOARD_MENU:
    case SCENE_ENDING:
    case SCENE_GAME_OVER: PressButtonNow(frame); break;
    case SCENE_WINNER: PlayTheWinner(frame); break;
    default: break;
    }
}
