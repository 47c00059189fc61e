// The front end's shared objects and the routines that let them go.
#include "game/front_end_state.h"

#include "engine/anim_seq.h"
#include "engine/button_panel.h"
#include "engine/picture.h"
#include "engine/screen.h"

uint32_t g_MenuVoice = 0;
int32_t g_MenuPanelLayer = 0;
uint32_t g_MenuBackdropRedrawn = 0;

void FreeFrontEndObjects() {
    FreeMenuPicture();
    DeleteMenuSprite();
}

void FreeButtonPanel() {
    delete g_ButtonPanel;
    g_ButtonPanel = nullptr;
}
