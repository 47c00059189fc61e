// The turn's event state: runs the event scene a frame at a time, applies the drawn event to the
// player and tells the walk through argument word 0 whether it goes on.
#include "board/board_map.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "players/turn_states.h"
#include "rules/event_obj.h"
#include "rules/event_scene.h"

// Set once the mini-game event has handed over, so that the state only returns after it.
uint32_t g_EventSceneDone = 0;

namespace {
// The scene is shown and its event not yet handed over.
bool s_SceneShown = false;

// A turn stopped in the middle of the show still gets its board back, and the event drawn but
// never applied is dropped.
void DeleteScene() {
    if (g_EventScene && s_SceneShown) {
        g_EventScene->End();
        delete g_EventScene->GetEvent();
    }
    s_SceneShown = false;
    delete g_EventScene;
    g_EventScene = nullptr;
}

void ApplyDrawnEvent(PLAYER* player, STATEMACHINE* machine, EVENTOBJ* event) {
    SmSetArgWord(machine, 0, event->GetWalkOn());
    event->BeforeApply(player);
    event->Apply(player);
    player->RefreshSprite();
    player->RefreshStatus();
    player->ShowEffectIcons(1);
    if (g_Map) g_Map->RedrawTerrain(1);
    if (event->IsKind(EVENT_MINIGAME)) {
        delete event;
        g_EventSceneDone = 1;
        TurnChangeTo(machine, TURN_MINI_GAME);
        return;
    }
    // A lasting event that a player took now belongs to that player's list.
    if (event->GetDuration() == 0 || !event->GetTarget()) delete event;
    machine->request = TURN_REQ_RETURN;
}
} // namespace

uint32_t PLAYER::Event(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        g_EventSceneDone = 0;
        SmSetArgWord(machine, 0, 1);
        DeleteScene();
        g_EventScene = new EVENTSCENE();
        g_EventScene->Begin(this);
        s_SceneShown = true;
        return 1;
    case SM_PHASE_EXIT: DeleteScene(); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    machine->request = 0;
    if (g_EventSceneDone || !g_EventScene) {
        machine->request = TURN_REQ_RETURN;
        return 1;
    }
    if (!g_EventScene->Run()) return 1;
    g_EventScene->End();
    s_SceneShown = false;
    EVENTOBJ* event = g_EventScene->GetEvent();
    SmSetArgWord(machine, 0, 1);
    if (event)
        ApplyDrawnEvent(this, machine, event);
    else
        machine->request = TURN_REQ_RETURN;
    return 1;
}
