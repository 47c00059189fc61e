// The name entry scene: the seat's total stands in the panel's score box, the grid's cursor
// moves with wrapping, button 1 types, goes back or forward, or ends; after End the cursor
// closes and the entry is written and saved.
#include "minigames/name_entry_scene.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/glyph_text.h"
#include "engine/layer_pictures.h"
#include "engine/marker_wait.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/record_looks.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/sound_effect.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "minigames/challenge_ranking.h"
#include "minigames/challenge_records_scene.h"
#include "minigames/minigame.h"
#include "minigames/minigame_menu_return.h"
#include "minigames/scenes.h"
#include "players/game_choices.h"

// Runs one seat's visit to the name entry. Enter reloads the registry record, resets the grid
// globals and fills s_entry from the seat given in word 0 of the machine. Each update then goes
// either to Typing, which reads the seat's controller and edits g_NameLetters, or, once End is
// pressed, to Ending, which waits for the cursor animation before WriteEntry. The cell index and
// the cursor's pixel position are held separately and have to change together. Leaving the scene
// takes down the palette cycle and the pictures that Enter put up.
REGRECORD g_NameEntryRecord = {};
char g_NameLetters[NAME_LETTERS] = {NAME_UNTYPED, NAME_UNTYPED, NAME_UNTYPED};
uint32_t g_NamePosition = 0;
uint32_t g_NameGridIndex = 0;
uint8_t g_NameEntryStep = NAME_STEP_TYPING;

