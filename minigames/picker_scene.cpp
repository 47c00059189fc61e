// The mini-game picker: the cursor moves over the eight games with the lead controller's newly
// pressed directions, never wrapping; a confirmed game plays the confirm animation at the cursor
// and then changes to free play with the game's index in word 0.
#include "minigames/picker_scene.h"

#include <cstdio>

#include "engine/anim_seq.h"
#include "engine/cd_music.h"
#include "engine/cd_player.h"
#include "engine/controller.h"
#include "engine/marker_wait.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/scene_backdrop.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/sound_effect.h"
#include "engine/state_machine.h"
#include "minigames/minigame.h"
#include "minigames/scenes.h"
#include "players/lead_controller.h"

uint32_t g_PickerIndex = 0;
uint32_t g_PickerMask = 0xFF;
uint8_t g_PickerStep = PICKER_CHOOSE;

namespace picker_scene {
enum : uint32_t {
    SOUND_MOVE = 76,
    SOUND_CONFIRM = 82,
    SOUND_BACK = 74,
    PICKER_TRACK = 2,
};

struct PICKER {
    int32_t x, y;
    ANIMSEQ* cursor;
    ANIMSEQ* confirm;
    MARKERWAIT confirmWait; // for the confirm animation's end
};

PICKER s_picker;

ANIMSEQ* NewSprite(int animation, uint32_t mode) {
    ANIMSEQ* a = new ANIMSEQ(g_InterfacePack, g_Sprite1Pack, animation, nullptr,
                             ANIM_FLAG_LAZY | ANIM_FLAG_KEEP);
    a->SetPosition(s_picker.x, s_picker.y);
    a->SetMode(mode);
    if (g_Screen) g_Screen->SetLayer(-1, SpriteLayerObject(a), MENU_SPRITE_LAYER_FLAGS);
    return a;
}

void DropSprite(ANIMSEQ** a) {
    if (!*a) return;
    if (g_Screen) g_Screen->RemoveObject(SpriteLayerObject(*a));
    delete *a;
    *a = nullptr;
}

// Every game offered, the cursor on game 0.
void StartChoosing() {
    g_PickerMask = 0xFF;
    g_PickerIndex = 0;
    s_picker.x = PICKER_X;
    s_picker.y = PICKER_Y;
    DropSprite(&s_picker.cursor);
    s_picker.cursor = NewSprite(PICKER_CURSOR_ANIMATION, ANIM_MODE_LOOP);
    g_PickerStep = PICKER_CHOOSE;
}

void Enter() {
    DrawPickerOverlay();
    StartChoosing();
    PalFadeIn();
}

void Resume() {
    PlayCDMusic(PICKER_TRACK, CD_REPEAT_FLAG);
    // Free play's finish callback has drawn the picker screen again; no fade.
    StartChoosing();
}

void Exit() {
    DropSprite(&s_picker.cursor);
    DropSprite(&s_picker.confirm);
}

void Move(int32_t indexStep, int32_t dx, int32_t dy) {
    g_PickerIndex = (uint32_t)((int32_t)g_PickerIndex + indexStep);
    s_picker.x += dx;
    s_picker.y += dy;
    PlaySoundEffect(SOUND_MOVE);
    if (s_picker.cursor) s_picker.cursor->SetPosition(s_picker.x, s_picker.y);
}

// Every test that passes acts in the same frame: a diagonal moves both ways, and both buttons
// confirm and go back.
void Choose(STATEMACHINE* machine) {
    uint32_t directions = 0, buttons = 0;
    if (g_LeadController) {
        g_LeadController->Poll();
        g_LeadController->GetDirectionsEx(&directions);
        g_LeadController->GetButtonsEx(&buttons);
    }
    const uint32_t row = g_PickerIndex / PICKER_COLUMNS, column = g_PickerIndex % PICKER_COLUMNS;
    if ((directions & PAD_UP) && row == 1) Move(-PICKER_COLUMNS, 0, -PICKER_STEP_Y);
    if ((directions & PAD_DOWN) && row == 0) Move(PICKER_COLUMNS, 0, PICKER_STEP_Y);
    if ((directions & PAD_LEFT) && column > 0) Move(-1, -PICKER_STEP_X, 0);
    if ((directions & PAD_RIGHT) && column < PICKER_COLUMNS - 1) Move(1, PICKER_STEP_X, 0);
    if (buttons & PAD_BUTTON1) {
        PlaySoundEffect(SOUND_CONFIRM);
        if (g_PickerMask & (1u << g_PickerIndex)) g_PickerStep = PICKER_CONFIRM;
    }
    if (buttons & PAD_BUTTON2) {
        PlaySoundEffect(SOUND_BACK);
        SmSetArgWord(machine, 0, GAMEMODE_FREEPLAY);
        machine->request = SM_REQ_CHANGE | SM_REQ_RETURN;
    }
}

void StartConfirm() {
    if (g_Screen && s_picker.cursor) g_Screen->ShowObject(SpriteLayerObject(s_picker.cursor), 0);
    DropSprite(&s_picker.confirm);
    s_picker.confirm = NewSprite(PICKER_CONFIRM_ANIMATION, ANIM_MODE_HOLD);
    s_picker.confirmWait.Restart();
    g_PickerStep = PICKER_CONFIRMING;
}

// A confirm animation without its end marker never holds the picker for good.
void WaitConfirm(STATEMACHINE* machine) {
    if (!s_picker.confirmWait.Over(s_picker.confirm)) return;
    if (s_picker.confirmWait.GaveUp())
        fprintf(stderr, "The picker's confirm animation did not end; free play starts\n");
    SmSetArgWord(machine, 0, g_PickerIndex);
    machine->request = SM_REQ_CHANGE;
    machine->nextId = SCENE_MINIGAME_FREEPLAY;
}

void Update(STATEMACHINE* machine) {
    machine->request = 0;
    switch (g_PickerStep) {
    case PICKER_CHOOSE: Choose(machine); break;
    case PICKER_CONFIRM: StartConfirm(); break;
    case PICKER_CONFIRMING: WaitConfirm(machine); break;
    default: break;
    }
}
} // namespace picker_scene

void DrawPickerOverlay() {
    PICTURE* overlay = LoadPcxPicture(g_BitmapsPack, PICKER_OVERLAY_PICTURE);
    if (!overlay) {
        fprintf(stderr, "bitmaps.dat entry %d (the picker overlay) does not load\n",
                (int)PICKER_OVERLAY_PICTURE);
        return;
    }
    overlay->kind = PIC_COLORKEY;
    if (g_Backdrop1) {
        CopyPicture(g_Backdrop1, overlay);
        UpdatePictureBackup(g_Backdrop1);
    }
    FreePicture(overlay);
}

uint32_t SceneMiniGamePicker(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: picker_scene::Enter(); break;
    case SM_PHASE_UPDATE: picker_scene::Update(machine); break;
    case SM_PHASE_EXIT: picker_scene::Exit(); break;
    case SM_PHASE_RESUME: picker_scene::Resume(); break;
    default: break;
    }
    return 1;
}
