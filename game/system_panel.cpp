// The system menu panel: its six items on one picture, the save and load lists over the slot
// grid, the two volume sliders, the speed option and the quit, and what choosing each does.
#include "game/system_panel.h"

#include <cstdio>

#include "engine/anim_seq.h"
#include "engine/app_state.h"
#include "engine/button_items.h"
#include "engine/button_panel.h"
#include "engine/controller.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound_effect.h"
#include "engine/text/text_picture.h"
#include "engine/volume_settings.h"
#include "game/save_game.h"
#include "game/save_slot_summary.h"
#include "game/slider.h"
#include "platform/audio.h"
#include "platform/cd_audio.h"
#include "players/game_settings.h"
#include "players/player.h"

namespace {
// Drives a popup by polling one button panel and letting its items call back. Open loads the art,
// builds the items and sliders, draws them once and hands the rise to the popup base. Process then
// polls each frame and acts on a chosen item, while directions and drawing arrive through the
// callbacks in the On... methods. Both lists share one slot grid and the m_SlotUsed flags but keep
// a cursor each. Saving happens at once; loading and quitting only set flags for others to act on.
// Open, Close and the destructor all release through FreeParts, which also stores changed volumes.
enum : int32_t {
    PANEL_PICTURE = 7, // of g_BitmapsPack
    PLAIN_CELL_FIRST = 8,
    FOCUSED_CELL_FIRST = 14,
    PANEL_LAYER = 9,
    OPENING_LAYER = 8,
    MESSAGE_LAYER = 15,
    PANEL_X_SHIFT = -58,
    OPENING_X = 46,
    OPENING_Y = 0,
    GRID_WIDTH = 307,
    GRID_HEIGHT = 77,
    CELL_STEP_X = 103,
    CELL_STEP_Y = 40,
    GRID_COLUMNS = 3,
    CELL_TEXT_COLOUR = 0xFF00, // ink 0 on transparent paper
    TRACK_PICTURE = 89,        // of g_Sprite2Pack
    KNOB_PICTURE = 90,
    TRACK_START_X = 10,
    QUIT_FOCUSED = 88,
    SAVE_TITLE = 79,
    LOAD_TITLE = 80,
    SOUND_LABEL = 81,
    MUSIC_LABEL = 82,
    SPEED_LABEL = 83,
    NORMAL_FOCUSED = 84,
    NORMAL_PLAIN = 85,
    FAST_FOCUSED = 86,
    FAST_PLAIN = 87,
    FAST_X = 276,
};

// Indexed by the owner's seat; a panel opened without an owner takes seat 0's entry.
const int32_t kOpeningAnimation[SEAT_COUNT] = {2, 62, 63, 64};
const int32_t kSaveTitleAt[2] = {185, 45}, kLoadTitleAt[2] = {184, 146};
const int32_t kSoundLabelAt[2] = {55, 262}, kMusicLabelAt[2] = {56, 302};
const int32_t kSpeedLabelAt[2] = {58, 342};

// Up and down go round the six items; left and right stay with the items' callbacks.
const NAVRECORD kNavigation[SYSTEMPANEL_ITEMS] = {
    {5, 1, -1, -1}, {0, 2, -1, -1}, {1, 3, -1, -1}, {2, 4, -1, -1}, {3, 5, -1, -1}, {4, 0, -1, -1},
};

// The void pointer is the panel given to SetItemCallback. For a direction event the result decides
// the focus: 0 keeps it on this item, 1 lets the button panel move on through kNavigation.
int SaveListCallback(void* panel, BUTTONEVENT* event) {
    return panel && event ? static_cast<SYSTEMPANEL*>(panel)->OnSaveListEvent(event) : 0;
}
int LoadListCallback(void* panel, BUTTONEVENT* event) {
    return panel && event ? static_cast<SYSTEMPANEL*>(panel)->OnLoadListEvent(event) : 0;
}
int SpeedCallback(void* panel, BUTTONEVENT* event) {
    return panel && event ? static_cast<SYSTEMPANEL*>(panel)->OnSpeedEvent(event) : 0;
}
void SliderCallback(uint32_t id, uint32_t code, void* panel) {
    if (panel) static_cast<SYSTEMPANEL*>(panel)->OnSliderChange(id, code);
}

// Slots run row by row, three to a row: slot 5 is column 2, row 1, so it lies at x 206, y 40 of
// the grid.
int32_t CellX(uint32_t slot) {
    return (int32_t)(slot % GRID_COLUMNS) * CELL_STEP_X;
}
int32_t CellY(uint32_t slot) {
    return (int32_t)(slot / GRID_COLUMNS) * CELL_STEP_Y;
}

// Takes the pointer by reference and clears it, so the release methods can run again over the same
// members without freeing a picture twice.
void Free(PICTURE*& picture) {
    FreePicture(picture);
    picture = nullptr;
}

// A list's answer to newly pressed directions along the grid, as the two lists share it.
bool StepAlongRow(uint32_t directions, uint32_t& cursor, uint32_t last) {
    // A left or right press is used up here even at the end of the grid, so an up or down pressed
    // with it is ignored.
    if (!(directions & (PAD_LEFT | PAD_RIGHT))) return false;
    PlaySoundEffect(SYSTEMPANEL_MOVE_SOUND);
    if (directions & PAD_RIGHT) {
        // The cursor walks the slots as one line and stops at both ends: right from slot 2 goes to
        // slot 3 in the next row. Right wins if both come together.
        if (cursor < last) ++cursor;
    } else if (cursor > 0) {
        --cursor;
    }
    return true;
}
} // namespace

