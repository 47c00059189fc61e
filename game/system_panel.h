// The system menu a person opens from the turn menu: saving into slots 0..4, loading one of
// slots 0..5, the sound and music volumes, normal or fast play, and quitting to the title. A
// load or a quit is left to the play scene as a request in g_GeneralFlag.
#pragma once
#include <cstdint>

#include "engine/popup_panel.h"

class BUTTONPANEL;
class SLIDER;
struct BUTTONEVENT;

enum : int32_t {
    SYSTEMPANEL_ITEM_SAVE = 0,
    SYSTEMPANEL_ITEM_LOAD = 1,
    SYSTEMPANEL_ITEM_SOUND = 2,
    SYSTEMPANEL_ITEM_MUSIC = 3,
    SYSTEMPANEL_ITEM_SPEED = 4,
    SYSTEMPANEL_ITEM_QUIT = 5,
    SYSTEMPANEL_ITEMS = 6,
    SYSTEMPANEL_SLOTS = 6,
    SYSTEMPANEL_SAVE_SLOTS = 5, // slot 5 is the round end's
    // A slot cell's text box: its place in the cell and its width, the date on its first line.
    SYSTEMPANEL_CELL_TEXT_X = 24,
    SYSTEMPANEL_CELL_TEXT_Y = 4,
    SYSTEMPANEL_CELL_TEXT_WIDTH = 96, // the layout keeps 16 pixels free at the right
};

enum : uint32_t {
    VOLUME_SLIDER_MAX = 212,
    VOLUME_SLIDER_STEP = 10,
    VOLUME_STEP_SOUND = 84,
    SYSTEMPANEL_MOVE_SOUND = 89,
    MSG_LOAD_EMPTY = 80,
    MSG_SAVE_DONE = 81,
    MSG_SAVE_FAILED = 82,
    MSG_SAVE_OVERWRITE = 85,
    MSG_QUIT_GAME = 86,
};

// The slider's start value for a device volume word: the louder side over 0..212, down to a
// multiple of 4.
uint32_t VolumeSliderValue(uint32_t volume);
// The device volume word a slider value sets, on both sides.
uint32_t VolumeFromSlider(uint32_t value);

class SYSTEMPANEL : public POPUPPANEL {
public:
    SYSTEMPANEL();
    ~SYSTEMPANEL() override;

    int Open(PLAYER* owner, CONTROLLER* controller) override;
    int Close() override;
    // A load asked for and then refused (the play scene drops the request and the game goes
    // on) sets the panel up again as it opened; otherwise the popup's frame.
    int Run() override;
    void OnShown() override;
    int Process() override;

    // The slot cells and the two grids, from the save files.
    void BuildSlotPictures();
    int OnSaveListEvent(BUTTONEVENT* event);
    int OnLoadListEvent(BUTTONEVENT* event);
    int OnSpeedEvent(BUTTONEVENT* event);
    void OnSliderChange(uint32_t id, uint32_t code);

    BUTTONPANEL* GetButtons() const { return m_Buttons; }
    SLIDER* GetSlider(uint32_t id) const { return id ? m_MusicSlider : m_SoundSlider; }
    uint32_t GetLoadCursor() const { return m_LoadCursor; }
    uint32_t GetSaveCursor() const { return m_SaveCursor; }
    uint32_t IsSlotUsed(uint32_t slot) const {
        return slot < SYSTEMPANEL_SLOTS ? m_SlotUsed[slot] : 0;
    }
    PICTURE* GetCleanSlotGrid() const { return m_CleanGrid; }

private:
    void BuildButtons();
    SLIDER* MakeSlider(uint32_t id, int item, bool present, int (*get)(uint32_t*));
    void ChooseSave();
    void FreeSlotPictures();
    void FreeParts();
    // Draws the list's grid with the cursor's slot lit into the event's target.
    void DrawListFocused(const BUTTONEVENT* event, uint32_t cursor, PICTURE* title, int32_t x,
                         int32_t y);
    void DrawSpeed(const BUTTONEVENT* event, bool focused);

    BUTTONPANEL* m_Buttons = nullptr;
    SLIDER* m_SoundSlider = nullptr;
    SLIDER* m_MusicSlider = nullptr;
    uint32_t m_LoadCursor = 0;
    uint32_t m_SaveCursor = 0;
    PICTURE* m_LoadTitle = nullptr;
    PICTURE* m_SaveTitle = nullptr;
    PICTURE* m_SoundLabel = nullptr;
    PICTURE* m_MusicLabel = nullptr;
    PICTURE* m_SpeedLabel = nullptr;
    PICTURE* m_FocusedCells[SYSTEMPANEL_SLOTS] = {};
    PICTURE* m_Grid = nullptr;
    PICTURE* m_CleanGrid = nullptr;
    PICTURE* m_FastNormal = nullptr;
    PICTURE* m_FastFocused = nullptr;
    PICTURE* m_NormalNormal = nullptr;
    PICTURE* m_NormalFocused = nullptr;
    uint32_t m_SlotUsed[SYSTEMPANEL_SLOTS] = {};
    bool m_SoundDevice = false;
    bool m_MusicDevice = false;
    bool m_VolumeChanged = false;
    bool m_LoadAsked = false;
};

// The system menu the turn opens.
POPUPPANEL* MakeSystemPanel();
// Switches the game's speed: normal play sets GENFLAG_NORMAL_SPEED and a frame period of 4,
// fast play clears the flag and runs frames without a pause.
void SetFastPlay(bool fast);
