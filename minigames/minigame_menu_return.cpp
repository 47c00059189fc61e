// The hand-back from the challenge's scenes to the mini-game menu.
#include "minigames/minigame_menu_return.h"

#include "engine/scene_backdrop.h"
#include "engine/state_machine.h"

void ReturnToMiniGameMenu(STATEMACHINE* machine) {
    FadeBackToMenuBackdrop();
    SmSetArgWord(machine, 0, 0);
    machine->request = SM_REQ_CHANGE | SM_REQ_RETURN | SM_REQ_PARENT;
}
