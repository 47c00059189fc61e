// The records scene: the won games of "result.dat" as a scrolling list of rows, five in sight,
// the top one selected; a record opens into a view of its figures with three options: print it,
// delete it at once, or close the view. Button 2 on the list goes back to the board-game menu.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/glyph_text.h"
#include "engine/layer_pictures.h"
#include "engine/marker_wait.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/record_looks.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/sound_effect.h"
#include "engine/state_machine.h"
#include "game/backdrop_picture.h"
#include "game/front_end_return.h"
#include "game/menu_panel.h"
#include "game/print_offer.h"
#include "game/result_file.h"
#include "game/result_looks.h"
#include "game/scenes.h"
#include "platform/message_box.h"

namespace records_scene {
// Runs the list of won games as a step machine: Enter reads the records, Frame does one step per
// update until a request leaves the scene, and Exit gives back what is still held. Browse moves
// the selection and opens a record, Detail chooses among its options, and these two alone are
// handed the buttons and directions. Everything shared sits in s_records, and the machine moves on
// when a function writes its step field. Selected reads the record at top, so the steps past
// browsing need a list that is not empty.
enum : int {
    BACKDROP = RESULT_RECORDS_BACKDROP,
    ROWS = 6,
    ROWS_SHOWN = 5,
    ROW_WIDTH = 529,
    ROW_HEIGHT = 68,
    ROW_X = 56,
    ROW_Y = 156,
    // The sixth row waits one pitch below the five in sight, 156 + 5 * 70 = 506; one pitch above
    // the first is 156 - 70 = 86.
    ROW_PITCH = 70,
    ROW_BELOW = 506, // where a row comes in from below
    ROW_ABOVE = 86,  // and from above
    // Seven frames of 10 pixels make exactly one ROW_PITCH of 70; other values would leave the
    // rows off their places.
    SCROLL_STEP = 10,
    SCROLL_FRAMES = 7,
    FACE_PICTURE = 491, // + character
    FRAME_PICTURE = 674,
    CURSOR_PICTURE = 675,
    CURSOR_Y = 154,
    CURSOR_FRAMES = 18,
    OPTIONS = 3,
    OPTION_PLAIN = 691,    // + option
    // Seat 2 with option 1 gives 679 + 6 + 1 = 686; four seats of three end at 690, just before
    // the plain pictures.
    OPTION_SELECTED = 679, // + 3 x seat + option
    OPTION_X = 167,
    OPTION_Y = 412,
    BOB_ENTRIES = 32,
    PRINT_STEP = 10,
    SOUND_MOVE = 76,
    SOUND_CHOOSE = 82,
    SOUND_BACK = 74,
    ANY_SEAT = SEAT_COUNT, // past the seats: any seat answers
};

// UP and DOWN name the way the rows move, so a press of down starts STEP_SCROLL_UP. The usual
// round is browse, opening, detail, closing and back; the print steps leave from detail and return
// to it, and STEP_BUILD comes first and again after a delete.
enum : int {
    STEP_BROWSE = 0,
    STEP_SCROLL_UP = 1,
    STEP_SCROLL_DOWN = 2,
    STEP_OPENING = 3,
    STEP_DETAIL = 4,
    STEP_CLOSING = 5,
    STEP_PRINT_RISE = 6,
    STEP_PRINT_OFFER = 7,
    STEP_PRINT_SINK = 8,
    STEP_BUILD = 100,
};

// Each look stands for three frames, forth and back (0 1 2 3 2 1), so the loop closes without a
// jump.
const int kCursorLook[CURSOR_FRAMES] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 2, 2, 2, 1, 1, 1};

struct RECORDSSCENE {
    std::vector<RESULTRECORD> records;
    // Index of the selected record, which is also the one in the topmost row.
    size_t top;
    // A ring of six pictures for five visible places: a scroll reuses the one out of sight, whose
    // index is spare.
    PICTURE* rows[ROWS];
    int spare;
    PICTURE* frame;
    PICTURE* cursor;
    int cursorCounter;
    ANIMSEQ* detail;
    PICTURE* overlay;
    PICTURE* options[OPTIONS];
    int option;
    int bob;
    int bobY[BOB_ENTRIES];
    // This and the portrait are outside DropList; the end of the sinking step or Exit drops them.
    PICTURE* printer;
    PICTURE* portrait;
    int step;
    int scrollFrames;
    MARKERWAIT markerWait; // for the detail animation's end
};