namespace name_entry_scene {
enum : int {
    CURSOR_ANIMATION = 29, // of "interface.dat"
    GLYPHS = 256,          // + the character code, of "fonts.dat"
    UNDERSCORE_GLYPH = GLYPHS + '_',
    LETTER_Y = 63,
    SOUND_MOVE = 77,
    SOUND_SIGN = 81,
    SOUND_STEP = 83,
    VOICE_MENU = 1,     // the voice category of menus and the name entry
    VOICE_LETTERS = 28, // + the cell: the letter's or digit's sample
    CYCLE_FIRST = 0xE0,
    CYCLE_LAST = 0xE7,
    CYCLE_DELAY = 3,
    // Seats count from 0. This is the bound for a valid seat in Enter, and in Ending it marks the
    // seat after which the menu follows instead of another result.
    LAST_SEAT = 3,
};

const int kLetterCentre[NAME_LETTERS] = {246, 336, 426};
// Indexed directly by the grid cell: 0..25 are the letters, 26..35 the digits, 36..41 the signs,
// the last of them a space. The order must match the grid picture and NAME_CELL_SPOKEN.
const char kCells[NAME_CELL_CHARACTERS + 1] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!\"#$\x16 ";

// State of the current visit. Enter refills the seat's values each time, while the picture
// pointers are set only by ShowPictures, and so only for a valid seat.
struct NAMEENTRY {
    uint32_t seat;
    // place is what ChallengePlaceCharacter turns into the character; rank is the row in the top
    // ten, counted from 0, and also picks the position picture.
    uint8_t place, rank;
    uint32_t total;
    int ready; // the seat is one of the four
    int cycle;
    PICTURE *grid, *heading, *box, *title, *position, *frame, *portrait;
    PICTURE* letters[NAME_LETTERS];
    PICTURE* marker;
    ANIMSEQ* cursor;
    // The cursor's position in pixels, kept in step with g_NameGridIndex by MoveCursor and by the
    // jump to End in Type.
    int32_t x, y;
    MARKERWAIT closeWait; // for the cursor's closing
};

NAMEENTRY s_entry;

// Halves the width as an integer and subtracts it from the centre: a glyph 30 wide centred on 246
// gets x = 231. A null glyph, one that did not load, is skipped.
void Centre(PICTURE* glyph, int centre) {
    if (!glyph) return;
    glyph->x = (int16_t)(centre - glyph->width / 2);
    glyph->y = LETTER_Y;
}

void CentreLetters() {
    for (uint32_t i = 0; i < NAME_LETTERS; ++i)
        Centre(s_entry.letters[i], kLetterCentre[i]);
}

// Under the letter still to type; hidden once all three are typed.
void PlaceMarker() {
    // The marker is an underscore picture of its own, apart from the three in letters, so moving
    // or hiding it leaves the typed glyphs alone.
    if (!s_entry.marker) return;
    const bool shown = g_NamePosition < NAME_LETTERS;
    if (shown) Centre(s_entry.marker, kLetterCentre[g_NamePosition]);
    if (g_Screen) g_Screen->ShowObject(s_entry.marker, shown);
}

// The seat's total in the panel's score box, written into the seat's result backdrop under it as
// the best records write their best score: the panel's box would stand empty otherwise. (The
// records scene builds the backdrop afresh for the next seat.)
void WriteTotal() {
    // The backup is refreshed after the number is drawn, so that it holds the total as well.
    if (!g_Backdrop1) return;
    DrawGlyphNumber(g_Backdrop1, (int32_t)s_entry.total, RECORD_SCORE_GLYPHS,
                    NAME_BOX_X + RECORD_SCORE_DX, NAME_BOX_Y + RECORD_SCORE_DY, "name entry");
    UpdatePictureBackup(g_Backdrop1);
}

// Needs the seat, place, total and rank already set in s_entry, as well as x and y for the cursor.
// Letters and marker are created at 0, 0 and get their real places from CentreLetters and
// PlaceMarker.
void ShowPictures() {
    const uint32_t s = s_entry.seat;
    s_entry.grid = ShowKeyedPcx(NAME_GRID_PICTURE, 0, 0);
    s_entry.heading = ShowBankPicture(g_Sprite2Pack, NAME_HEADING, NAME_HEADING_X, NAME_HEADING_Y);
    s_entry.box = ShowBankPicture(g_Sprite2Pack, RECORD_LETTER_BOX, NAME_BOX_X, NAME_BOX_Y);
    s_entry.title =
        ShowBankPicture(g_Sprite2Pack, RecordTitle(s_entry.total, 1), NAME_TITLE_X, NAME_TITLE_Y);
    for (PICTURE*& letter : s_entry.letters)
        letter = ShowBankPicture(g_FontsPack, UNDERSCORE_GLYPH, 0, 0);
    CentreLetters();
    s_entry.position = ShowBankPicture(g_Sprite2Pack, RECORD_POSITION_PICTURE + s_entry.rank,
                                       NAME_POSITION_X, NAME_POSITION_Y);
    s_entry.frame =
        ShowBankPicture(g_Sprite2Pack, RECORD_PORTRAIT_FRAME, NAME_FRAME_X, NAME_FRAME_Y);
    s_entry.portrait = ShowKeyedPcx(RecordPortrait(ChallengePlaceCharacter(s_entry.place), s),
                                    NAME_PORTRAIT_X, NAME_PORTRAIT_Y);
    s_entry.cursor = ShowLayerSprite(CURSOR_ANIMATION, ANIM_FLAG_LAZY | ANIM_FLAG_KEEP, s_entry.x,
                                     s_entry.y, ANIM_MODE_HOLD);
    s_entry.marker = ShowBankPicture(g_FontsPack, UNDERSCORE_GLYPH, 0, 0);
    PlaceMarker();
    WriteTotal();
}

void Enter(STATEMACHINE* machine) {
    LoadRegRecord(&g_NameEntryRecord);
    memset(g_NameLetters, NAME_UNTYPED, sizeof g_NameLetters);
    // The cycle is added before the seat is checked, so Exit can remove it whether or not the seat
    // was valid.
    s_entry.cycle = PalAddCycle(CYCLE_FIRST, CYCLE_LAST, CYCLE_DELAY);
    PalStartCycle(s_entry.cycle);
    g_NameEntryStep = NAME_STEP_TYPING;
    g_NamePosition = g_NameGridIndex = 0;
    s_entry.x = NAME_GRID_X;
    s_entry.y = NAME_GRID_Y;
    s_entry.closeWait.Restart();
    s_entry.seat = SmGetArgWord(machine, 0);
    // The seat is unsigned, so this one comparison covers the whole range. It has to pass before
    // the seat indexes g_ChallengePlayers or g_SlotControllers; otherwise the first Update leaves
    // for the menu.
    s_entry.ready = s_entry.seat <= LAST_SEAT;
    if (!s_entry.ready) {
        fprintf(stderr, "Name entry: no seat %u; back to the mini-game menu\n", s_entry.seat);
        return;
    }
    const CHALLENGEPLAYER& seat = g_ChallengePlayers[s_entry.seat];
    s_entry.place = seat.place;
    s_entry.total = seat.total;
    s_entry.rank = seat.rank;
    ShowPictures();
}

// Changes index and pixels by matching amounts: one row down is +9 cells and +63 pixels. The
// caller does the wrapping, as nothing is range-checked here.
void MoveCursor(int32_t indexStep, int32_t dx, int32_t dy) {
    PlaySoundEffect(SOUND_MOVE);
    g_NameGridIndex = (uint32_t)((int32_t)g_NameGridIndex + indexStep);
    s_entry.x += dx;
    s_entry.y += dy;
    if (s_entry.cursor) s_entry.cursor->SetPosition(s_entry.x, s_entry.y);
}

// Each newly pressed direction moves one cell, the far edge wrapping to the near one.
void Move(uint32_t directions) {
    // The grid constants are unsigned, so negative products wrap and become negative again when
    // converted to the int32_t parameters: -4 * 9 arrives as -36.
    const int32_t rows = NAME_GRID_ROWS - 1, columns = NAME_GRID_COLUMNS - 1;
    const int32_t row = (int32_t)(g_NameGridIndex / NAME_GRID_COLUMNS);
    if (directions & PAD_UP) {
        if (row == 0)
            MoveCursor(rows * NAME_GRID_COLUMNS, 0, rows * NAME_CELL_HEIGHT);
        else
            MoveCursor(-(int32_t)NAME_GRID_COLUMNS, 0, -NAME_CELL_HEIGHT);
    }
    // Reads the index afresh, because an up press in the same frame may already have changed it.
    // Left and right do the same, so a diagonal moves both ways.
    if (directions & PAD_DOWN) {
        if (g_NameGridIndex / NAME_GRID_COLUMNS == (uint32_t)rows)
            MoveCursor(-rows * NAME_GRID_COLUMNS, 0, -rows * NAME_CELL_HEIGHT);
        else
            MoveCursor(NAME_GRID_COLUMNS, 0, NAME_CELL_HEIGHT);
    }
    if (directions & PAD_LEFT) {
        if (g_NameGridIndex % NAME_GRID_COLUMNS == 0)
            MoveCursor(columns, columns * NAME_CELL_WIDTH, 0);
        else
            MoveCursor(-1, -NAME_CELL_WIDTH, 0);
    }
    if (directions & PAD_RIGHT) {
        if (g_NameGridIndex % NAME_GRID_COLUMNS == (uint32_t)columns)
            MoveCursor(-columns, -columns * NAME_CELL_WIDTH, 0);
        else
            MoveCursor(1, NAME_CELL_WIDTH, 0);
    }
}

// The glyph at the position becomes the character's, in the same layer slot.
void ReplaceLetter(uint32_t position, char c) {
    // The new glyph is loaded before the old one is touched, so a failed load leaves a picture in
    // place. The letter itself is still stored by Type.
    PICTURE* glyph = LoadPackPicture(g_FontsPack, GLYPHS + (uint8_t)c);
    if (!glyph) {
        fprintf(stderr, "Name entry: glyph %d does not load; the old one stays\n",
                GLYPHS + (uint8_t)c);
        return;
    }
    PICTURE*& old = s_entry.letters[position];
    // The slot must be asked for while the old picture is still on the screen; after RemoveObject
    // it could not be found. Without an old picture the slot passed on is -1.
    const int slot = old && g_Screen ? g_Screen->GetLayerOf(old) : -1;
    if (old && g_Screen) g_Screen->RemoveObject(old);
    FreePicture(old);
    old = glyph;
    if (g_Screen) g_Screen->SetLayer(slot, glyph, 0);
}

// Expects a character cell, 0..41; Press handles 42..44 itself. The voice or sound plays even when
// all three letters are typed, but then nothing else changes.
void Type(uint32_t cell) {
    const char c = kCells[cell];
    if (cell < NAME_CELL_SPOKEN)
        PlayVoice(ChallengePlaceCharacter(s_entry.place), VOICE_MENU, VOICE_LETTERS + cell);
    else
        PlaySoundEffect(SOUND_SIGN);
    if (g_NamePosition >= NAME_LETTERS) return;
    ReplaceLetter(g_NamePosition, c);
    g_NameLetters[g_NamePosition] = c;
    // Glyph widths differ, so the new picture needs its own x; it also gets its y here.
    CentreLetters();
    ++g_NamePosition;
    PlaceMarker();
    if (g_NamePosition < NAME_LETTERS) return;
    // The last letter typed: the cursor goes to End.
    g_NameGridIndex = NAME_CELL_END;
    // Cell 44 is column 8 of row 4: x = 9 + 8 * 64 = 521 and y = 124 + 4 * 63 = 376. The jump
    // makes no move sound.
    s_entry.x = NAME_GRID_X + (NAME_GRID_COLUMNS - 1) * NAME_CELL_WIDTH;
    s_entry.y = NAME_GRID_Y + (NAME_GRID_ROWS - 1) * NAME_CELL_HEIGHT;
    if (s_entry.cursor) s_entry.cursor->SetPosition(s_entry.x, s_entry.y);
}

// Moves only the typing position. Going back erases nothing: the old letter stays until another is
// typed over it, and going forward over an untyped place leaves its underscore in the name. Press
// keeps the position within 0..3.
void Step(int32_t by) {
    PlaySoundEffect(SOUND_STEP);
    g_NamePosition = (uint32_t)((int32_t)g_NamePosition + by);
    PlaceMarker();
}

// The cursor plays back to its first frame before the entry is written.
void StartEnding() {
    g_NameEntryStep = NAME_STEP_ENDING;
    if (!s_entry.cursor) return;
    s_entry.cursor->SetDirection(0);
    s_entry.cursor->TakeMarker();
}

// End is accepted at any position, so a name may be written with fewer than three letters typed.
void Press() {
    switch (g_NameGridIndex) {
    case NAME_CELL_BACK:
        if (g_NamePosition != 0) Step(-1);
        break;
    case NAME_CELL_FORWARD:
        if (g_NamePosition != NAME_LETTERS) Step(1);
        break;
    case NAME_CELL_END: StartEnding(); break;
    default: Type(g_NameGridIndex); break;
    }
}

void Typing() {
    // A seat without a controller leaves both masks at 0, so the scene stays as it is.
    CONTROLLER* pad = g_SlotControllers[s_entry.seat];
    uint32_t directions = 0, buttons = 0;
    if (pad) {
        pad->Poll();
        pad->GetDirectionsEx(&directions);
        pad->GetButtonsEx(&buttons);
    }
    // The move comes first, so a direction and button 1 in the same frame press the cell just
    // reached.
    Move(directions);
    if (buttons & PAD_BUTTON1) Press();
}

void WriteEntry() {
    // Keeps the index inside topTen: a rank at or past RECORD_POSITIONS leaves the record unsaved,
    // and the scene still goes on.
    if (s_entry.rank >= RECORD_POSITIONS) {
        fprintf(stderr, "Name entry: seat %u has no table position; nothing is written\n",
                s_entry.seat);
        return;
    }
    SCOREENTRY& e = g_NameEntryRecord.topTen[s_entry.rank];
    e.score = s_entry.total;
    // Copies exactly three characters with no terminating zero; untyped places go in as
    // underscores.
    memcpy(e.name, g_NameLetters, NAME_LETTERS);
    e.seat = s_entry.seat;
    e.character = ChallengePlaceCharacter(s_entry.place);
    if (!SaveRegRecord(&g_NameEntryRecord))
        fprintf(stderr, "Name entry: the registry record cannot be written; the name is lost\n");
}

// A cursor without its end marker never holds the scene: after the wait limit it has closed.
void Ending(STATEMACHINE* machine) {
    // Called every frame until the wait is over; nothing is written before that.
    if (!s_entry.closeWait.Over(s_entry.cursor)) return;
    if (s_entry.closeWait.GaveUp())
        fprintf(stderr, "Name entry: the cursor did not close; the name is written\n");
    PlaySoundEffect(SOUND_STEP);
    WriteEntry();
    if (s_entry.seat == LAST_SEAT) {
        ReturnToMiniGameMenu(machine);
        return;
    }
    PalFadeOut();
    PalWaitFade();
    // Word 0 carries the next seat to the records scene: after seat 1 it holds 2. The fade has
    // been waited for by then, so the change happens after it.
    SmSetArgWord(machine, 0, s_entry.seat + 1);
    machine->request = SM_REQ_CHANGE;
    machine->nextId = SCENE_CHALLENGE_RECORDS;
}

void Update(STATEMACHINE* machine) {
    // Clears the last request first; Ending or the return to the menu sets a new one when the
    // scene is to be left.
    machine->request = 0;
    if (!s_entry.ready) {
        ReturnToMiniGameMenu(machine);
        return;
    }
    if (g_NameEntryStep == NAME_STEP_TYPING)
        Typing();
    else
        Ending(machine);
}

void Exit() {
    PalRemoveCycle(s_entry.cycle);
    for (PICTURE** p : {&s_entry.grid, &s_entry.heading, &s_entry.box, &s_entry.title,
                        &s_entry.position, &s_entry.frame, &s_entry.portrait, &s_entry.marker})
        DropLayerPicture(p);
    for (PICTURE*& letter : s_entry.letters)
        DropLayerPicture(&letter);
    DropLayerSprite(&s_entry.cursor);
}
} // namespace name_entry_scene

uint32_t SceneNameEntry(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: name_entry_scene::Enter(machine); break;
    case SM_PHASE_UPDATE: name_entry_scene::Update(machine); break;
    case SM_PHASE_EXIT: name_entry_scene::Exit(); break;
    default: break;
    }
    return 1;
}
