// The best record scene: the challenge's best score as a full screen of its character in its
// seat's colours, and the next nine as rows that slide in from the right three at a time, rest,
// and slide out to the left, round and round; button 1 twice goes back to the title.
#include <cstdio>

#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/glyph_text.h"
#include "engine/marker_wait.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/record_looks.h"
#include "engine/reg_record.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/sound_effect.h"
#include "engine/state_machine.h"
#include "game/backdrop_picture.h"
#include "game/best_record_scene.h"
#include "game/front_end_return.h"
#include "game/menu_panel.h"
#include "game/scenes.h"
#include "game/slot_objects.h"

namespace best_record_scene {
enum : int {
    EXIT_PROMPT_ANIM = 30,
    EXIT_BUTTON_ANIM = 31,
    LETTER_GLYPH = 384, // + the letter's byte, in "fonts.dat"
    EXIT_X = 270,
    EXIT_Y = 363,
    PROMPT_DELAY = 10,
    HOLD_DELAY = 1000,
    ROW_REST_X = 2,
    ROW_STEP = 20,
    ROW_OUT_FOLLOW_X = -98,
    ROW_OUT_END_X = -638,
    GROUP_FRAMES = 90, // the counter's frames for one group
    REST_FIRST = 2,    // counter values of a group's rest (2..88 in group 1)
    REST_LAST = 88,
    SOUND_SLIDE_IN = 88,
    SOUND_ROW_LANDS = 96,
    SOUND_PRESS = 82,
    CYCLE_FIRST = 224,
    CYCLE_LAST = 231,
    CYCLE_DELAY = 3,
};

const int kRowStartX[3] = {642, 742, 842};

struct BESTRECORD {
    REGRECORD record;
    int cycle;
    SLOTPICTURE top, panel, title, corner, letters[3], rank, frame, portrait;
    PICTURE* rows[3];
    SLOTANIMATION exitButton, exitPrompt;
    int counter;
    uint8_t armed, leaving;
    MARKERWAIT markerWait; // for the exit button's end once leaving
};

BESTRECORD s_best;

const char kWho[] = "best records"; // names the scene in its lines

void Place(SLOTPICTURE* s, RESPACK* bank, int32_t id, int x, int y) {
    *s = EmptySlotPicture();
    if (id == RECORD_LOOK_NONE) return;
    PutSlotPicture(s, bank, id);
    MoveSlotPicture(s, x, y);
}

// The PCX backdrop of entry 0 under the palette of the best-record picture.
void ShowBackdrop(int32_t backdrop) {
    MemFree(ShowBackdropPicture(RECORD_PALETTE_SOURCE));
    if (!g_Backdrop1) return;
    ClearPicture(g_Backdrop1);
    if (backdrop != RECORD_LOOK_NONE)
        MemFree(LoadPcxPack(g_BitmapsPack, backdrop, g_Backdrop1, 0, 0, 0));
}

void CreateEntryZero(BESTRECORD* b) {
    const SCOREENTRY& best = b->record.topTen[0];
    ShowBackdrop(RecordBackdrop(best.character, best.seat));
    Place(&b->top, g_Sprite2Pack, RECORD_TOP_PICTURE, BEST_TOP_X, BEST_TOP_Y);
    Place(&b->panel, g_Sprite2Pack, RECORD_LETTER_BOX, BEST_PANEL_X, BEST_PANEL_Y);
    Place(&b->title, g_Sprite2Pack, RecordTitle(best.score, 1), BEST_TITLE_X, BEST_TITLE_Y);
    Place(&b->corner, g_Sprite2Pack, RECORD_CORNER_PICTURE, BEST_CORNER_X, BEST_CORNER_Y);
    GLYPHPEN pen = {LETTER_GLYPH, BEST_NAME_X, BEST_NAME_Y};
    for (int i = 0; i < 3; ++i) {
        b->letters[i] = EmptySlotPicture();
        PutSlotGlyph(&b->letters[i], &pen, best.name[i]);
    }
    Place(&b->rank, g_Sprite2Pack, RecordRank(0), BEST_RANK_X, BEST_RANK_Y);
    Place(&b->frame, g_Sprite2Pack, RECORD_PORTRAIT_FRAME, BEST_FRAME_X, BEST_FRAME_Y);
    b->portrait = EmptySlotPicture();
    const int32_t portrait = RecordPortrait(best.character, best.seat);
    if (portrait != RECORD_LOOK_NONE) {
        PutSlotPcx(&b->portrait, g_BitmapsPack, portrait);
        MoveSlotPicture(&b->portrait, BEST_PORTRAIT_X, BEST_PORTRAIT_Y);
    }
    b->exitButton = b->exitPrompt = EmptySlotAnimation();
    PutSlotAnimation(&b->exitButton, g_InterfacePack, EXIT_BUTTON_ANIM, ANIM_FLAG_KEEP,
                     ANIM_MODE_HOLD);
    MoveSlotAnimation(&b->exitButton, EXIT_X, EXIT_Y);
    if (b->exitButton.animation) {
        b->exitButton.animation->Advance();
        b->exitButton.animation->SetDelay(HOLD_DELAY);
    }
    if (g_Backdrop1) {
        DrawGlyphNumber(g_Backdrop1, (int32_t)best.score, RECORD_SCORE_GLYPHS,
                        BEST_PANEL_X + RECORD_SCORE_DX, BEST_PANEL_Y + RECORD_SCORE_DY, kWho);
        UpdatePictureBackup(g_Backdrop1);
    }
}

void Enter(BESTRECORD* b) {
    LoadRegRecord(&b->record);
    b->cycle = PalAddCycle(CYCLE_FIRST, CYCLE_LAST, CYCLE_DELAY);
    if (b->cycle >= 0) PalStartCycle(b->cycle);
    CreateEntryZero(b);
    PresentAndFadeIn();
    b->counter = 0;
    b->armed = b->leaving = 0;
    b->markerWait.Restart();
    for (PICTURE*& row : b->rows)
        row = nullptr;
}

// Row `rank` (1..9): a copy of its seat's row picture with the entry's parts drawn in.
PICTURE* BuildRow(const BESTRECORD* b, uint32_t rank, int x, int y) {
    const SCOREENTRY& e = b->record.topTen[rank];
    const int32_t rowPicture = RecordRow(e.seat);
    // A row of no known seat keeps the size of seat 0's row and leaves its picture out.
    int32_t shape = rowPicture == RECORD_LOOK_NONE ? RECORD_ROW_PICTURE : rowPicture;
    PICTURE* base = LoadPackPicture(g_Sprite2Pack, (uint32_t)shape);
    PICTURE* row = base ? CreatePictureLike(base, 255) : nullptr;
    if (!row) {
        FreePicture(base);
        fprintf(stderr, "%s: row %u cannot be made\n", kWho, (unsigned)rank);
        return nullptr;
    }
    row->kind = PIC_COLORKEY;
    if (rowPicture != RECORD_LOOK_NONE) CopyPicture(row, base);
    FreePicture(base);
    const int32_t parts[3][3] = {{RecordRank(rank), 559, 5},
                                 {RecordFace(e.character), 17, 14},
                                 {RecordTitle(e.score, 0), 268, 25}};
    for (const auto& part : parts) {
        if (part[0] == RECORD_LOOK_NONE) continue;
        PICTURE* p = LoadPackPicture(g_Sprite2Pack, (uint32_t)part[0]);
        if (p) BlitPictureAt(p, row, part[1], part[2]);
        FreePicture(p);
    }
    DrawGlyphCodes(row, e.name, 3, LETTER_GLYPH, BEST_ROW_NAME_X, BEST_ROW_NAME_Y, kWho);
    DrawGlyphNumber(row, (int32_t)e.score, RECORD_SCORE_GLYPHS, BEST_ROW_SCORE_X, BEST_ROW_SCORE_Y,
                    kWho);
    UpdatePictureBackup(row);
    row->x = (int16_t)x;
    row->y = (int16_t)y;
    if (g_Screen) g_Screen->SetLayer(-1, row, 0);
    return row;
}

void BuildGroup(BESTRECORD* b, int group) {
    for (int i = 0; i < 3; ++i)
        b->rows[i] = BuildRow(b, (uint32_t)(3 * group + i + 1), kRowStartX[i], BEST_ROW_Y[i]);
}

void FreeRows(BESTRECORD* b) {
    for (PICTURE*& row : b->rows) {
        if (row && g_Screen) g_Screen->RemoveObject(row);
        FreePicture(row);
        row = nullptr;
    }
}

// A row that could not be made counts as where the slide takes it.
int RowX(const PICTURE* row, int missing) {
    return row ? row->x : missing;
}

void MoveRow(PICTURE* row) {
    if (row) row->x = (int16_t)(row->x - ROW_STEP);
}

// One frame of the slide in; true once the third row rests.
bool SlideIn(BESTRECORD* b) {
    if (RowX(b->rows[0], ROW_REST_X) == kRowStartX[0]) PlaySoundEffect(SOUND_SLIDE_IN);
    for (int i = 0; i < 2; ++i)
        if (RowX(b->rows[i], ROW_REST_X) != ROW_REST_X) MoveRow(b->rows[i]);
    if (RowX(b->rows[2], ROW_REST_X) == ROW_REST_X) return true;
    MoveRow(b->rows[2]);
    for (PICTURE* row : b->rows)
        if (RowX(row, ROW_REST_X) == ROW_REST_X + ROW_STEP) PlaySoundEffect(SOUND_ROW_LANDS);
    return false;
}

// One frame of the slide out; true once the rows have gone and are freed.
bool SlideOut(BESTRECORD* b) {
    MoveRow(b->rows[0]);
    if (RowX(b->rows[0], ROW_OUT_END_X) < ROW_OUT_FOLLOW_X) MoveRow(b->rows[1]);
    if (RowX(b->rows[1], ROW_OUT_END_X) < ROW_OUT_FOLLOW_X) MoveRow(b->rows[2]);
    if (RowX(b->rows[2], ROW_OUT_END_X) > ROW_OUT_END_X) return false;
    FreeRows(b);
    return true;
}

// The counter's table: a group is built, slides in, rests 87 frames, slides out; then the next.
void StepRows(BESTRECORD* b) {
    int group = b->counter / GROUP_FRAMES, phase = b->counter % GROUP_FRAMES;
    if (phase == 0) {
        BuildGroup(b, group);
        ++b->counter;
    } else if (phase == 1) {
        if (SlideIn(b)) ++b->counter;
    } else if (phase >= REST_FIRST && phase <= REST_LAST) {
        ++b->counter;
    } else if (SlideOut(b)) {
        b->counter = group == 2 ? 0 : b->counter + 1;
    }
}

void Update(STATEMACHINE* machine, BESTRECORD* b) {
    machine->request = 0;
    ANIMSEQ* button = b->exitButton.animation;
    if (b->leaving) {
        if (button && !b->markerWait.Over(button)) return;
        PrepareFrontEndReturn(machine, 1);
        machine->nextId = SCENE_TITLE;
        machine->request = SM_REQ_CHANGE | SM_REQ_RETURN;
        return;
    }
    StepRows(b);
    uint32_t newButtons = 0;
    if (g_AnyController) {
        g_AnyController->Poll();
        g_AnyController->GetButtonsEx(&newButtons);
    }
    if (!b->armed && button) button->SetDelay(HOLD_DELAY);
    if (!(newButtons & PAD_BUTTON1)) return;
    PlaySoundEffect(SOUND_PRESS);
    if (!b->armed) {
        if (button) button->SetDelay(0);
        PutSlotAnimation(&b->exitPrompt, g_InterfacePack, EXIT_PROMPT_ANIM, ANIM_FLAG_KEEP,
                         ANIM_MODE_LOOP);
        MoveSlotAnimation(&b->exitPrompt, EXIT_X, EXIT_Y);
        if (b->exitPrompt.animation) b->exitPrompt.animation->SetDelay(PROMPT_DELAY);
        b->armed = 1;
        return;
    }
    b->leaving = 1;
    ShowSlotAnimation(&b->exitPrompt, 0);
    if (button) {
        button->SetDirection(0);
        button->TakeMarker();
    }
}

void Exit(BESTRECORD* b) {
    if (b->cycle >= 0) PalRemoveCycle(b->cycle);
    b->cycle = -1;
    for (SLOTPICTURE* s : {&b->top, &b->panel, &b->title, &b->corner, &b->letters[0],
                           &b->letters[1], &b->letters[2], &b->rank, &b->frame, &b->portrait})
        DropSlotPicture(s);
    FreeRows(b);
    DropSlotAnimation(&b->exitButton);
    DropSlotAnimation(&b->exitPrompt);
}
} // namespace best_record_scene

uint32_t SceneBestRecord(STATEMACHINE*, STATEMACHINE* machine) {
    best_record_scene::BESTRECORD* b = &best_record_scene::s_best;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: best_record_scene::Enter(b); break;
    case SM_PHASE_UPDATE: best_record_scene::Update(machine, b); break;
    case SM_PHASE_EXIT: best_record_scene::Exit(b); break;
    default: break;
    }
    return 1;
}