RECORDSSCENE s_records;

void DropDetail() {
    if (!s_records.detail) return;
    // The screen must let go of the sprite before it is deleted.
    if (g_Screen) g_Screen->RemoveObject(SpriteLayerObject(s_records.detail));
    delete s_records.detail;
    s_records.detail = nullptr;
}

PICTURE* ShowPicture(RESPACK* bank, int id, int x, int y) {
    PICTURE* p = LoadPackPicture(bank, (uint32_t)id);
    if (!p) {
        fprintf(stderr, "Records: picture %d cannot be loaded; it is left out\n", id);
        return nullptr;
    }
    return ShowLayerPicture(p, x, y);
}

void BlitEntry(int id, PICTURE* dest, int x, int y) {
    PICTURE* p = LoadPackPicture(g_Sprite2Pack, (uint32_t)id);
    if (p && dest) BlitPictureAt(p, dest, x, y);
    // Freed even when dest is null, since the picture was loaded all the same.
    FreePicture(p);
}

void DrawNumber(PICTURE* dest, int32_t n, int x, int y) {
    DrawGlyphNumber(dest, n, GlyphSetBase(RESULT_FIGURE_GLYPHS), x, y);
}

const RESULTRECORD& Selected() {
    return s_records.records[s_records.top];
}

void DrawRecordRow(PICTURE* row, const RESULTRECORD& r) {
    if (!row) return;
    BlitEntry(RECORD_LIST_ROW + (int)r.result.seat, row, 0, 0);
    BlitEntry(FACE_PICTURE + (int)r.result.characterId, row, 13, 11);
    char code[16];
    FormatResultCode(r, code, sizeof code);
    DrawGlyphText(row, code, GlyphSetBase(RECORD_CODE_GLYPHS + (int)r.result.seat), RECORD_CODE_X,
                  RECORD_CODE_Y);
    UpdatePictureBackup(row);
}

void BuildList() {
    RECORDSSCENE& s = s_records;
    for (int k = 0; k < ROWS; ++k) {
        PICTURE* row = CreatePicture(ROW_WIDTH, ROW_HEIGHT, 255);
        s.rows[k] = row;
        if (!row) continue;
        row->kind = PIC_COLORKEY;
        ShowLayerPicture(row, ROW_X, ROW_Y + ROW_PITCH * k);
    }
    // With fewer than five records the rows left over stay blank.
    for (size_t k = 0; k < s.records.size() && k < ROWS_SHOWN; ++k)
        DrawRecordRow(s.rows[k], s.records[k]);
    s.frame = ShowPicture(g_Sprite2Pack, FRAME_PICTURE, 0, 0);
    s.cursorCounter = 0;
    s.top = 0;
    s.spare = ROWS - 1;
    PalFadeIn();
    s.step = STEP_BROWSE;
}

// Refills the spare row for the record coming in and sets it just outside the visible rows. An
// index outside the list leaves it blank, as when scrolling down near the end. The caller names
// the row that goes out of sight in this scroll, which is the next spare: with spare 5, scrolling
// to the next record frees row 0 and scrolling to the previous one frees row 4.
void BringInRow(int recordIndex, int y, int nextSpare) {
    RECORDSSCENE& s = s_records;
    PICTURE* row = s.rows[s.spare];
    if (row) {
        FillPicture(row, 255);
        if (recordIndex >= 0 && (size_t)recordIndex < s.records.size())
            DrawRecordRow(row, s.records[(size_t)recordIndex]);
        row->y = (int16_t)y;
    }
    s.spare = nextSpare;
    s.scrollFrames = 0;
}

// Loads the next cursor picture on each frame of browsing in place of the last; while the list
// scrolls it is not called, so the cursor keeps its look.
void ShowCursor() {
    RECORDSSCENE& s = s_records;
    DropLayerPicture(&s.cursor);
    s.cursor =
        ShowPicture(g_Sprite2Pack, CURSOR_PICTURE + kCursorLook[s.cursorCounter], 0, CURSOR_Y);
    s.cursorCounter = (s.cursorCounter + 1) % CURSOR_FRAMES;
}

void DropList();

// The scene's layers are given up before the menus' backdrop takes the first free ones; the
// frame shown while the palette fades out is the one already presented.
void LeaveScene(STATEMACHINE* machine, int toTitle) {
    DropList();
    PrepareFrontEndReturn(machine, toTitle);
}

