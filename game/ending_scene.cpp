// The ending after a human player's win: one full-screen animation draws in and holds; button 1
// leaves for the title once it has ended.
#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/marker_wait.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "game/menu_panel.h"
#include "game/scenes.h"

namespace {
enum : int {
    ENDING_PALETTE_PICTURE = 172, // of g_BitmapsPack: only its palette is used
    ENDING_ANIMATION = 66,        // of g_InterfacePack
    ENDING_START_DELAY = 35,      // frames before the animation starts
};

struct ENDINGSTATE {
    ANIMSEQ* animation;
    int delayed;     // frames of the start delay passed
    MARKERWAIT wait; // for the end marker, from the animation's start
};

ENDINGSTATE s_ending;

void EnterEnding() {
    ClearPicture(g_Backdrop1);
    ClearPicture(g_Backdrop0);
    uint8_t* palette =
        g_Backdrop1 ? LoadPcxPack(g_BitmapsPack, ENDING_PALETTE_PICTURE, g_Backdrop1, 0, 0, 0)
                    : nullptr;
    ClearPicture(g_Backdrop1);
    if (palette) PalSetPalette((const PALETTE*)palette);
    MemFree(palette);
    delete s_ending.animation;
    s_ending = {};
    ANIMSEQ* a =
        new ANIMSEQ(g_InterfacePack, g_Sprite1Pack, ENDING_ANIMATION, nullptr, ANIM_FLAG_KEEP);
    a->SetPosition(0, 0);
    a->SetMode(ANIM_MODE_HOLD);
    a->SetDelay(ENDING_START_DELAY);
    if (g_Screen) g_Screen->SetLayer(-1, SpriteLayerObject(a), MENU_SPRITE_LAYER_FLAGS);
    s_ending.animation = a;
    PalFadeIn();
}

// Whether the animation raised its end marker this frame, or its wait ran out, so that an
// animation without its marker never holds the scene for good.
bool EndingOver(ANIMSEQ* a) {
    const bool over = s_ending.wait.Over(a, ANIM_MARKER_END);
    // The wait counts from the frame the animation starts on.
    if (s_ending.delayed < ENDING_START_DELAY) {
        ++s_ending.delayed;
        s_ending.wait.Restart();
    }
    return over;
}

void UpdateEnding(STATEMACHINE* machine) {
    uint32_t pressed = 0;
    if (g_AnyController) {
        g_AnyController->Poll();
        g_AnyController->GetButtonsEx(&pressed);
    }
    // A held last frame raises the end marker on every step, so the first press after the
    // end is taken.
    if (EndingOver(s_ending.animation) && (pressed & PAD_BUTTON1)) {
        machine->request = SM_REQ_CHANGE;
        machine->nextId = SCENE_TITLE;
    }
}

void ExitEnding() {
    if (!s_ending.animation) return;
    if (g_Screen) g_Screen->RemoveObject(SpriteLayerObject(s_ending.animation));
    delete s_ending.animation;
    s_ending.animation = nullptr;
}
} // namespace

uint32_t SceneEnding(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: EnterEnding(); break;
    case SM_PHASE_UPDATE:
        machine->request = 0;
        UpdateEnding(machine);
        break;
    case SM_PHASE_EXIT: ExitEnding(); break;
    default: break;
    }
    return 1;
}
