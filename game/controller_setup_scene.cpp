// The controller set-up scene: a hand moves over the four seats' boxes, the default button and
// the exit button; on a seat, a list of the devices present gives that seat a device, taking it
// from the seat that had it; the layout is applied and kept in the registry record on leaving
// after a change, and at once by the default button.
#include <cstdio>

#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/joystick.h"
#include "engine/marker_wait.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/reg_record.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/sound_effect.h"
#include "engine/state_machine.h"
#include "game/backdrop_picture.h"
#include "game/device_choice.h"
#include "game/front_end_return.h"
#include "game/scenes.h"
#include "game/slot_objects.h"
#include "players/lead_controller.h"

namespace controller_setup_scene {
// Runs the set-up screen as a small state machine on one static CTRLSETUP. Each update polls the
// combined controller, moves a running scroll and then picks a handler: FreeHand while busy is 0,
// otherwise the seat list, the default button or the exit button according to hand. The seat list
// changes only the choice array; the real controllers follow in ApplyLayout, which runs at the
// default button or on leaving with a changed layout. Waits for animations are counted in step,
// which FreeHand sets back to 0.
enum : int {
    BACKDROP = 54,
    HEADING = 414,
    SEAT_PANEL = 415,
    LIST_ENTRY = 416,  // + device code
    SEAT_DEVICE = 424, // + device code
    LIST_CURSOR = 432,
    LIST_FRAME = 117,
    HAND_ANIM = 32,
    EXIT_PROMPT_ANIM = 33,
    EXIT_BUTTON_ANIM = 34,
    HAND_REST_FRAME = 13,
    HAND_DEFAULT = 4,
    HAND_EXIT = 5,
    ROW_X = 521,
    ROW_Y = 78,
    ROW_STEP = 88,
    ROW_TOP_SPARE_Y = -10,
    CURSOR_X = 490,
    CURSOR_Y = 95,
    EXIT_X = 539,
    EXIT_Y = 365,
    // 11 frames of 8 pixels make 88, exactly ROW_STEP, so a scroll ends with the rows on their
    // places. ROW_TOP_SPARE_Y follows the same rule: 78 - 88 = -10. Change these values together.
    SCROLL_FRAMES = 11,
    SCROLL_STEP = 8,
    HOLD_DELAY = 1000,
    SOUND_MOVE = 76,
    SOUND_CHOOSE = 82,
    SOUND_BACK = 74,
};

// Hand index 0..3 is seat 0, 2, 1, 3: the boxes read seat 0 and seat 2 across the top.
const uint32_t kHandSeat[SEAT_COUNT] = {0, 2, 1, 3};
// Indexed by hand, not by seat, and without an entry for HAND_EXIT: the hand is hidden there, and
// FreeHand returns before it would read these tables.
const int kHandX[5] = {22, 248, 22, 248, 125};
const int kHandY[5] = {125, 125, 269, 269, 385};
// Indexed by seat. Hand 1 stands at x 248 and means seat 2, whose picture is at x 334.
const int kSeatX[SEAT_COUNT] = {108, 108, 334, 334};
const int kSeatY[SEAT_COUNT] = {130, 274, 130, 274};

struct CTRLSETUP {
    REGRECORD record;
    uint32_t list[DEVICE_CODE_COUNT];
    uint32_t listCount;
    uint32_t entryChoice[SEAT_COUNT]; // kept from visit to visit for a seat of no known device
    // The device code of each seat as shown on the screen; it may differ from the seat's live
    // controller until ApplyLayout runs.
    uint32_t choice[SEAT_COUNT];
    // hand is 0..3 for the seat boxes, two to a line, then HAND_DEFAULT and HAND_EXIT. target is
    // where the hand goes once the exit button has played back.
    int hand, target;
    uint8_t busy, step;
    // row is the cursor's place in the window, 0..2, and offset is the list entry at the window's
    // top, so list[row + offset] is the entry under the cursor. spare is the index in rows of the
    // picture outside the window; scrollLeft counts the frames a scroll still has to run.
    int row, offset, spare, scrollLeft, scrollStep;
    MARKERWAIT markerWait; // for the hand's or a button's end marker
    SLOTPICTURE heading, panel, seat[SEAT_COUNT], frame, cursor;
    // Used as a ring: three pictures fill the window and the fourth waits above or below it for
    // the next scroll.
    PICTURE* rows[4];
    SLOTANIMATION handAnim, exitButton, exitPrompt;
};

CTRLSETUP s_setup;

// True at the animation's end marker, or once the wait has gone on too long.
bool MarkerEnded(CTRLSETUP* c, ANIMSEQ* a) {
    // A missing animation counts as ended, so that a step waiting for it still moves on. The wait
    // is restarted here to be ready for the next step.
    if (!a || c->markerWait.Over(a)) {
        c->markerWait.Restart();
        return true;
    }
    return false;
}

// The long delay keeps the animation on its frame; SetDelay(0) elsewhere lets it run again.
void Hold(ANIMSEQ* a) {
    if (a) a->SetDelay(HOLD_DELAY);
}

// The hand back on its resting frame, stepped once and held.
void RestHand(CTRLSETUP* c) {
    ANIMSEQ* hand = c->handAnim.animation;
    if (!hand) return;
    hand->SetFrame(HAND_REST_FRAME);
    hand->Advance();
    Hold(hand);
}

void PlaceSlotPicture(SLOTPICTURE* s, RESPACK* bank, int id, int x, int y) {
    PutSlotPicture(s, bank, id);
    MoveSlotPicture(s, x, y);
}

void ShowSeatDevice(CTRLSETUP* c, uint32_t seat) {
    PlaceSlotPicture(&c->seat[seat], g_Sprite2Pack, SEAT_DEVICE + (int)c->choice[seat],
                     kSeatX[seat], kSeatY[seat]);
}

// A row picture refilled with the list's entry `index`.
void FillRow(PICTURE* row, const CTRLSETUP* c, int index) {
    if (!row) return;
    // The row is cleared first, so an index outside the list leaves it blank instead of showing
    // its former entry.
    FillPicture(row, 255);
    if (index >= 0 && index < (int)c->listCount) {
        PICTURE* entry = LoadPackPicture(g_Sprite2Pack, LIST_ENTRY + c->list[index]);
        if (entry) CopyPicture(row, entry);
        FreePicture(entry);
    }
    UpdatePictureBackup(row);
}

void CreateRows(CTRLSETUP* c) {
    // Every row takes the size of the first entry's picture, so the device list must be built
    // before this. If that picture does not load, the rows are 1 by 1.
    PICTURE* first = LoadPackPicture(g_Sprite2Pack, LIST_ENTRY + c->list[0]);
    int w = first ? first->width : 1, h = first ? first->height : 1;
    FreePicture(first);
    for (int i = 0; i < 4; ++i) {
        PICTURE* row = CreatePicture(w, h, 255);
        c->rows[i] = row;
        if (!row) continue;
        row->kind = PIC_COLORKEY;
        row->x = ROW_X;
        // The rows start at 78, 166, 254 and 342; the last one is the spare below the window.
        row->y = (int16_t)(ROW_Y + ROW_STEP * i);
        FillRow(row, c, i);
        if (g_Screen) g_Screen->SetLayer(-1, row, 0);
    }
}

void PlaceAnimation(SLOTANIMATION* s, int id, uint32_t mode, int x, int y) {
    PutSlotAnimation(s, g_InterfacePack, id, ANIM_FLAG_KEEP, mode);
    MoveSlotAnimation(s, x, y);
}

// The seats' devices as their controllers report them; a controller of no known kind keeps
// the choice the seat had before.
void ReadSeatDevices(CTRLSETUP* c) {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        CONTROLLER* ctl = g_SlotControllers[seat];
        uint32_t code = ctl ? DeviceCodeOf(ctl->GetKind(), ctl->GetDeviceNumber()) : DEVICE_NONE;
        if (code != DEVICE_NONE) c->entryChoice[seat] = code;
        // The code is added to a picture number and handed to the controller functions, so a value
        // out of range becomes 0.
        if (c->entryChoice[seat] >= DEVICE_CODE_COUNT) c->entryChoice[seat] = 0;
        c->choice[seat] = c->entryChoice[seat];
    }
}

