// The hand-back from a later scene to the title or a menu.
#include "game/front_end_return.h"

#include "engine/anim_seq.h"
#include "engine/palette.h"
#include "engine/state_machine.h"
#include "game/front_end_state.h"
#include "game/menu_panel.h"
#include "game/settings_backdrop.h"

void PrepareFrontEndReturn(STATEMACHINE* machine, int toTitle) {
    PalFadeOut();
    PalWaitFade();
    ShowSettingsBackdrop(MENU_BACKDROP_REDRAW, 0);
    if (g_MenuSprite) g_MenuSprite->SetDelay(0);
    if (toTitle)
        g_MenuBackdropRedrawn = 1;
    else
        SmSetArgWord(machine, 0, 0);
}
