// The challenge records scene: one seat's result screen at a time, each seat reading its own
// controller; word 0 holds the seat.
#include "minigames/challenge_records_scene.h"

#include <cstdio>
#include <initializer_list>

#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/layer_pictures.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/record_looks.h"
#include "engine/resource_globals.h"
#include "engine/scene_backdrop.h"
#include "engine/scene_ids.h"
#include "engine/seat_controllers.h"
#include "engine/state_machine.h"
#include "minigames/challenge_ranking.h"
#include "minigames/minigame_menu_return.h"
#include "minigames/scenes.h"
#include "players/game_choices.h"

// Walks the seats in order and holds a result screen for each one that has a table position.
// Machine word 0 carries the seat from update to update, and g_RecordsStep tells whether that seat
// still has to be looked at or already has its screen up. Update looks first and may read the
// button in the same frame; a press asks for the name-entry scene. Enter adds the colour cycle
// that Exit removes, and Exit also drops whatever BuildScreen put into s_screen.
uint8_t g_RecordsStep = RECORDS_STEP_LOOK;

namespace challenge_records_scene {
enum : int {
    PROMPT_ANIMATION = 28, // of "interface.dat": "Press button 1"
    TOTAL_GLYPHS = 256,    // + the digit's character, of "fonts.dat"
    TOTAL_X = 114,
    TOTAL_Y = 349,
    // An int prints as at most 11 characters, sign included, so 12 places are enough.
    MAX_DIGITS = 12,
    CYCLE_FIRST = 0xE0,
    CYCLE_LAST = 0xE7,
    CYCLE_DELAY = 3,
    LAST_SEAT = 3,
};

struct RECORDSSCREEN {
    int cycle;
    PICTURE *overlay, *title, *position, *portrait;
    PICTURE* digits[MAX_DIGITS];
    // Only the first digitCount entries of digits belong to the screen that is up.
    int digitCount;
    ANIMSEQ* prompt;
};

RECORDSSCREEN s_screen;

// The seat's backdrop under the palette of the best-records picture.
void ShowBackdrop(const CHALLENGEPLAYER& seat, uint32_t s) {
    ClearMenuBackdrops();
    if (!g_Backdrop1) return;
    // This picture is loaded for its palette alone: its pixels are cleared again before the seat's
    // own backdrop is loaded into the same picture.
    uint8_t* palette = LoadPcxPack(g_BitmapsPack, RECORD_PALETTE_SOURCE, g_Backdrop1, 0, 0, 0);
    ClearPicture(g_Backdrop1);
    if (palette) PalSetPalette((const PALETTE*)palette);
    MemFree(palette);
    // The palette that comes with the seat's backdrop is released unused, so the one set above
    // stays in force.
    MemFree(LoadPcxPack(g_BitmapsPack, RecordBackdrop(ChallengePlaceCharacter(seat.place), s),
                        g_Backdrop1, 0, 0, 0));
    UpdatePictureBackup(g_Backdrop1);
}

void BuildScreen(uint32_t s) {
    const CHALLENGEPLAYER& seat = g_ChallengePlayers[s];
    ShowBackdrop(seat, s);
    s_screen.overlay = ShowKeyedPcx(RECORDS_OVERLAY, 0, 0);
    s_screen.title = ShowBankPicture(g_Sprite2Pack, RecordTitle(seat.total, 1), RECORDS_TITLE_X,
                                     RECORDS_TITLE_Y);
    // LookAtSeat lets only ranks below RECORD_POSITIONS through, which bounds this picture number.
    s_screen.position = ShowBankPicture(g_Sprite2Pack, RECORD_POSITION_PICTURE + seat.rank,
                                        RECORDS_POSITION_X, RECORDS_POSITION_Y);
    s_screen.portrait =
        ShowBankPicture(g_Sprite2Pack, RecordFigure(ChallengePlaceCharacter(seat.place)),
                        RECORDS_FIGURE_X, RECORDS_FIGURE_Y);
    char text[16];
    snprintf(text, sizeof text, "%d", (int)seat.total);
    s_screen.digitCount =
        ShowGlyphText(text, TOTAL_GLYPHS, TOTAL_X, TOTAL_Y, s_screen.digits, MAX_DIGITS);
    s_screen.prompt = ShowLayerSprite(PROMPT_ANIMATION, 0, 0, 0, ANIM_MODE_LOOP);
    // Update tests the step again after LookAtSeat returns, so setting it here lets WaitForButton
    // run in this same frame.
    g_RecordsStep = RECORDS_STEP_SHOWN;
    PalFadeIn();
}

// Runs at every exit, even if no seat got a screen. Zeroing the count keeps a later exit from
// dropping the same digits again.
void DropScreen() {
    for (PICTURE** p : {&s_screen.overlay, &s_screen.title, &s_screen.position, &s_screen.portrait})
        DropLayerPicture(p);
    for (int i = 0; i < s_screen.digitCount; ++i)
        DropLayerPicture(&s_screen.digits[i]);
    s_screen.digitCount = 0;
    DropLayerSprite(&s_screen.prompt);
}

void Enter() {
    g_RecordsStep = RECORDS_STEP_LOOK;
    s_screen.cycle = PalAddCycle(CYCLE_FIRST, CYCLE_LAST, CYCLE_DELAY);
    PalStartCycle(s_screen.cycle);
}

// A seat without a position is passed over without a screen or a button read.
void LookAtSeat(STATEMACHINE* machine, uint32_t s) {
    // This test must come before the seat indexes g_ChallengePlayers.
    if (s > LAST_SEAT) {
        fprintf(stderr, "Challenge records: no seat %u; back to the mini-game menu\n", s);
        ReturnToMiniGameMenu(machine);
        return;
    }
    if (g_ChallengePlayers[s].rank < RECORD_POSITIONS) {
        BuildScreen(s);
        return;
    }
    // The step stays RECORDS_STEP_LOOK, so each update passes over one seat at most. If only seat
    // 2 has a position, the first two updates move word 0 to 1 and 2, and the third builds the
    // screen.
    if (s == LAST_SEAT)
        ReturnToMiniGameMenu(machine);
    else
        SmSetArgWord(machine, 0, s + 1);
}

void WaitForButton(STATEMACHINE* machine, uint32_t s) {
    CONTROLLER* pad = g_SlotControllers[s];
    uint32_t buttons = 0;
    // Without a controller in the slot, buttons stays 0 and the screen stays up.
    if (pad) {
        pad->Poll();
        pad->GetButtonsEx(&buttons);
    }
    if (!(buttons & PAD_BUTTON1)) return;
    machine->request = SM_REQ_CHANGE;
    machine->nextId = SCENE_NAME_ENTRY;
}

void Update(STATEMACHINE* machine) {
    machine->request = 0;
    const uint32_t s = SmGetArgWord(machine, 0);
    if (g_RecordsStep == RECORDS_STEP_LOOK) LookAtSeat(machine, s);
    // The screen reads its seat's button from the frame that built it on.
    if (g_RecordsStep == RECORDS_STEP_SHOWN && !machine->request) WaitForButton(machine, s);
}

void Exit() {
    PalRemoveCycle(s_screen.cycle);
    DropScreen();
}
} // namespace challenge_records_scene

uint32_t SceneChallengeRecords(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: challenge_records_scene::Enter(); break;
    case SM_PHASE_UPDATE: challenge_records_scene::Update(machine); break;
    case SM_PHASE_EXIT: challenge_records_scene::Exit(); break;
    default: break;
    }
    return 1;
}