void Enter(CTRLSETUP* c) {
    // The whole record is loaded first because saving later writes all of it back, not just the
    // layout.
    LoadRegRecord(&c->record);
    c->listCount = BuildDeviceList(g_JoystickCount, c->list);
    ReadSeatDevices(c);
    MemFree(ShowBackdropPicture(BACKDROP));
    c->heading = c->panel = c->frame = c->cursor = EmptySlotPicture();
    for (SLOTPICTURE& s : c->seat)
        s = EmptySlotPicture();
    c->handAnim = c->exitButton = c->exitPrompt = EmptySlotAnimation();
    PlaceSlotPicture(&c->heading, g_Sprite2Pack, HEADING, 174, 4);
    PlaceSlotPicture(&c->panel, g_Sprite2Pack, SEAT_PANEL, 14, 84);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        ShowSeatDevice(c, seat);
    CreateRows(c);
    PutSlotPcx(&c->frame, g_BitmapsPack, LIST_FRAME);
    MoveSlotPicture(&c->frame, 479, 0);
    PlaceSlotPicture(&c->cursor, g_Sprite2Pack, LIST_CURSOR, CURSOR_X, CURSOR_Y);
    PlaceAnimation(&c->handAnim, HAND_ANIM, ANIM_MODE_LOOP, kHandX[0], kHandY[0]);
    RestHand(c);
    PlaceAnimation(&c->exitButton, EXIT_BUTTON_ANIM, ANIM_MODE_HOLD, EXIT_X, EXIT_Y);
    if (c->exitButton.animation) c->exitButton.animation->Advance();
    Hold(c->exitButton.animation);
    if (g_Screen) g_Screen->Present();
    PalFadeIn();
    c->hand = 0;
    c->busy = c->step = 0;
    c->row = c->offset = 0;
    // Matches CreateRows, which puts row 3 below the window.
    c->spare = 3;
    c->scrollLeft = c->scrollStep = 0;
    c->markerWait.Restart();
}