// Each half of the word is scaled by itself. A half of 0x8000 gives 32768 * 212 / 65535 = 106,
// which the mask lowers to 104; full volume gives 212, already a multiple of 4.
uint32_t VolumeSliderValue(uint32_t volume) {
    const uint32_t left = (volume & 0xFFFF) * VOLUME_SLIDER_MAX / 65535;
    const uint32_t right = (volume >> 16) * VOLUME_SLIDER_MAX / 65535;
    return (left > right ? left : right) & ~3u;
}

// The rounding down in the two conversions means a volume need not survive the round trip: 0x8000
// reads as 104, and 104 sets 0x7D95 on both sides. The ends are exact, 0 giving 0 and 212 giving
// 0xFFFF.
uint32_t VolumeFromSlider(uint32_t value) {
    const uint32_t level = (value * 65535u / VOLUME_SLIDER_MAX) & 0xFFFF;
    return level | level << 16;
}

SYSTEMPANEL::SYSTEMPANEL() = default;

// Covers a panel deleted without Close; after a Close the members are already null.
SYSTEMPANEL::~SYSTEMPANEL() {
    FreeParts();
}

int SYSTEMPANEL::Open(PLAYER* owner, CONTROLLER* controller) {
    FreeParts(); // a second Open builds the panel anew
    POPUPPANEL::Open(owner, controller);
    PICTURE* picture = LoadPcxPicture(g_BitmapsPack, PANEL_PICTURE);
    if (!picture) {
        // The panel then leaves at its first run, having done nothing.
        fprintf(stderr, "The system menu's picture %d is missing\n", (int)PANEL_PICTURE);
        return 1;
    }
    picture->kind = PIC_COLORKEY;
    picture->x = (int16_t)((SCREEN_WIDTH - picture->width) / 2 + PANEL_X_SHIFT);
    // Starts just below the visible screen, from where the panel rises.
    picture->y = SCREEN_HEIGHT;
    SetPicture(picture);
    if (g_Screen) g_Screen->SetLayer(PANEL_LAYER, picture, 0);
    const uint32_t seat = owner ? SeatIndex(owner->GetIndex()) : 0;
    ANIMSEQ* opening = new ANIMSEQ(g_InterfacePack, g_Sprite1Pack, kOpeningAnimation[seat], nullptr,
                                   ANIM_FLAG_KEEP);
    opening->SetPosition(OPENING_X, OPENING_Y);
    opening->SetMode(ANIM_MODE_HOLD);
    if (g_Screen) g_Screen->SetLayer(OPENING_LAYER, static_cast<NODEOBJ*>(opening), LAYER_SPRITE);
    SetOpeningAnimation(opening);
    m_State = POPUP_OPENING;
    // Needs the picture already set, since the button panel is built on m_Picture.
    BuildButtons();
    UpdatePictureBackup(picture);
    BuildSlotPictures();
    // Also runs when Run reopens the panel after a refused load, so both lists then start at slot
    // 0 again.
    m_SaveCursor = m_LoadCursor = 0;
    m_SpeedLabel = LoadPackPicture(g_Sprite2Pack, SPEED_LABEL);
    m_FastNormal = LoadPackPicture(g_Sprite2Pack, FAST_PLAIN);
    m_FastFocused = LoadPackPicture(g_Sprite2Pack, FAST_FOCUSED);
    m_NormalNormal = LoadPackPicture(g_Sprite2Pack, NORMAL_PLAIN);
    m_NormalFocused = LoadPackPicture(g_Sprite2Pack, NORMAL_FOCUSED);
    m_SaveTitle = LoadPackPicture(g_Sprite2Pack, SAVE_TITLE);
    m_LoadTitle = LoadPackPicture(g_Sprite2Pack, LOAD_TITLE);
    m_SoundLabel = LoadPackPicture(g_Sprite2Pack, SOUND_LABEL);
    m_MusicLabel = LoadPackPicture(g_Sprite2Pack, MUSIC_LABEL);
    // Comes after the slot grids, labels and titles are loaded, because drawing the items calls
    // back into code that blits them. The backup is then taken again to include what was drawn.
    m_Buttons->Draw();
    UpdatePictureBackup(picture);
    PrepareRise();
    return 1;
}

