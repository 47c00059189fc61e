// The winner scene: a celebration over the winner's portrait, the lots panel and the assets
// panel sliding through, and, when one person beat three computers with a character other than
// the seventh, the typed name in its box, the print offer, the record kept in "result.dat", the
// seventh character's marker when earned and the registry record stored; then the ending.
#include <cstdio>
#include <cstring>

#include "engine/anim_seq.h"
#include "engine/app_state.h"
#include "engine/cd_music.h"
#include "engine/cd_player.h"
#include "engine/controller.h"
#include "engine/game_counts.h"
#include "engine/glyph_text.h"
#include "engine/layer_pictures.h"
#include "engine/marker_wait.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/picture_dc.h"
#include "engine/record_looks.h"
#include "engine/reg_record.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/state_machine.h"
#include "game/backdrop_picture.h"
#include "game/menu_panel.h"
#include "game/print_offer.h"
#include "game/result_file.h"
#include "game/result_looks.h"
#include "game/scenes.h"
#include "game/winner_name.h"
#include "game/winner_scene.h"
#include "platform/text_dc.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/player_result.h"

namespace winner_scene {
enum : int {
    CD_TRACK = 4,
    FIRST_OPENING = 50,
    SECOND_OPENING = 52,
    LOOP = 51,
    SEAT_ANIMATION = 53, // + seat
    PORTRAIT = 400,      // + character, of "sprite2.dat"
    FIGURE_GLYPHS = GlyphSetBase(RESULT_FIGURE_GLYPHS),
    PORTRAIT_X = 191,
    PORTRAIT_Y = 81,
    CYCLE_FIRST = 224,
    CYCLE_LAST = 231,
    CYCLE_DELAY = 3,
    HOLD_DELAY = 1000,
    SECOND_RELEASE_DELAY = 5,
    PANEL_WIDTH = 640,
    PANEL_HEIGHT = 65,
    // Both slides of a panel are 640 pixels long, a multiple of this step, so it stops exactly at
    // x 0 and then at 640.
    PANEL_STEP = 10,
    LEVEL_X = 48,
    LEVEL_PITCH = 84,
    LEVEL_Y = 4,
    RANK_PICTURE = 612, // + rank
    RANK_X = 522,
    RANK_Y = 19,
    NAME_BOX_X = 58,
    BOX_LOW = 482, // out of sight
    BOX_HIGH = 212,
    MOVE_STEP = 10,
    NAME_FONT_HEIGHT = 48,
    NAME_FONT_WEIGHT = 400,
    UNLOCKING_CHARACTER = 0,
    SEVENTH_CHARACTER = 6,
    COMPUTERS_FOR_A_RECORD = 3,
    STEP_LEAVE = 30,
};

const PLATRECT kNameRect = {WINNER_NAME_LEFT, WINNER_NAME_TOP, WINNER_NAME_RIGHT,
                            WINNER_NAME_BOTTOM};

// Everything the scene holds between frames. Enter overwrites it whole, so Exit must have released
// the pictures, font and animations of the visit before.
struct WINNERSCENE {
    REGRECORD reg;
    RESULTRECORD record;
    PLAYERRESULT entry;
    uint32_t days;
    int rank;
    int step;
    MARKERWAIT markerWait; // for the animation of the current step
    WINNERNAME name;
    PLATFONT* font;
    ANIMSEQ* animations[4]; // the first and second openings, the loop, the seat's
    PICTURE* portrait;
    PICTURE* panel;
    PICTURE* box;   // the shown name box, later picture 704
    PICTURE* clean; // the clean box, later the large character picture
    int cycle;
};

enum : int { FIRST = 0, SECOND = 1, LOOPING = 2, SEAT = 3 };

WINNERSCENE s_winner;

// The caller owns the picture. A failed load is only reported and gives null, which callers have
// to allow for.
PICTURE* LoadSprite(int id) {
    PICTURE* p = LoadPackPicture(g_Sprite2Pack, (uint32_t)id);
    if (!p) fprintf(stderr, "Winner: picture %d of sprite2.dat cannot be loaded\n", id);
    return p;
}

PICTURE* ShowSprite(int id, int x, int y) {
    return ShowLayerPicture(LoadSprite(id), x, y);
}

void BlitSprite(int id, PICTURE* dest, int x, int y) {
    PICTURE* p = LoadSprite(id);
    if (p && dest) BlitPictureAt(p, dest, x, y);
    // Outside the test above, so a picture that did load is released even when there is no
    // destination.
    FreePicture(p);
}

// Creates an animation, puts it on a layer and keeps it in its slot, from which Exit removes and
// deletes it. Each slot is filled once per visit; filling one again would lose the object already
// there. The marker wait is shared by all slots and counts from the latest start.
ANIMSEQ* StartAnimation(int slot, int number, int y, uint32_t mode) {
    ANIMSEQ* a = new ANIMSEQ(g_InterfacePack, g_Sprite1Pack, number, nullptr, ANIM_FLAG_KEEP);
    a->SetPosition(0, y);
    a->SetMode(mode);
    if (g_Screen) g_Screen->SetLayer(-1, SpriteLayerObject(a), MENU_SPRITE_LAYER_FLAGS);
    s_winner.animations[slot] = a;
    s_winner.markerWait.Restart();
    return a;
}

// Gives the animation a long delay. Frame repeats this in each frame of the steps that wait, and a
// short delay set later lets the animation run on.
void Hold(int slot) {
    if (s_winner.animations[slot]) s_winner.animations[slot]->SetDelay(HOLD_DELAY);
}

// The marker came (one of another value is dropped), or the wait has lasted as long as a
// marker wait may.
bool MarkerCame(int slot, uint32_t marker) {
    // A missing animation counts as arrived, so the show cannot stall on a marker that nobody will
    // send. The wait is restarted on success, ready for the next step's marker.
    ANIMSEQ* a = s_winner.animations[slot];
    if (!a || s_winner.markerWait.Over(a, marker)) {
        s_winner.markerWait.Restart();
        return true;
    }
    return false;
}

// Moves the picture by dy; true once it is at `until`.
bool Slide(PICTURE* p, int dy, int dx, int until) {
    // Without a picture the move is over at once, and the steps go on without it.
    if (!p) return true;
    p->x = (int16_t)(p->x + dx);
    p->y = (int16_t)(p->y + dy);
    // Only one axis is watched: x if dx is given, otherwise y. The sign of the move picks the
    // comparison. The panel going from -640 by 10 reaches 0 on the 64th call; the box going from
    // 482 by -10 reaches 212 on the 27th.
    const int at = dx ? p->x : p->y;
    return (dx > 0 || dy > 0) ? at >= until : at <= until;
}

// Builds the first panel left of the screen, where step 3 starts to slide it in. If the picture
// cannot be created, panel stays null and Slide lets the panel steps pass.
void BuildLotsPanel() {
    WINNERSCENE& s = s_winner;
    s.panel = CreatePicture(PANEL_WIDTH, PANEL_HEIGHT, 255);
    if (!s.panel) return;
    s.panel->kind = PIC_COLORKEY;
    ShowLayerPicture(s.panel, -PANEL_WIDTH, WINNER_PANEL_Y);
    // Icon and count advance by the same pitch: for level 2 the icon stands at 48 + 168 = 216 and
    // the count at 89 + 168 = 257.
    for (int i = 0; i < (int)LOT_LEVEL_COUNT; ++i) {
        BlitSprite(ResultLevelIcon(s.entry.seat, i, s.entry.characterId), s.panel,
                   LEVEL_X + LEVEL_PITCH * i, LEVEL_Y);
        DrawGlyphNumber(s.panel, (int32_t)s.entry.lots[i], FIGURE_GLYPHS,
                        WINNER_LOTS_X + LEVEL_PITCH * i, WINNER_FIGURE_Y);
    }
    BlitSprite(RANK_PICTURE + s.rank, s.panel, RANK_X, RANK_Y);
    UpdatePictureBackup(s.panel);
}

// Reuses the lots panel's picture and layer. Frame calls it only when that panel has left at the
// right, so neither the wiping nor the jump back to the left edge is seen.
void BuildAssetsPanel() {
    WINNERSCENE& s = s_winner;
    if (!s.panel) return;
    FillPicture(s.panel, 255);
    s.panel->x = -PANEL_WIDTH;
    BlitSprite(RESULT_ASSETS_LABEL, s.panel, RESULT_PANEL_ASSETS_LABEL_X,
               RESULT_PANEL_ASSETS_LABEL_Y);
    DrawGlyphNumber(s.panel, ResultAssetsShown(s.entry.totalAssets), FIGURE_GLYPHS,
                    RESULT_PANEL_ASSETS_LABEL_X + RESULT_FIGURE_AFTER_LABEL, WINNER_FIGURE_Y);
    BlitSprite(RESULT_DAYS_LABEL, s.panel, RESULT_PANEL_DAYS_LABEL_X, RESULT_PANEL_DAYS_LABEL_Y);
    DrawGlyphNumber(s.panel, (int32_t)s.days, FIGURE_GLYPHS,
                    RESULT_PANEL_DAYS_LABEL_X + RESULT_FIGURE_AFTER_LABEL, WINNER_FIGURE_Y);
    UpdatePictureBackup(s.panel);
}

// Only one person against three computers, with a character other than the seventh, keeps a
// record.
bool KeepsARecord() {
    return s_winner.entry.characterId != SEVENTH_CHARACTER &&
           g_ComputerPlayerCount == COMPUTERS_FOR_A_RECORD;
}

// Loads the same picture twice: one copy is shown and written on, the other stays unmarked and off
// the layers, so that RedrawName can restore the box from it.
void ShowNameBox() {
    WINNERSCENE& s = s_winner;
    s.box = ShowSprite(WINNER_NAME_BOX + (int)s.entry.seat, NAME_BOX_X, BOX_LOW);
    s.clean = LoadSprite(WINNER_NAME_BOX + (int)s.entry.seat);
}

void RedrawName() {
    WINNERSCENE& s = s_winner;
    if (!s.box) return;
    // The whole box is restored before drawing; otherwise a character taken back, or the name's
    // former centred position, would show through.
    FillPicture(s.box, 255);
    if (s.clean) CopyPicture(s.box, s.clean);
    UpdatePictureBackup(s.box);
    PLATDC* dc = PictureGetDC(s.box);
    if (!dc) return;
    PlatSelectFont(dc, s.font);
    PlatSetTextColor(dc, PLATRGB{0, 0, 0});
    PlatSetBkMode(dc, PLAT_BK_TRANSPARENT);
    const char* text = (const char*)s.name.bytes;
    // The length is passed because a name that fills all its bytes has no terminating 0.
    PlatDrawText(dc, text, (int32_t)s.name.length, &kNameRect,
                 PLAT_DT_CENTER | PLAT_DT_VCENTER | PLAT_DT_SINGLELINE);
    int32_t width = 0, height = 0;
    PlatGetTextExtent(dc, text, (int32_t)s.name.length, &width, &height);
    // TypeIntoName tests this width when the next character comes, so each change of the name has
    // to pass through here.
    s.name.lastWidth = width;
    PictureReleaseDC(s.box, dc);
}

// Forgets any key typed during the show, so that it neither starts nor ends the name, and opens
// step 11.
void StartNameEntry() {
    ClearWinnerName(&s_winner.name);
    g_CharTyped = 0;
    g_LastChar = 0;
    s_winner.step = 11;
}

// Takes at most one character per frame. The typed flag is cleared only if the character was used;
// an ignored one is offered again in the next frame.
void NameEntry() {
    if (!g_CharTyped) return;
    switch (TypeIntoName(&s_winner.name, g_LastChar)) {
    case NAME_ENDED:
        g_CharTyped = 0;
        s_winner.step = 12;
        break;
    case NAME_CHANGED:
        g_CharTyped = 0;
        RedrawName();
        break;
    case NAME_IGNORED: break;
    }
}

void ShowPrinter() {
    WINNERSCENE& s = s_winner;
    DropLayerPicture(&s.box);
    // The clean box was never on a layer, so freeing it is enough. From here on the field holds
    // the large character picture, which is on a layer and is dropped by Exit as such.
    FreePicture(s.clean);
    s.clean = nullptr;
    s.box = ShowSprite(RESULT_PRINTER_PICTURE, RESULT_PRINTER_X, RESULT_PRINTER_LOW);
    s.clean = LoadPcxPicture(g_BitmapsPack, RecordPortrait(s.entry.characterId, s.entry.seat));
    if (s.clean) {
        s.clean->kind = PIC_COLORKEY;
        // Starts below the screen at a fixed distance from the printer; step 13 moves both by the
        // same amount, which keeps that distance.
        ShowLayerPicture(s.clean, RESULT_LARGE_X, RESULT_PRINTER_LOW + RESULT_LARGE_BELOW_PRINTER);
    }
}

// Runs once, at the end of step 13, with the name complete. The record is made first because both
// the print offer and the file take it from g_ResultRecord. A failed append is reported and does
// not keep the registry record from being saved.
void KeepTheResult() {
    WINNERSCENE& s = s_winner;
    g_ResultRecord = MakeResultRecord(s.entry, s.days, s.name.bytes, s.name.length);
    const uint32_t character = s.entry.characterId, seat = s.entry.seat;
    OfferResultPrint(g_ResultRecord, character, seat);
    if (!AppendResultRecord(g_ResultRecord))
        fprintf(stderr, "Winner: the record could not be added to result.dat\n");
    // Only character 0 with rank index 0 earns the marker. It is written into the registry record
    // before the save below, which stores it.
    if (character == UNLOCKING_CHARACTER && s.rank == 0) MakeUnlockMarker(s.reg.unlockMarker);
    SaveRegRecord(&s.reg);
}

// Asks for the ending scene, then waits until the palette has faded out before the frame returns.
void Leave(STATEMACHINE* machine) {
    machine->nextId = SCENE_ENDING;
    machine->request = SM_REQ_CHANGE;
    PalFadeOut();
    PalWaitFade();
}

void ShowTheWinner() {
    WINNERSCENE& s = s_winner;
    MemFree(ShowBackdropPicture(WINNER_BACKGROUND));
    // Advanced once by hand before it is held.
    StartAnimation(FIRST, FIRST_OPENING, 0, ANIM_MODE_HOLD)->Advance();
    Hold(FIRST);
    s.portrait = ShowSprite(PORTRAIT + (int)s.entry.characterId, PORTRAIT_X, PORTRAIT_Y);
    StartAnimation(SECOND, SECOND_OPENING, 0, ANIM_MODE_HOLD);
    Hold(SECOND);
    StartAnimation(LOOPING, LOOP, 0, ANIM_MODE_LOOP);
    s.cycle = PalAddCycle(CYCLE_FIRST, CYCLE_LAST, CYCLE_DELAY);
    if (s.cycle >= 0) PalStartCycle(s.cycle);
    // Comes last, when the backdrop, portrait and animations are all in place.
    PalFadeIn();
}

void Enter(STATEMACHINE* machine) {
    WINNERSCENE& s = s_winner;
    PlayCDMusic(CD_TRACK, CD_REPEAT_FLAG);
    s = WINNERSCENE{};
    // The reset leaves 0 here, which counts as a valid cycle; a negative value means there is none
    // to remove.
    s.cycle = -1;
    LoadRegRecord(&s.reg);
    s.font = PlatCreateFont("Arial", NAME_FONT_HEIGHT, NAME_FONT_WEIGHT);
    s.days = g_DayCount;
    memcpy(&g_WinnerEntry, machine->args, sizeof g_WinnerEntry);
    s.entry = g_WinnerEntry;
    // Ranking needs only the result and the days, so the name, not typed yet, can stay empty.
    RESULTRECORD shown{};
    shown.result = s.entry;
    shown.days = s.days;
    s.rank = ResultRankIndex(shown);
    s.step = 0;
    // Seat and character select pictures by number, and the seat also indexes the controllers.
    // With either out of range nothing is shown, and the first frame goes straight to leaving.
    if (s.entry.seat >= SEAT_COUNT || s.entry.characterId >= CHARACTER_COUNT) {
        fprintf(stderr, "Winner: no seat %u or character %u; the ending follows\n",
                (unsigned)s.entry.seat, (unsigned)s.entry.characterId);
        s.step = STEP_LEAVE;
        return;
    }
    ShowTheWinner();
}

// Advances the show by at most one step per frame. Steps 0 to 2 play the openings and the seat's
// animation, 3 to 8 slide the two panels through, 9 decides whether a record is kept, 10 to 13
// handle name, printer and record, and 30 leaves. Only the winner's own controller is read.
void Frame(STATEMACHINE* machine) {
    WINNERSCENE& s = s_winner;
    machine->request = 0;
    // Checked again because a frame still runs after Enter has refused the seat.
    CONTROLLER* pad = s.entry.seat < SEAT_COUNT ? g_SlotControllers[s.entry.seat] : nullptr;
    uint32_t pressed = 0;
    if (pad) {
        pad->Poll();
        pad->GetButtonsEx(&pressed);
    }
    const bool button1 = (pressed & PAD_BUTTON1) != 0;
    // Keeps the seat's animation still while the panels pass over it; steps 2 and 9 need it
    // running to get their markers.
    if (s.step >= 3 && s.step <= 8) Hold(SEAT);
    switch (s.step) {
    case 0:
        Hold(FIRST);
        Hold(SECOND);
        if (!button1) break;
        if (s.animations[FIRST]) s.animations[FIRST]->SetDelay(0);
        if (s.animations[SECOND]) s.animations[SECOND]->SetDelay(SECOND_RELEASE_DELAY);
        // The wait has been counting while the button was awaited; without a restart it could be
        // over before the marker has had a chance to come.
        s.markerWait.Restart();
        s.step = 1;
        break;
    case 1:
        if (!MarkerCame(FIRST, ANIM_MARKER_END)) break;
        StartAnimation(SEAT, SEAT_ANIMATION + (int)s.entry.seat, WINNER_PANEL_Y, ANIM_MODE_HOLD);
        s.step = 2;
        break;
    case 2:
        if (!MarkerCame(SEAT, ANIM_MARKER_HIT)) break;
        Hold(SEAT);
        BuildLotsPanel();
        s.step = 3;
        break;
    // Shared by both panels: 3 leads to 4 for the lots, 6 to 7 for the assets.
    case 3:
    case 6:
        if (Slide(s.panel, 0, PANEL_STEP, 0)) ++s.step;
        break;
    case 4:
    case 7:
        if (button1) ++s.step;
        break;
    case 5:
        if (Slide(s.panel, 0, PANEL_STEP, PANEL_WIDTH)) {
            BuildAssetsPanel();
            s.step = 6;
        }
        break;
    case 8:
        if (!Slide(s.panel, 0, PANEL_STEP, PANEL_WIDTH)) break;
        // Releases the animation held since step 2, so that it can reach the end marker step 9
        // waits for.
        if (s.animations[SEAT]) s.animations[SEAT]->SetDelay(0);
        s.markerWait.Restart();
        s.step = 9;
        break;
    case 9:
        if (!MarkerCame(SEAT, ANIM_MARKER_END)) break;
        if (!KeepsARecord()) {
            s.step = STEP_LEAVE;
            break;
        }
        ShowNameBox();
        s.step = 10;
        break;
    case 10:
        if (Slide(s.box, -MOVE_STEP, 0, BOX_HIGH)) StartNameEntry();
        break;
    case 11: NameEntry(); break;
    case 12:
        if (Slide(s.box, MOVE_STEP, 0, BOX_LOW)) {
            ShowPrinter();
            s.step = 13;
        }
        break;
    case 13:
        // Moved before the printer's test, so the character picture also takes the last step of
        // the rise.
        if (s.clean) s.clean->y = (int16_t)(s.clean->y - MOVE_STEP);
        if (!Slide(s.box, -MOVE_STEP, 0, RESULT_PRINTER_HIGH)) break;
        KeepTheResult();
        s.step = STEP_LEAVE;
        break;
    case STEP_LEAVE: Leave(machine); break;
    default: break;
    }
}

void Exit() {
    WINNERSCENE& s = s_winner;
    PlatDeleteFont(s.font);
    s.font = nullptr;
    if (s.cycle >= 0) PalRemoveCycle(s.cycle);
    s.cycle = -1;
    DropLayerPicture(&s.box);
    DropLayerPicture(&s.clean);
    DropLayerPicture(&s.portrait);
    DropLayerPicture(&s.panel);
    // Taken by reference so that the null lands in the array. The screen has to let go of an
    // animation before it is deleted.
    for (ANIMSEQ*& a : s.animations) {
        if (!a) continue;
        if (g_Screen) g_Screen->RemoveObject(SpriteLayerObject(a));
        delete a;
        a = nullptr;
    }
}
} // namespace winner_scene

PLAYERRESULT g_WinnerEntry;
RESULTRECORD g_ResultRecord;

int WinnerSceneStep() {
    return winner_scene::s_winner.step;
}

// Works on the second machine alone: its arguments bring the winner's entry, and its request and
// next scene carry the way out.
uint32_t SceneWinner(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: winner_scene::Enter(machine); break;
    case SM_PHASE_UPDATE: winner_scene::Frame(machine); break;
    case SM_PHASE_EXIT: winner_scene::Exit(); break;
    default: break;
    }
    return 1;
}