void Browse(STATEMACHINE* machine, uint32_t buttons, uint32_t directions) {
    RECORDSSCENE& s = s_records;
    const size_t count = s.records.size();
    // Written as top + 1 < count because count - 1 would wrap round for an empty list.
    if ((directions & PAD_DOWN) && s.top + 1 < count) {
        PlaySoundEffect(SOUND_MOVE);
        // top is still the old one here: from top 0 the row coming in shows record 5.
        BringInRow((int)s.top + ROWS_SHOWN, ROW_BELOW, (s.spare + 1) % ROWS);
        ++s.top;
        s.step = STEP_SCROLL_UP;
    } else if ((directions & PAD_UP) && s.top > 0) {
        PlaySoundEffect(SOUND_MOVE);
        BringInRow((int)s.top - 1, ROW_ABOVE, (s.spare + ROWS - 1) % ROWS);
        --s.top;
        s.step = STEP_SCROLL_DOWN;
    }
    ShowCursor();
    if (s.step != STEP_BROWSE) return; // the list moves this frame: no button acts on it
    if (buttons & PAD_BUTTON2) {
        PlaySoundEffect(SOUND_BACK);
        LeaveScene(machine, 0);
        machine->request = SM_REQ_CHANGE | SM_REQ_RETURN;
        return;
    }
    if ((buttons & PAD_BUTTON1) && count > 0) {
        PlaySoundEffect(SOUND_CHOOSE);
        s.detail = new ANIMSEQ(g_InterfacePack, g_Sprite1Pack,
                               RESULT_DETAIL_ANIMATION + (int)Selected().result.seat, nullptr,
                               ANIM_FLAG_KEEP);
        s.detail->SetPosition(RESULT_DETAIL_X, RESULT_DETAIL_Y);
        s.detail->SetMode(ANIM_MODE_HOLD);
        if (g_Screen) g_Screen->SetLayer(-1, SpriteLayerObject(s.detail), 0xC0);
        if (s.cursor && g_Screen) g_Screen->ShowObject(s.cursor, 0);
        s.markerWait.Restart();
        s.step = STEP_OPENING;
    }
}

void Scroll(int dy) {
    RECORDSSCENE& s = s_records;
    for (PICTURE* row : s.rows)
        if (row) row->y = (int16_t)(row->y + dy);
    if (++s.scrollFrames >= SCROLL_FRAMES) s.step = STEP_BROWSE;
}

// The detail animation's end marker came, or it was waited for as long as a marker wait may.
int DetailMarker() {
    RECORDSSCENE& s = s_records;
    // Without an animation the wait is over at once, so the opening and closing steps cannot hang
    // on it.
    if (!s.detail || s.markerWait.Over(s.detail)) {
        s.markerWait.Restart();
        return 1;
    }
    return 0;
}

int OptionPicture(int option, int selected) {
    return selected ? OPTION_SELECTED + 3 * (int)Selected().result.seat + option
                    : OPTION_PLAIN + option;
}

void SetOptionLook(int option, int selected) {
    RECORDSSCENE& s = s_records;
    DropLayerPicture(&s.options[option]);
    s.options[option] =
        ShowPicture(g_Sprite2Pack, OptionPicture(option, selected), OPTION_X, OPTION_Y);
}

// Draws labels, figures and level icons once onto a single full-screen picture, so closing the
// view has only that picture and the options to drop.
void OpenDetail() {
    RECORDSSCENE& s = s_records;
    const RESULTRECORD& r = Selected();
    s.overlay = CreatePicture(640, 480, 255);
    if (s.overlay) {
        s.overlay->kind = PIC_COLORKEY;
        ShowLayerPicture(s.overlay, 0, 0);
    }
    BlitEntry(RESULT_ASSETS_LABEL, s.overlay, RESULT_DETAIL_ASSETS_LABEL_X,
              RESULT_DETAIL_ASSETS_LABEL_Y);
    DrawNumber(s.overlay, ResultAssetsShown(r.result.totalAssets),
               RESULT_DETAIL_ASSETS_LABEL_X + RESULT_FIGURE_AFTER_LABEL, RESULT_DETAIL_ASSETS_Y);
    BlitEntry(RESULT_DAYS_LABEL, s.overlay, RESULT_DETAIL_DAYS_LABEL_X, RESULT_DETAIL_DAYS_LABEL_Y);
    DrawNumber(s.overlay, (int32_t)r.days, RESULT_DETAIL_DAYS_LABEL_X + RESULT_FIGURE_AFTER_LABEL,
               RESULT_DETAIL_DAYS_Y);
    for (int i = 0; i < (int)LOT_LEVEL_COUNT; ++i) {
        // Columns are 99 apart: level 2 has its icon at x 278 and its number at 319.
        BlitEntry(ResultLevelIcon(r.result.seat, i, r.result.characterId), s.overlay, 80 + 99 * i,
                  295);
        DrawNumber(s.overlay, (int32_t)r.result.lots[i], 121 + 99 * i, 309);
    }
    for (int option = 0; option < OPTIONS; ++option)
        SetOptionLook(option, option == 0);
    s.option = 0;
    s.bob = 0;
    if (s.overlay) UpdatePictureBackup(s.overlay);
    s.step = STEP_DETAIL;
}

