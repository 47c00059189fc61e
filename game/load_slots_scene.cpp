// The load slots scene: the six save slots in two columns of three, each filled slot showing
// the saved game's four faces, its calendar date and the time its file was written; the cursor
// picks a filled slot, whose animation plays before the load scene takes over, or the back
// button, which returns to the board-game menu.
#include <cstdio>

#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/marker_wait.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/sound_effect.h"
#include "engine/state_machine.h"
#include "engine/text/text_picture.h"
#include "game/backdrop_picture.h"
#include "game/front_end_return.h"
#include "game/load_slots_layout.h"
#include "game/menu_panel.h"
#include "game/save_slot_summary.h"
#include "game/scenes.h"
#include "game/screen_pictures.h"
#include "players/game_settings.h"
#include "players/save_file.h"

namespace load_slots_scene {
enum : uint8_t {
    LOADSLOTS_BROWSE = 0,
    LOADSLOTS_PICKED = 1,
    LOADSLOTS_WAIT = 2,
};

enum : int {
    CURSOR_BACK_LEFT = 6,
    CURSOR_BACK_RIGHT = 7,
    SOUND_MOVE = 76,
    SOUND_EMPTY = 75,
    SOUND_PICK = 82,
    CYCLE_FIRST = 224,
    CYCLE_LAST = 231,
    CYCLE_DELAY = 3,
};

struct LOADSLOTS {
    PICTURE *title, *backLabel, *backLit;
    PICTURE* normal[LOAD_SLOT_COUNT]; // by cursor position
    PICTURE* lit[LOAD_SLOT_COUNT];
    ANIMSEQ* pick;
    int cycle;
    // The wait for any marker of the pick animation.
    MARKERWAIT markerWait;
    uint8_t filled; // a bit for each slot whose file exists
    uint8_t cursor;
    uint8_t step;
};

LOADSLOTS s_slots;

void Show(const void* object, int visible) {
    if (object && g_Screen) g_Screen->ShowObject(object, visible);
}

PICTURE* PutPicture(uint32_t id, int x, int y) {
    return PutScreenPicture(g_Sprite2Pack, id, x, y, -1, "load slots");
}

// A keyed copy of a slot picture, so that the scene draws into a picture of its own.
PICTURE* PutSlotCopy(uint32_t id, int x, int y) {
    PICTURE* loaded = LoadPackPicture(g_Sprite2Pack, id);
    PICTURE* p = loaded ? CreatePicture(loaded->width, loaded->height, 255) : nullptr;
    if (p) {
        p->kind = PIC_COLORKEY;
        CopyPicture(p, loaded);
        p->x = (int16_t)x;
        p->y = (int16_t)y;
        if (g_Screen) g_Screen->SetLayer(-1, p, 0);
    } else {
        fprintf(stderr, "load slots: slot picture %u cannot be loaded; it is left out\n",
                (unsigned)id);
    }
    FreePicture(loaded);
    return p;
}

void DrawFaces(PICTURE* dest, const SAVEHEADER& h) {
    int x = LOAD_SLOT_FACE_X;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const uint32_t character = h.characters[seat];
        if (character > 6) {
            fprintf(stderr, "load slots: seat %u's character %u has no face\n", (unsigned)seat,
                    (unsigned)character);
            continue;
        }
        PICTURE* face = LoadPackPicture(g_Sprite2Pack, LOAD_SLOT_FACE_PICTURE + character);
        if (!face) continue;
        BlitPictureAt(face, dest, x, LOAD_SLOT_FACE_Y);
        x += face->width;
        FreePicture(face);
    }
}

void DrawSlotContent(PICTURE* dest, const SLOTSUMMARY& file) {
    if (!dest) return;
    const bool saved = file.state == SLOT_SAVED;
    if (saved) {
        DrawFaces(dest, file.header);
        PICTURE* band = LoadPackPicture(g_Sprite2Pack, LOAD_SLOT_BAND_PICTURE);
        if (band) BlitPictureAt(band, dest, LOAD_SLOT_BAND_X, LOAD_SLOT_BAND_Y);
        FreePicture(band);
    }
    char text[LOAD_SLOT_TEXT_SIZE];
    FormatSlotText(saved ? &file.header.date : nullptr, file.hour, file.minute, text, sizeof text);
    const BLITRECT box = {0, 0, LOAD_SLOT_TEXT_X, LOAD_SLOT_TEXT_Y, dest->width, dest->height};
    DrawTextBox(dest, text, &box, LOAD_SLOT_TEXT_COLOUR, 0);
    UpdatePictureBackup(dest);
}

void FillSlots(LOADSLOTS* s) {
    for (uint32_t slot = 0; slot < LOAD_SLOT_COUNT; ++slot) {
        SLOTSUMMARY file;
        ReadSlotSummary(slot, &file);
        if (file.state == SLOT_EMPTY) continue;
        // A file of another version is a used slot: its time is all that is shown.
        if (file.state == SLOT_OTHER_VERSION) {
            char name[SAVE_SLOT_NAME_SIZE];
            SaveSlotFileName(slot, name, sizeof name);
            fprintf(stderr, "load slots: %s holds no header of this version; its time is shown\n",
                    name);
        }
        s->filled |= (uint8_t)(1u << slot);
        const int c = kLoadSlots[slot].cursor;
        DrawSlotContent(s->normal[c], file);
        DrawSlotContent(s->lit[c], file);
    }
}