void SYSTEMPANEL::BuildButtons() {
    // Rectangles are relative to the panel picture, in the order of the SYSTEMPANEL_ITEM values.
    // Quit alone names a focused picture; the lists and the speed item draw in their callbacks,
    // and the volume items have sliders.
    const BUTTONITEM items[SYSTEMPANEL_ITEMS] = {
        FocusedButtonItem(59, 66, GRID_WIDTH, GRID_HEIGHT, -1),
        FocusedButtonItem(59, 167, GRID_WIDTH, GRID_HEIGHT, -1),
        FocusedButtonItem(132, 268, 184, 32, -1),
        FocusedButtonItem(132, 308, 184, 32, -1),
        FocusedButtonItem(156, 343, 184, 32, -1),
        FocusedButtonItem(89, 383, 64, 32, QUIT_FOCUSED),
    };
    m_Buttons = new BUTTONPANEL(SYSTEMPANEL_ITEMS, items, SYSTEMPANEL_ITEM_SAVE, nullptr,
                                g_Sprite2Pack, m_Picture);
    m_Buttons->SetNavigationTable(SYSTEMPANEL_ITEMS, kNavigation);
    m_Buttons->SetController(m_Controller);
    m_Buttons->SetHoverSound(SYSTEMPANEL_MOVE_SOUND);
    // Asked once for each opening and kept, because OnSliderChange also uses these flags to decide
    // whether a volume may be set.
    m_SoundDevice = PlatWaveOutIsPresent() != 0;
    m_MusicDevice = PlatCdIsPresent() != 0;
    // The ids 0 and 1 are how GetSlider and OnSliderChange tell sound from music.
    m_SoundSlider = MakeSlider(0, SYSTEMPANEL_ITEM_SOUND, m_SoundDevice, PlatWaveOutGetVolume);
    m_MusicSlider = MakeSlider(1, SYSTEMPANEL_ITEM_MUSIC, m_MusicDevice, PlatCdGetVolume);
    m_Buttons->SetItemCallback(SYSTEMPANEL_ITEM_SAVE, SaveListCallback, this);
    m_Buttons->SetItemCallback(SYSTEMPANEL_ITEM_LOAD, LoadListCallback, this);
    m_Buttons->SetItemCallback(SYSTEMPANEL_ITEM_SPEED, SpeedCallback, this);
}