void CloseDetail() {
    RECORDSSCENE& s = s_records;
    DropLayerPicture(&s.overlay);
    for (PICTURE*& p : s.options)
        DropLayerPicture(&p);
    // The animation stays alive here: STEP_CLOSING waits for its marker and only then drops it.
    if (s.detail) {
        s.detail->SetDirection(0);
        s.detail->TakeMarker();
    }
    s.markerWait.Restart();
    s.step = STEP_CLOSING;
}

void DropList() {
    RECORDSSCENE& s = s_records;
    for (PICTURE*& row : s.rows)
        DropLayerPicture(&row);
    DropLayerPicture(&s.frame);
    DropLayerPicture(&s.cursor);
    DropLayerPicture(&s.overlay);
    for (PICTURE*& p : s.options)
        DropLayerPicture(&p);
    DropDetail();
}

// A file that refuses the delete keeps the record; the player is told why in a box, as a page
// that cannot be printed is, over the record's figures.
void TellRefusedDelete(const std::string& refusal) {
    const std::string text = "The record was not deleted: " + refusal;
    PlatMessageBox(text.c_str(), "Records", PLAT_MB_OK | PLAT_MB_ICONEXCLAMATION);
}

void DeleteSelected(STATEMACHINE* machine) {
    RECORDSSCENE& s = s_records;
    // After a failed delete the list is read again, so that it shows what the file holds
    // (another program may have changed it meanwhile).
    std::string refusal;
    if (!DeleteResultRecord(&s.records, s.top, &refusal)) {
        if (!refusal.empty()) TellRefusedDelete(refusal);
        s.records = ReadResultFile();
    }
    // Reached when the last record was deleted and also when the file read again holds none; there
    // is nothing left to list, so the scene goes to the title.
    if (s.records.empty()) {
        LeaveScene(machine, 1);
        machine->nextId = SCENE_TITLE;
        machine->request = SM_REQ_CHANGE;
        return;
    }
    // The whole list is rebuilt: BuildList on the next frame puts the selection back on the first
    // record and fades in again.
    DropList();
    PalFadeOut();
    PalWaitFade();
    s.step = STEP_BUILD;
}

void OfferPrint() {
    RECORDSSCENE& s = s_records;
    const RESULTRECORD& r = Selected();
    // Both pictures start at the low position and move by the same step, so the portrait keeps its
    // distance from the printer.
    s.printer =
        ShowPicture(g_Sprite2Pack, RESULT_PRINTER_PICTURE, RESULT_PRINTER_X, RESULT_PRINTER_LOW);
    s.portrait = LoadPcxPicture(g_BitmapsPack, RecordPortrait(r.result.characterId, r.result.seat));
    if (s.portrait) {
        s.portrait->kind = PIC_COLORKEY;
        ShowLayerPicture(s.portrait, RESULT_LARGE_X,
                         RESULT_PRINTER_LOW + RESULT_LARGE_BELOW_PRINTER);
    }
    s.step = STEP_PRINT_RISE;
}

void Detail(STATEMACHINE* machine, uint32_t buttons, uint32_t directions) {
    RECORDSSCENE& s = s_records;
    if ((directions & PAD_LEFT) && s.option > 0) {
        PlaySoundEffect(SOUND_MOVE);
        // Reloading the option being left also puts it back at OPTION_Y; otherwise it would stay
        // at some height of the bob.
        SetOptionLook(s.option, 0);
        SetOptionLook(--s.option, 1);
    } else if ((directions & PAD_RIGHT) && s.option < OPTIONS - 1) {
        PlaySoundEffect(SOUND_MOVE);
        SetOptionLook(s.option, 0);
        SetOptionLook(++s.option, 1);
    }
    if (PICTURE* p = s.options[s.option]) p->y = (int16_t)s.bobY[s.bob];
    s.bob = (s.bob + 1) % BOB_ENTRIES;
    if (buttons & PAD_BUTTON1) {
        PlaySoundEffect(SOUND_CHOOSE);
        if (s.option == 0)
            OfferPrint();
        else if (s.option == 1)
            DeleteSelected(machine);
        else
            CloseDetail();
    } else if (buttons & PAD_BUTTON2) {
        PlaySoundEffect(SOUND_BACK);
        CloseDetail();
    }
}