// Every seat's layout pair and controller from its choice, and a new combined controller; the
// lead controller follows its seat's new controller.
void ApplyLayout(CTRLSETUP* c) {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        DeviceLayoutPair(c->choice[seat], &c->record.layout[seat].kind,
                         &c->record.layout[seat].argument);
        CONTROLLER* old = g_SlotControllers[seat];
        g_SlotControllers[seat] = CreateDeviceController(c->choice[seat]);
        // The lead pointer is moved over before the old controller is deleted, or it would dangle.
        // The test of old keeps a null lead from matching an empty seat.
        if (old && g_LeadController == old) g_LeadController = g_SlotControllers[seat];
        delete old;
    }
    // The combined controller worked on the seat controllers deleted above, so it is replaced as
    // well. Update has already read its input for this frame.
    delete g_AnyController;
    g_AnyController = new MULTICONTROLLER;
    g_AnyController->SetControllers(g_SlotControllers);
}

void FreeHand(CTRLSETUP* c, uint32_t newDirections, uint32_t newButtons) {
    // Even hands are the left column and odd ones the right, so up and down change the hand by 2
    // and left and right by 1. Each test sees the result of the one before: down and right
    // together take hand 0 to 2 and then to 3.
    if ((newDirections & PAD_UP) && c->hand > 1) c->hand -= 2, PlaySoundEffect(SOUND_MOVE);
    if ((newDirections & PAD_DOWN) && c->hand < 4) c->hand += 2, PlaySoundEffect(SOUND_MOVE);
    if ((newDirections & PAD_LEFT) && (c->hand & 1)) c->hand -= 1, PlaySoundEffect(SOUND_MOVE);
    if ((newDirections & PAD_RIGHT) && !(c->hand & 1)) c->hand += 1, PlaySoundEffect(SOUND_MOVE);
    ANIMSEQ* hand = c->handAnim.animation;
    c->step = 0;
    // Reaching the exit button is enough to start it, without a button press: the hand is hidden,
    // the button's animation is released and ExitFrame takes over on the next update.
    if (c->hand == HAND_EXIT) {
        ShowSlotAnimation(&c->handAnim, 0);
        if (c->exitButton.animation) c->exitButton.animation->SetDelay(0);
        c->busy = 1;
        return;
    }
    MoveSlotAnimation(&c->handAnim, kHandX[c->hand], kHandY[c->hand]);
    if (c->hand == HAND_DEFAULT) {
        if (newButtons & PAD_BUTTON1) PlaySoundEffect(SOUND_CHOOSE), c->busy = 1;
        return;
    }
    Hold(c->exitButton.animation);
    if (newButtons & PAD_BUTTON1) {
        PlaySoundEffect(SOUND_CHOOSE);
        if (hand) hand->SetDelay(0);
        c->busy = 1;
    } else {
        Hold(hand);
    }
}