SLIDER* SYSTEMPANEL::MakeSlider(uint32_t id, int item, bool present, int (*get)(uint32_t*)) {
    // Without the device the item is disabled and its slider starts at 0; so does one whose
    // volume cannot be read.
    uint32_t value = 0, volume = 0;
    if (!present)
        m_Buttons->EnableItem(item, 0);
    else if (get(&volume))
        value = VolumeSliderValue(volume);
    SLIDER* slider = new SLIDER(id, g_Sprite2Pack, TRACK_PICTURE, TRACK_PICTURE, KNOB_PICTURE,
                                TRACK_START_X, VOLUME_SLIDER_MAX, value, VOLUME_SLIDER_STEP);
    slider->AttachToItem(m_Buttons, item);
    slider->SetChangeCallback(SliderCallback, this);
    return slider;
}

// Runs on opening and again after a successful save, so it first drops the previous set.
void SYSTEMPANEL::BuildSlotPictures() {
    FreeSlotPictures();
    m_Grid = CreatePicture(GRID_WIDTH, GRID_HEIGHT, 255);
    m_CleanGrid = CreatePicture(GRID_WIDTH, GRID_HEIGHT, 255);
    // Without both grids no cell is loaded, and DrawListFocused then draws only the title.
    if (!m_Grid || !m_CleanGrid) return;
    for (uint32_t s = 0; s < SYSTEMPANEL_SLOTS; ++s) {
        m_FocusedCells[s] = LoadPcxPicture(g_BitmapsPack, FOCUSED_CELL_FIRST + (int)s);
        PICTURE* plain = LoadPcxPicture(g_BitmapsPack, PLAIN_CELL_FIRST + (int)s);
        SLOTSUMMARY summary;
        ReadSlotSummary(s, &summary);
        // Any state other than SLOT_EMPTY counts as used, so saving there asks first and loading
        // from there is let through.
        m_SlotUsed[s] = summary.state != SLOT_EMPTY;
        char text[40];
        SlotSummaryText(summary, text, sizeof text);
        // The same text goes on the lit and the plain cell, so a slot reads the same as the cursor
        // passes over it.
        for (PICTURE* cell : {m_FocusedCells[s], plain}) {
            if (!cell) continue;
            // Wide enough for the date's ten characters on one line; the cell clips it.
            const BLITRECT box = {0,
                                  0,
                                  SYSTEMPANEL_CELL_TEXT_X,
                                  SYSTEMPANEL_CELL_TEXT_Y,
                                  SYSTEMPANEL_CELL_TEXT_WIDTH,
                                  (int16_t)(cell->height - SYSTEMPANEL_CELL_TEXT_Y)};
            DrawTextBox(cell, text, &box, CELL_TEXT_COLOUR, 0);
        }
        // The plain cell lives on only as pixels in the grid, so it can be freed at the end of
        // this pass; the focused cells are kept for later drawing.
        BlitPictureAt(plain, m_Grid, CellX(s), CellY(s));
        if (m_FocusedCells[s]) UpdatePictureBackup(m_FocusedCells[s]);
        FreePicture(plain);
    }
    // From here m_CleanGrid holds the six plain cells untouched, while m_Grid is the working copy
    // that gets a lit cell.
    CopyPicture(m_CleanGrid, m_Grid);
    m_Grid->kind = PIC_COLORKEY;
    UpdatePictureBackup(m_CleanGrid);
}

int SYSTEMPANEL::Run() {
    // Process sets m_LoadAsked together with GENFLAG_LOAD. If the flag has gone while this panel
    // still runs, the request was dropped rather than carried out.
    if (m_LoadAsked && !(g_GeneralFlag & GENFLAG_LOAD)) {
        m_LoadAsked = false;
        Open(m_Owner, m_Controller);
        return 0;
    }
    return POPUPPANEL::Run();
}

