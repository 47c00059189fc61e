// The hand-back from a later scene to the title or a menu.
#include "game/front_end_return.h"

#include "engine/scene_backdrop.h"
#include "engine/state_machine.h"
#include "game/front_end_state.h"
#include "game/menu_panel.h"

void PrepareFrontEndReturn(STATEMACHINE* machine, int toTitle) {
    FadeBackToMenuBackdrop();
    if (toTitle)
        g_MenuBackdropRedrawn = 1;
    else
        SmSetArgWord(machine, 0, 0);
}