// Towards the end with offset 0 and spare 3, row 3 is put at y 342 and filled with entry 3, spare
// becomes 0 and offset 1. The scroll then brings row 3 to 254, while row 0 goes from 78 to -10 and
// is the new spare. The other way, the spare enters at -10 and the bottom row takes its part.
void StartScroll(CTRLSETUP* c, int towardsEnd) {
    PICTURE* spare = c->rows[c->spare];
    if (spare) spare->y = (int16_t)(towardsEnd ? ROW_Y + 3 * ROW_STEP : ROW_TOP_SPARE_Y);
    // Filled before offset changes, as both indexes count from the old window.
    FillRow(spare, c, towardsEnd ? c->offset + 3 : c->offset - 1);
    c->spare = towardsEnd ? (c->spare + 1) % 4 : (c->spare + 3) % 4;
    c->offset += towardsEnd ? 1 : -1;
    c->scrollLeft = SCROLL_FRAMES;
    c->scrollStep = towardsEnd ? -SCROLL_STEP : SCROLL_STEP;
    PlaySoundEffect(SOUND_MOVE);
}

void MoveListCursor(CTRLSETUP* c, uint32_t newDirections) {
    if (c->scrollLeft) return;
    // The largest offset that keeps the window full: with 5 entries it is 2, and row 2 then points
    // to entry 4, the last. This relies on a list of at least three entries.
    const int lastOffset = (int)c->listCount - 3;
    if (newDirections & PAD_UP) {
        if (c->row == 0 && c->offset > 0)
            StartScroll(c, 0);
        else if (c->row > 0)
            --c->row, PlaySoundEffect(SOUND_MOVE);
    }
    // The up press may have just started a scroll; a second one must not begin before it has
    // finished.
    if (c->scrollLeft) return;
    if (newDirections & PAD_DOWN) {
        if (c->row == 2 && c->offset < lastOffset)
            StartScroll(c, 1);
        else if (c->row < 2)
            ++c->row, PlaySoundEffect(SOUND_MOVE);
    }
    MoveSlotPicture(&c->cursor, CURSOR_X, CURSOR_Y + ROW_STEP * c->row);
}

// A running scroll moves on every frame, so that it never stops half way when the list
// closes.
void StepScroll(CTRLSETUP* c) {
    if (!c->scrollLeft) return;
    for (PICTURE* row : c->rows)
        if (row) row->y = (int16_t)(row->y + c->scrollStep);
    --c->scrollLeft;
}

void ListFrame(CTRLSETUP* c, uint32_t newDirections, uint32_t newButtons) {
    uint32_t seat = kHandSeat[c->hand];
    // Backing out leaves the choice untouched, and it wins when both buttons are pressed in the
    // same frame.
    if (newButtons & PAD_BUTTON2) {
        PlaySoundEffect(SOUND_BACK);
        c->busy = 0;
        RestHand(c);
    } else if (newButtons & PAD_BUTTON1) {
        PlaySoundEffect(SOUND_CHOOSE);
        // Only the choices change here. A result of 0 or more names another seat whose device
        // changed too, so its picture is renewed as well. offset is already the new one during a
        // scroll, so the entry moving in is the one taken.
        int other = ChooseDevice(c->choice, seat, c->list[c->row + c->offset], g_JoystickCount);
        if (other >= 0) ShowSeatDevice(c, (uint32_t)other);
        ShowSeatDevice(c, seat);
        c->busy = 0;
        RestHand(c);
    }
    MoveListCursor(c, newDirections);
    Hold(c->exitButton.animation);
}

void DefaultFrame(CTRLSETUP* c) {
    ANIMSEQ* hand = c->handAnim.animation;
    if (c->step == 0) {
        if (hand) {
            hand->SetFrame(1);
            hand->SetDelay(0);
            // An old end marker is cleared, or the wait in the next step could end at once.
            hand->TakeMarker();
        }
        // The record is saved with the flag cleared before ApplyLayout writes the default pairs
        // into it, so those pairs are not part of this save.
        c->record.layoutSaved = 0;
        SaveRegRecord(&c->record);
        DefaultDeviceRow(g_JoystickCount, c->choice);
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            // The defaults become the state to compare with, so leaving without a further change
            // saves nothing.
            c->entryChoice[seat] = c->choice[seat];
            ShowSeatDevice(c, seat);
        }
        ApplyLayout(c);
        c->step = 1;
    } else if (MarkerEnded(c, hand)) {
        RestHand(c);
        c->busy = 0;
    }
    Hold(c->exitButton.animation);
}

void PlayExitBackwards(CTRLSETUP* c) {
    DropSlotAnimation(&c->exitPrompt);
    ANIMSEQ* button = c->exitButton.animation;
    if (!button) return;
    button->SetDirection(0);
    // Clears the marker of the forward run, so that the following step waits for the end of the
    // backward one.
    button->TakeMarker();
}

bool LayoutChanged(const CTRLSETUP* c) {
    // Compares values, so a seat changed and then set back does not count as a change.
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        if (c->choice[seat] != c->entryChoice[seat]) return true;
    return false;
}