void SetUp(LOADSLOTS* s) {
    *s = LOADSLOTS();
    s->cycle = -1;
    MemFree(ShowBackdropPicture(LOAD_SLOTS_BACKDROP));
    s->title = PutPicture(LOAD_SLOTS_TITLE, 200, 4);
    s->backLabel = PutPicture(LOAD_SLOTS_BACK_LABEL, 457, 434);
    s->backLit = PutPicture(LOAD_SLOTS_BACK_LIT, 422, 427);
    for (int lit = 0; lit < 2; ++lit)
        for (int c = 0; c < (int)LOAD_SLOT_COUNT; ++c) {
            const LOADSLOT& slot = kLoadSlots[SlotOfCursor(c)];
            (lit ? s->lit : s->normal)[c] =
                PutSlotCopy(lit ? slot.litPicture : slot.picture, slot.x, slot.y);
        }
    for (int c = 0; c < (int)LOAD_SLOT_COUNT; ++c)
        Show(s->lit[c], c == 0);
    Show(s->backLit, 0);
    FillSlots(s);
    s->step = LOADSLOTS_BROWSE;
    s->cursor = 0;
    s->cycle = PalAddCycle(CYCLE_FIRST, CYCLE_LAST, CYCLE_DELAY);
    if (s->cycle >= 0) PalStartCycle(s->cycle);
    PalFadeIn();
}

void FreeAll(LOADSLOTS* s) {
    DropScreenPicture(&s->title);
    DropScreenPicture(&s->backLabel);
    DropScreenPicture(&s->backLit);
    for (int c = 0; c < (int)LOAD_SLOT_COUNT; ++c) {
        DropScreenPicture(&s->normal[c]);
        DropScreenPicture(&s->lit[c]);
    }
    if (s->pick) {
        if (g_Screen) g_Screen->RemoveObject(SpriteLayerObject(s->pick));
        delete s->pick;
        s->pick = nullptr;
    }
    if (s->cycle >= 0) PalRemoveCycle(s->cycle);
    s->cycle = -1;
}

void ShowCursorHighlight(LOADSLOTS* s, int visible) {
    if (s->cursor >= CURSOR_BACK_LEFT)
        Show(s->backLit, visible);
    else
        Show(s->lit[s->cursor], visible);
}

void Browse(LOADSLOTS* s, STATEMACHINE* machine) {
    uint32_t buttons = 0, directions = 0;
    if (g_AnyController) {
        g_AnyController->Poll();
        g_AnyController->GetButtonsEx(&buttons);
        g_AnyController->GetDirectionsEx(&directions);
    }
    // From the back button only up acts; on a slot each direction moves the cursor that the
    // one before it left.
    if (s->cursor >= CURSOR_BACK_LEFT) directions &= PAD_UP;
    for (uint32_t bit :
         {(uint32_t)PAD_UP, (uint32_t)PAD_DOWN, (uint32_t)PAD_LEFT, (uint32_t)PAD_RIGHT}) {
        if (!(directions & bit)) continue;
        const int next = MoveSlotCursor(s->cursor, bit);
        if (next == s->cursor) continue;
        PlaySoundEffect(SOUND_MOVE);
        ShowCursorHighlight(s, 0);
        s->cursor = (uint8_t)next;
    }
    ShowCursorHighlight(s, 1);
    if (!(buttons & PAD_BUTTON1)) return;
    if (s->cursor >= CURSOR_BACK_LEFT) {
        PlaySoundEffect(SOUND_PICK);
        PrepareFrontEndReturn(machine, 0);
        machine->nextId = SCENE_BOARD_MENU;
        machine->request = SM_REQ_CHANGE | SM_REQ_RETURN;
        return;
    }
    if (s->filled & (1u << SlotOfCursor(s->cursor))) {
        PlaySoundEffect(SOUND_PICK);
        s->step = LOADSLOTS_PICKED;
    } else {
        PlaySoundEffect(SOUND_EMPTY);
    }
}

void Pick(LOADSLOTS* s) {
    const uint32_t slot = (uint32_t)SlotOfCursor(s->cursor);
    g_GeneralData = slot;
    const LOADSLOT& at = kLoadSlots[slot];
    s->pick = new ANIMSEQ(g_InterfacePack, g_Sprite1Pack, (int)at.animation, nullptr, 0);
    s->pick->SetMode(ANIM_MODE_HOLD);
    s->pick->SetPosition(at.animationX, at.animationY);
    if (g_Screen) g_Screen->SetLayer(-1, SpriteLayerObject(s->pick), MENU_SPRITE_LAYER_FLAGS);
    s->markerWait.Restart();
    s->step = LOADSLOTS_WAIT;
}

void Wait(LOADSLOTS* s, STATEMACHINE* machine) {
    // An animation without a marker is waited for as long as any marker wait may.
    if (!s->markerWait.Over(s->pick, 0)) return;
    machine->nextId = SCENE_LOAD_GAME;
    machine->request = SM_REQ_CHANGE;
}
} // namespace load_slots_scene

uint32_t SceneLoadSlots(STATEMACHINE*, STATEMACHINE* machine) {
    load_slots_scene::LOADSLOTS* s = &load_slots_scene::s_slots;
    switch (MachinePhase(machine)) {
    // A refused load comes back here after the exit freed everything: the scene is set up
    // again as on entry, so the screen never stays dead.
    case SM_PHASE_ENTER:
    case SM_PHASE_RESUME: load_slots_scene::SetUp(s); break;
    case SM_PHASE_EXIT: load_slots_scene::FreeAll(s); break;
    case SM_PHASE_UPDATE:
        machine->request = 0;
        if (s->step == load_slots_scene::LOADSLOTS_BROWSE)
            load_slots_scene::Browse(s, machine);
        else if (s->step == load_slots_scene::LOADSLOTS_PICKED)
            load_slots_scene::Pick(s);
        else
            load_slots_scene::Wait(s, machine);
        break;
    default: break;
    }
    return 1;
}