// Raises (dy < 0) or lowers the printer and the portrait; 1 once the printer is at `until`.
int MovePrintPictures(int dy, int until) {
    RECORDSSCENE& s = s_records;
    if (s.portrait) s.portrait->y = (int16_t)(s.portrait->y + dy);
    // A printer picture that did not load counts as arrived, so the question is still asked and
    // the view still returns.
    if (!s.printer) return 1;
    s.printer->y = (int16_t)(s.printer->y + dy);
    return dy < 0 ? s.printer->y <= until : s.printer->y >= until;
}

// Runs the whole question and printing within one frame; whatever the answers, the pictures sink
// next.
void PrintOffer() {
    RECORDSSCENE& s = s_records;
    const RESULTRECORD record = Selected();
    const uint32_t character = record.result.characterId;
    OfferResultPrint(record, character, ANY_SEAT);
    s.step = STEP_PRINT_SINK;
}

void Enter() {
    RECORDSSCENE& s = s_records;
    // Clears the pointers too, so that nothing of an earlier visit is dropped again.
    s = RECORDSSCENE{};
    // One wave of 32 frames around y 412: the cut to whole pixels gives 414 at entry 8 and 409 at
    // entry 24.
    for (int k = 0; k < BOB_ENTRIES; ++k)
        s.bobY[k] = (int)(412.0 + 3.0 * std::sin(k * 6.28 / 32.0));
    s.records = ReadResultFile();
    // Needed because the cleared step would be STEP_BROWSE, before the rows exist.
    s.step = STEP_BUILD;
    MemFree(ShowBackdropPicture(BACKDROP));
}

void Frame(STATEMACHINE* machine) {
    RECORDSSCENE& s = s_records;
    // Cleared first, so a request made in an earlier frame is not repeated.
    machine->request = 0;
    uint32_t buttons = 0, directions = 0;
    if (g_AnyController) {
        g_AnyController->Poll();
        g_AnyController->GetButtonsEx(&buttons);
        g_AnyController->GetDirectionsEx(&directions);
    }
    switch (s.step) {
    case STEP_BUILD: BuildList(); break;
    case STEP_BROWSE: Browse(machine, buttons, directions); break;
    case STEP_SCROLL_UP: Scroll(-SCROLL_STEP); break;
    case STEP_SCROLL_DOWN: Scroll(SCROLL_STEP); break;
    case STEP_OPENING:
        if (DetailMarker()) OpenDetail();
        break;
    case STEP_DETAIL: Detail(machine, buttons, directions); break;
    case STEP_CLOSING:
        if (DetailMarker()) {
            DropDetail();
            s.step = STEP_BROWSE;
        }
        break;
    case STEP_PRINT_RISE:
        if (MovePrintPictures(-PRINT_STEP, RESULT_PRINTER_HIGH)) s.step = STEP_PRINT_OFFER;
        break;
    case STEP_PRINT_OFFER: PrintOffer(); break;
    case STEP_PRINT_SINK:
        if (MovePrintPictures(PRINT_STEP, RESULT_PRINTER_LOW)) {
            DropLayerPicture(&s.printer);
            DropLayerPicture(&s.portrait);
            s.step = STEP_DETAIL;
        }
        break;
    default: break;
    }
}

void Exit() {
    RECORDSSCENE& s = s_records;
    DropList();
    DropLayerPicture(&s.printer);
    DropLayerPicture(&s.portrait);
    // s_records outlives the scene, so clear alone would keep the memory.
    s.records.clear();
    s.records.shrink_to_fit();
}
} // namespace records_scene

uint32_t SceneRecords(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: records_scene::Enter(); break;
    case SM_PHASE_UPDATE: records_scene::Frame(machine); break;
    case SM_PHASE_EXIT: records_scene::Exit(); break;
    default: break;
    }
    return 1;
}