// Step 0 waits for the button to play out, step 1 shows the prompt and takes input, step 2 returns
// to the hand and step 3 leaves the scene. Steps 2 and 3 both wait for the button to play back
// first.
void ExitFrame(STATEMACHINE* machine, CTRLSETUP* c, uint32_t newDirections, uint32_t newButtons) {
    ANIMSEQ* button = c->exitButton.animation;
    switch (c->step) {
    case 0:
        if (!MarkerEnded(c, button)) break;
        PlaceAnimation(&c->exitPrompt, EXIT_PROMPT_ANIM, ANIM_MODE_LOOP, EXIT_X, EXIT_Y);
        c->step = 1;
        break;
    case 1:
        if (newDirections & (PAD_UP | PAD_LEFT)) {
            PlaySoundEffect(SOUND_MOVE);
            PlayExitBackwards(c);
            // The same neighbours as in FreeHand: up from 5 is 3, left is 4. Up wins if both are
            // pressed.
            c->target = (newDirections & PAD_UP) ? 3 : HAND_DEFAULT;
            // Parked off the screen, because step 2 shows the hand again one update before
            // FreeHand puts it on its new place.
            MoveSlotAnimation(&c->handAnim, SCREEN_WIDTH, SCREEN_HEIGHT);
            c->step = 2;
        } else if (newButtons & PAD_BUTTON1) {
            PlaySoundEffect(SOUND_CHOOSE);
            PlayExitBackwards(c);
            c->step = 3;
        }
        break;
    case 2:
        if (!MarkerEnded(c, button)) break;
        ShowSlotAnimation(&c->handAnim, 1);
        c->hand = c->target;
        c->busy = 0;
        // Set forward again and held, ready for the next time the hand reaches the button.
        if (button) button->SetDirection(1);
        Hold(button);
        break;
    case 3:
        if (!MarkerEnded(c, button)) break;
        if (LayoutChanged(c)) {
            c->record.layoutSaved = 1;
            // Writes the chosen pairs into the record, so it has to come before the save.
            ApplyLayout(c);
            SaveRegRecord(&c->record);
        }
        PrepareFrontEndReturn(machine, 1);
        machine->nextId = SCENE_TITLE;
        machine->request = SM_REQ_CHANGE | SM_REQ_RETURN;
        break;
    default: break;
    }
    Hold(c->handAnim.animation);
}

void Update(STATEMACHINE* machine, CTRLSETUP* c) {
    // Cleared on every update, so a scene change is asked for only in the frame where ExitFrame
    // sets it.
    machine->request = 0;
    uint32_t newDirections = 0, newButtons = 0;
    if (g_AnyController) {
        g_AnyController->Poll();
        g_AnyController->GetDirectionsEx(&newDirections);
        g_AnyController->GetButtonsEx(&newButtons);
    }
    // Runs before the handlers, so a scroll started in this frame makes its first move in the next
    // one and gets all 11 steps.
    StepScroll(c);
    if (!c->busy)
        FreeHand(c, newDirections, newButtons);
    else if (c->hand < HAND_DEFAULT)
        ListFrame(c, newDirections, newButtons);
    else if (c->hand == HAND_DEFAULT)
        DefaultFrame(c);
    else
        ExitFrame(machine, c, newDirections, newButtons);
}

void Exit(CTRLSETUP* c) {
    DropSlotPicture(&c->heading);
    DropSlotPicture(&c->panel);
    for (SLOTPICTURE& s : c->seat)
        DropSlotPicture(&s);
    for (PICTURE*& row : c->rows) {
        // A row leaves the screen before its picture is freed, as the layer still points to it.
        if (row && g_Screen) g_Screen->RemoveObject(row);
        FreePicture(row);
        row = nullptr;
    }
    DropSlotPicture(&c->frame);
    DropSlotPicture(&c->cursor);
    DropSlotAnimation(&c->handAnim);
    DropSlotAnimation(&c->exitButton);
    DropSlotAnimation(&c->exitPrompt);
}
} // namespace controller_setup_scene

uint32_t SceneControllerSetup(STATEMACHINE*, STATEMACHINE* machine) {
    controller_setup_scene::CTRLSETUP* c = &controller_setup_scene::s_setup;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: controller_setup_scene::Enter(c); break;
    case SM_PHASE_UPDATE: controller_setup_scene::Update(machine, c); break;
    case SM_PHASE_EXIT: controller_setup_scene::Exit(c); break;
    default: break;
    }
    return 1;
}
