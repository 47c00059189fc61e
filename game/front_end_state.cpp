// The front end's shared objects and the routines that let them go.
#include "game/front_end_state.h"

#include "engine/anim_seq.h"
#include "engine/button_panel.h"
#include "engine/picture.h"
#include "engine/screen.h"

ANIMSEQ* g_MenuSprite = nullptr;
PICTURE* g_MenuPicture = nullptr;
uint32_t g_MenuVoice = 0;
int32_t g_MenuPanelLayer = 0;
uint32_t g_MenuLayerPair = 0;
uint32_t g_MenuBackdropRedrawn = 0;

void DropMenuObjects() {
    if (g_Screen) {
        if (g_MenuSprite) g_Screen->RemoveObject(static_cast<NODEOBJ*>(g_MenuSprite));
        if (g_MenuPicture) g_Screen->RemoveObject(g_MenuPicture);
    }
    FreeFrontEndObjects();
}

void FreeMenuPicture() {
    FreePicture(g_MenuPicture);
    g_MenuPicture = nullptr;
}

void DeleteMenuSprite() {
    delete g_MenuSprite; // through its virtual destructor
    g_MenuSprite = nullptr;
}

void FreeFrontEndObjects() {
    FreeMenuPicture();
    DeleteMenuSprite();
}

void FreeButtonPanel() {
    delete g_ButtonPanel;
    g_ButtonPanel = nullptr;
}