// The items were built while the picture lay below the screen, so their hit rectangles are worked
// out again now that it stands in place.
void SYSTEMPANEL::OnShown() {
    if (m_Buttons) m_Buttons->UpdateHitRects();
}

int SYSTEMPANEL::Process() {
    // Null when Open found no panel picture; returning 1 ends the panel.
    if (!m_Buttons) return 1;
    // Tested before polling, so leaving wins over a choice made in the same frame.
    if (HeldButtons() & PAD_BUTTON2) {
        m_Buttons->HideTip();
        return 1;
    }
    if (g_FullRedraw) m_Buttons->Draw();
    BUTTONPOLL poll{};
    const int32_t focus = m_Buttons->Poll(&poll);
    // The button panel draws while a direction is held; the backup follows what it drew.
    uint32_t pressed = 0;
    // Only the result of GetDirectionsEx matters here; the pressed bits are not used.
    if (g_FullRedraw || (m_Controller && m_Controller->GetDirectionsEx(&pressed)))
        UpdatePictureBackup(m_Picture);
    if (poll.clickCode != BUTTON_CLICK_CHOSEN) return 0;
    m_Buttons->HideTip();
    // The volume and speed items reach the default case: they change by direction, not by being
    // chosen.
    switch (focus) {
    case SYSTEMPANEL_ITEM_LOAD:
        if (m_SlotUsed[m_LoadCursor]) {
            g_GeneralFlag |= GENFLAG_LOAD;
            // The slot number travels in g_GeneralData beside the flag.
            g_GeneralData = m_LoadCursor;
            m_LoadAsked = true;
        } else if (m_Owner) {
            m_Owner->ShowMessage(MSG_LOAD_EMPTY, nullptr, MESSAGE_LAYER);
        }
        // Ends the panel for an empty slot too, once its message has been shown.
        return 1;
    case SYSTEMPANEL_ITEM_SAVE: ChooseSave(); return 0;
    case SYSTEMPANEL_ITEM_QUIT:
        // Without an owner there is nobody to confirm, so the quit is not carried out.
        if (!m_Owner || !m_Owner->ShowFaceMessage(MSG_QUIT_GAME, nullptr, MESSAGE_LAYER)) return 0;
        g_GeneralFlag |= GENFLAG_QUIT;
        m_Buttons->HideTip();
        return 1;
    default: return 0;
    }
}

void SYSTEMPANEL::ChooseSave() {
    // An empty slot is saved without a question. A used one needs a yes, and without an owner it
    // is never overwritten.
    if (m_SlotUsed[m_SaveCursor] &&
        (!m_Owner || !m_Owner->ShowFaceMessage(MSG_SAVE_OVERWRITE, nullptr, MESSAGE_LAYER)))
        return;
    if (!SaveGame(m_SaveCursor)) {
        // The old file and the grid stay as they were.
        if (m_Owner) m_Owner->ShowMessage(MSG_SAVE_FAILED, nullptr, MESSAGE_LAYER);
        return;
    }
    // Reads the files again so that the new summary appears and the slot counts as used, then
    // redraws and renews the backup before the message comes up.
    BuildSlotPictures();
    m_Buttons->Draw();
    UpdatePictureBackup(m_Picture);
    if (m_Owner) m_Owner->ShowMessage(MSG_SAVE_DONE, nullptr, MESSAGE_LAYER);
}

int SYSTEMPANEL::OnLoadListEvent(BUTTONEVENT* event) {
    switch (event->code) {
    case BUTTON_EV_DIRECTION: {
        const uint32_t nd = event->newDirections;
        // The load cursor may reach all six slots, 0 to 5.
        if (StepAlongRow(nd, m_LoadCursor, SYSTEMPANEL_SLOTS - 1)) return 0;
        if (!(nd & (PAD_UP | PAD_DOWN))) return 0;
        PlaySoundEffect(SYSTEMPANEL_MOVE_SOUND);
        if (nd & PAD_DOWN) {
            if (m_LoadCursor >= GRID_COLUMNS) return 1; // on to the sound slider
            m_LoadCursor += GRID_COLUMNS;
            return 0;
        }
        if (m_LoadCursor < GRID_COLUMNS) {
            // Up into the save list's bottom row, whose last cell (slot 5) it never marks.
            m_SaveCursor = m_LoadCursor % GRID_COLUMNS + GRID_COLUMNS;
            if (m_SaveCursor == 5) m_SaveCursor = 2;
            return 1;
        }
        m_LoadCursor -= GRID_COLUMNS;
        return 0;
    }
    case BUTTON_EV_DRAWN_NORMAL:
        // The unlit copy covers the cell that was lit while the list had the focus.
        BlitPictureAt(m_CleanGrid, event->target, event->x, event->y);
        return 0;
    case BUTTON_EV_DRAWN_FOCUSED:
        DrawListFocused(event, m_LoadCursor, m_LoadTitle, kLoadTitleAt[0], kLoadTitleAt[1]);
        return 0;
    default: return 0;
    }
}

int SYSTEMPANEL::OnSaveListEvent(BUTTONEVENT* event) {
    switch (event->code) {
    case BUTTON_EV_DIRECTION: {
        const uint32_t nd = event->newDirections;
        // The last slot here is 4, so right never brings the save cursor to slot 5.
        if (StepAlongRow(nd, m_SaveCursor, SYSTEMPANEL_SAVE_SLOTS - 1)) return 0;
        if (!(nd & (PAD_UP | PAD_DOWN))) return 0;
        PlaySoundEffect(SYSTEMPANEL_MOVE_SOUND);
        if (nd & PAD_DOWN) {
            // Slots 0 and 1 step down to 3 and 4, but slot 2 would land on 5, so it leaves the
            // list like the bottom row does.
            if (m_SaveCursor >= GRID_COLUMNS - 1) { // slot 2 and the bottom row leave downward
                // Enters the load list's top row in the same column: save slot 4 leads to load
                // slot 1.
                m_LoadCursor = m_SaveCursor % GRID_COLUMNS;
                return 1;
            }
            m_SaveCursor += GRID_COLUMNS;
            return 0;
        }
        if (m_SaveCursor < GRID_COLUMNS) return 1; // on to the quit item
        m_SaveCursor -= GRID_COLUMNS;
        return 0;
    }
    case BUTTON_EV_DRAWN_NORMAL:
        BlitPictureAt(m_CleanGrid, event->target, event->x, event->y);
        return 0;
    case BUTTON_EV_DRAWN_FOCUSED:
        DrawListFocused(event, m_SaveCursor, m_SaveTitle, kSaveTitleAt[0], kSaveTitleAt[1]);
        return 0;
    default: return 0;
    }
}

void SYSTEMPANEL::DrawListFocused(const BUTTONEVENT* event, uint32_t cursor, PICTURE* title,
                                  int32_t x, int32_t y) {
    BlitPictureAt(title, event->target, x, y);
    if (!m_Grid || !m_CleanGrid) return;
    // Starting from the clean copy removes the cell lit by the previous cursor or by the other
    // list, since both draw through m_Grid.
    CopyPicture(m_Grid, m_CleanGrid);
    if (cursor < SYSTEMPANEL_SLOTS)
        BlitPictureAt(m_FocusedCells[cursor], m_Grid, CellX(cursor), CellY(cursor));
    BlitPictureAt(m_Grid, event->target, event->x, event->y);
}

int SYSTEMPANEL::OnSpeedEvent(BUTTONEVENT* event) {
    switch (event->code) {
    case BUTTON_EV_DIRECTION:
        // Looks at held directions where the lists look at new ones; setting the same speed again
        // each time changes nothing. Up or down alone returns 1 and moves the focus.
        if (!(event->directions & (PAD_LEFT | PAD_RIGHT))) return 1;
        SetFastPlay(!(event->directions & PAD_LEFT)); // left wins when both are held
        return 0;
    case BUTTON_EV_DRAWN_NORMAL: DrawSpeed(event, false); return 0;
    case BUTTON_EV_DRAWN_FOCUSED:
        BlitPictureAt(m_SpeedLabel, event->target, kSpeedLabelAt[0], kSpeedLabelAt[1]);
        DrawSpeed(event, true);
        return 0;
    default: return 0;
    }
}

void SYSTEMPANEL::DrawSpeed(const BUTTONEVENT* event, bool focused) {
    // Reads the flag at drawing time, so the item shows the speed in force however it was set. One
    // word is drawn, each at its own x.
    if (g_GeneralFlag & GENFLAG_NORMAL_SPEED)
        BlitPictureAt(focused ? m_NormalFocused : m_NormalNormal, event->target, event->x,
                      event->y);
    else
        BlitPictureAt(focused ? m_FastFocused : m_FastNormal, event->target, FAST_X, event->y);
}

void SYSTEMPANEL::OnSliderChange(uint32_t id, uint32_t code) {
    // The label is drawn only on the focused event, straight into the panel picture.
    if (code == SLIDER_DRAWN_FOCUSED) {
        const int32_t* at = id ? kMusicLabelAt : kSoundLabelAt;
        BlitPictureAt(id ? m_MusicLabel : m_SoundLabel, m_Picture, at[0], at[1]);
        return;
    }
    if (code != SLIDER_CHANGED) return;
    const uint32_t volume = VolumeFromSlider(GetSlider(id)->GetValue());
    if (id == 0) {
        // Only a volume that was really set marks a change, so FreeParts stores nothing for an
        // absent device.
        if (m_SoundDevice) {
            PlatWaveOutSetVolume(volume);
            m_VolumeChanged = true;
        }
        PlaySoundEffect(VOLUME_STEP_SOUND); // at the new volume, so that it is heard
    } else if (m_MusicDevice) {
        PlatCdSetVolume(volume);
        m_VolumeChanged = true;
    }
}

int SYSTEMPANEL::Close() {
    POPUPPANEL::Close();
    FreeParts();
    return 1;
}

void SYSTEMPANEL::FreeSlotPictures() {
    for (PICTURE*& cell : m_FocusedCells)
        Free(cell);
    Free(m_Grid);
    Free(m_CleanGrid);
}

void SYSTEMPANEL::FreeParts() {
    m_LoadAsked = false;
    // Stored once as the parts go, not at each slider step.
    if (m_VolumeChanged) SaveKeptVolumes(); // kept for the next start
    m_VolumeChanged = false;
    // The sliders are attached to items of the button panel, so they go before it.
    delete m_MusicSlider;
    m_MusicSlider = nullptr;
    delete m_SoundSlider;
    m_SoundSlider = nullptr;
    delete m_Buttons;
    m_Buttons = nullptr;
    FreeSlotPictures();
    for (PICTURE** p : {&m_FastNormal, &m_FastFocused, &m_NormalNormal, &m_NormalFocused,
                        &m_SaveTitle, &m_LoadTitle, &m_SoundLabel, &m_MusicLabel, &m_SpeedLabel})
        Free(*p);
}

// The caller gets a panel that shows nothing until its Open is called.
POPUPPANEL* MakeSystemPanel() {
    return new SYSTEMPANEL();
}

// The flag and the frame period must change together: DrawSpeed looks only at the flag, so
// changing the period alone would leave the menu showing the other speed.
void SetFastPlay(bool fast) {
    if (fast) {
        g_GeneralFlag &= ~GENFLAG_NORMAL_SPEED;
        g_FramePeriod = 0;
    } else {
        g_GeneralFlag |= GENFLAG_NORMAL_SPEED;
        g_FramePeriod = NORMAL_FRAME_PERIOD;
    }
}
