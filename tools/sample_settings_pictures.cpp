// The controller set-up's and the best records' sample pictures, laid out for the places the
// two scenes put them: the seat boxes around the device pictures at (108, 130), (108, 274),
// (334, 130) and (334, 274) with the hand to their left; the list's window over the rows at
// x 521, y 78..342; entry 0's name at (254, 47) and score at (255, 111) on the panel; a row's
// face at (17, 14), score at (71, 4), title at (268, 25), name at (384, 1) and rank at (559, 5).
#include "tools/sample_settings_pictures.h"

#include <string>

#include "engine/game_counts.h"
#include "tools/anim_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"

namespace sample_settings_pictures {
enum : int {
    HEADING = 414,
    SEAT_PANEL = 415,
    LIST_CURSOR = 432,
    LIST_FRAME = 117,
    ENTRY_WIDTH = 104,
    ENTRY_HEIGHT = 88, // the rows' step: the list's rows meet
    PANEL_X = 14,
    PANEL_Y = 84,
    FRAME_X = 479,
    RANK_LABEL = 362,
    SMALL_TITLE = 372,
    CORNER = 378,
    LARGE_TITLE = 379,
    PORTRAIT_FRAME = 385,
    RECORD_PANEL = 386,
    ROW_PICTURE = 390,
    TOP_PICTURE = 394,
    ROW_WIDTH = 636,
    ROW_HEIGHT = 62,
    NAME_BAND_HEIGHT = 15, // entry 0's name and its shadow end on the band's last row
    BEST_PROMPT = 30,
    BEST_EXIT = 31,
    SETUP_PROMPT = 33,
    SETUP_EXIT = 34,
};

const char* const kDevices[8] = {"Joystick 1", "Joystick 2", "Joystick 3", "Joystick 4",
                                 "Arrows",     "W A S D",    "I J K L",    "Mouse"};
const char* const kBands[6] = {"Legend", "Master", "Expert", "Veteran", "Player", "Rookie"};
const char* const kBandScores[6] = {"OVER 70000",  "60001-70000", "50001-60000",
                                    "40001-50000", "30001-40000", "30000 OR LESS"};
const char* const kRanks[10] = {"1st", "2nd", "3rd", "4th", "5th",
                                "6th", "7th", "8th", "9th", "10th"};

uint8_t Wood() {
    return SampleColour(150, 100, 60);
}
uint8_t Paper() {
    return SampleColour(250, 245, 220);
}
uint8_t Brown() {
    return SampleColour(110, 60, 20);
}
uint8_t Gold() {
    return SampleColour(250, 200, 60);
}

IMAGE8 Plate(int w, int h, uint8_t fill, uint8_t rim, const std::string& text, uint8_t ink,
             int scale = 1) {
    IMAGE8 image = NewImage(w, h, fill);
    FrameRect(&image, 0, 0, w, h, rim, 3);
    DrawTextCentred(&image, 0, 0, w, h, text, ink, scale);
    return image;
}

// The seat panel: four boxes where the seats' device pictures go, each named in its seat's
// colour, and the default button where the hand's fifth place points.
IMAGE8 SeatPanel() {
    IMAGE8 image = NewImage(452, 356, COLOUR_KEY);
    FillRect(&image, 0, 0, 452, 356, Wood());
    FrameRect(&image, 0, 0, 452, 356, Brown(), 4);
    static const int kDeviceX[SEAT_COUNT] = {108, 108, 334, 334},
                     kDeviceY[SEAT_COUNT] = {130, 274, 130, 274};
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        int x = kDeviceX[seat] - PANEL_X - 90, y = kDeviceY[seat] - PANEL_Y - 30;
        FillRect(&image, x, y, 218, 132, Paper());
        FrameRect(&image, x, y, 218, 132, SeatColour(seat), 4);
        DrawTextCentred(&image, x + 90, y + 84, 120, 32, "Player " + std::to_string(seat + 1),
                        SeatColour(seat), 1, COLOUR_BLACK);
    }
    IMAGE8 button = Plate(150, 40, Gold(), Brown(), "Default", COLOUR_BLACK);
    DrawImage(&image, button, 196 - PANEL_X, 390 - PANEL_Y, false);
    return image;
}

IMAGE8 DeviceEntry(int code) {
    IMAGE8 image = Plate(ENTRY_WIDTH, ENTRY_HEIGHT, SampleColour(200, 220, 250), Brown(),
                         kDevices[code], COLOUR_BLACK);
    FillRect(&image, 8, 8, 12, 12,
             code < 4 ? SampleColour(200, 30, 20) : SampleColour(40, 120, 60));
    return image;
}

// The list's frame: wood with a window over rows 0..2, so that the spare row waits hidden
// above or below it.
IMAGE8 ListFrame() {
    const int w = 161, h = 440, windowX = 521 - FRAME_X, top = 78, bottom = 78 + 3 * 88;
    IMAGE8 image = NewImage(w, h, Wood());
    FrameRect(&image, 0, 0, w, h, Brown(), 4);
    FillRect(&image, windowX, top, ENTRY_WIDTH, bottom - top, COLOUR_KEY);
    FrameRect(&image, windowX - 3, top - 3, ENTRY_WIDTH + 6, bottom - top + 6, Brown(), 3);
    DrawTextCentred(&image, 0, 20, w, 40, "Devices", COLOUR_WHITE, 1, COLOUR_BLACK);
    return image;
}

IMAGE8 ListCursor() {
    IMAGE8 image = NewImage(28, 40, COLOUR_KEY);
    for (int x = 0; x < 24; ++x)
        FillRect(&image, x, 20 - (24 - x) * 20 / 24, 1, 2 * ((24 - x) * 20 / 24) + 1, Gold());
    return image;
}

// A hand pointing right, its fingertip `reach` pixels further in.
IMAGE8 Hand(int reach) {
    IMAGE8 image = NewImage(84, 40, COLOUR_KEY);
    uint8_t skin = SampleColour(250, 210, 170), edge = SampleColour(140, 80, 40);
    FillRect(&image, 4 + reach, 10, 34, 24, skin);
    FrameRect(&image, 4 + reach, 10, 34, 24, edge);
    FillRect(&image, 38 + reach, 14, 36, 8, skin);
    FrameRect(&image, 38 + reach, 14, 36, 8, edge);
    FillRect(&image, 0 + reach, 12, 6, 20, SampleColour(60, 90, 200));
    return image;
}

// Taps on frames 0..12 (in and back out twice), then rests on 13..15.
std::vector<uint8_t> HandAnimation(SPRITEBANK* bank) {
    static const int kReach[16] = {0, 2, 4, 6, 8, 6, 4, 2, 0, 2, 4, 6, 2, 0, 0, 0};
    BANKEDENTRY entry(bank, 16);
    for (int f = 0; f < 16; ++f) {
        std::string key = "settingshand" + std::to_string(kReach[f]);
        entry.Add(AnimPart((uint16_t)f, entry.Image(key, Hand(kReach[f]), 0, 0), 0, 0));
    }
    return entry.Bytes();
}

// An exit button that lights up from its dim look, played once and held.
std::vector<uint8_t> ExitButton(SPRITEBANK* bank) {
    const int frames = 6;
    BANKEDENTRY entry(bank, frames, 0x8001);
    for (int f = 0; f < frames; ++f) {
        int level = 120 + f * 26;
        IMAGE8 look = Plate(96, 48, SampleColour(level, level / 2, 20), Brown(), "Exit",
                            f == frames - 1 ? (uint8_t)COLOUR_WHITE : (uint8_t)COLOUR_BLACK, 2);
        entry.Add(
            AnimPart((uint16_t)f, entry.Image("exitbutton" + std::to_string(f), look, 0, 0), 0, 0));
    }
    return entry.Bytes();
}

// The prompt over a lit exit button: "Leave?" blinking on and off.
std::vector<uint8_t> ExitPrompt(SPRITEBANK* bank) {
    BANKEDENTRY entry(bank, 8);
    IMAGE8 on = Plate(96, 48, Gold(), SampleColour(200, 30, 20), "Leave?\nbutton 1", COLOUR_BLACK);
    IMAGE8 off = Plate(96, 48, SampleColour(250, 150, 40), Brown(), "Exit", COLOUR_WHITE, 2);
    for (int f = 0; f < 8; ++f) {
        bool lit = f < 4;
        uint16_t image = entry.Image(lit ? "exitprompton" : "exitpromptoff", lit ? on : off, 0, 0);
        entry.Add(AnimPart((uint16_t)f, image, 0, 0));
    }
    return entry.Bytes();
}

IMAGE8 Title(int band, bool large) {
    int w = large ? 140 : 120, h = large ? 46 : 32;
    IMAGE8 image = NewImage(w, h, COLOUR_KEY);
    FillRect(&image, 0, 0, w, h, Gold());
    FrameRect(&image, 0, 0, w, h, Brown(), 2);
    DrawTextCentred(&image, 0, 2, w, h - 12, kBands[band], SampleColour(160, 30, 20), 1);
    DrawTinyText(&image, (w - TinyTextWidth(kBandScores[band])) / 2, h - 9, kBandScores[band],
                 COLOUR_BLACK);
    return image;
}

// Entry 0's panel, open where the score is written into the background below it at
// (255, 111). Its top rows are a dark band that the best records write entry 0's name into
// from (254, 47), three pixels above the panel, in their light glyphs; its caption stands in the
// band level with the name. The name entry shows the panel at (34, 47) and its letters below
// the band, dark on the paper.
IMAGE8 RecordPanel() {
    IMAGE8 image = NewImage(410, 112, Paper());
    FrameRect(&image, 0, 0, 410, 112, Brown(), 3);
    FillRect(&image, 0, 0, 410, NAME_BAND_HEIGHT, Brown());
    DrawText(&image, 160, -3, "Name", Paper());
    DrawText(&image, 160, 40, "Best challenge score", Brown());
    FillRect(&image, SETTINGS_SCORE_BOX_X, SETTINGS_SCORE_BOX_Y, SETTINGS_SCORE_BOX_WIDTH,
             SETTINGS_SCORE_BOX_HEIGHT, COLOUR_KEY);
    FrameRect(&image, SETTINGS_SCORE_BOX_X - 2, SETTINGS_SCORE_BOX_Y - 2,
              SETTINGS_SCORE_BOX_WIDTH + 4, SETTINGS_SCORE_BOX_HEIGHT + 4, Brown(), 2);
    return image;
}

// Dark inside its seat's colour, so that the light glyphs of the name and the score read.
IMAGE8 RecordRow(int seat) {
    IMAGE8 image = NewImage(ROW_WIDTH, ROW_HEIGHT, SampleColour(30, 36, 80));
    FrameRect(&image, 0, 0, ROW_WIDTH, ROW_HEIGHT, SeatColour(seat), 4);
    FillRect(&image, 4, 4, 8, ROW_HEIGHT - 8, SeatColour(seat));
    FillRect(&image, 552, 4, 80, ROW_HEIGHT - 8, SeatColour(seat));
    return image;
}
} // namespace sample_settings_pictures

// Its foot short of the name entry's first row of keys, 162 down the screen.
IMAGE8 SamplePortraitFrame() {
    using namespace sample_settings_pictures;
    IMAGE8 image = NewImage(164, 150, Gold());
    FrameRect(&image, 0, 0, 164, 150, sample_settings_pictures::Brown(), 4);
    FillRect(&image, 12, 13, 140, 130, COLOUR_KEY);
    return image;
}

bool IsSettingsSprite(int id) {
    using namespace sample_settings_pictures;
    return (id >= HEADING && id < SETTINGS_DEVICE_ENTRY + SETTINGS_DEVICE_ENTRIES) ||
           id == LIST_CURSOR || (id >= RANK_LABEL && id <= RECORD_PANEL) ||
           (id >= ROW_PICTURE && id <= TOP_PICTURE);
}

IMAGE8 SettingsSprite(int id) {
    using namespace sample_settings_pictures;
    if (id >= SETTINGS_DEVICE_ENTRY && id < SETTINGS_DEVICE_ENTRY + SETTINGS_DEVICE_ENTRIES)
        return DeviceEntry(id - SETTINGS_DEVICE_ENTRY);
    if (id >= RANK_LABEL && id < RANK_LABEL + 10)
        return Plate(60, 36, Gold(), sample_settings_pictures::Brown(), kRanks[id - RANK_LABEL],
                     COLOUR_BLACK);
    if (id >= SMALL_TITLE && id < SMALL_TITLE + 6) return Title(id - SMALL_TITLE, false);
    if (id >= LARGE_TITLE && id < LARGE_TITLE + 6) return Title(id - LARGE_TITLE, true);
    if (id >= ROW_PICTURE && id < ROW_PICTURE + 4) return RecordRow(id - ROW_PICTURE);
    switch (id) {
    case HEADING:
        return Plate(292, 56, SampleColour(200, 30, 20), Gold(), "Controllers", COLOUR_WHITE, 2);
    case SEAT_PANEL: return SeatPanel();
    case LIST_CURSOR: return ListCursor();
    case CORNER: {
        IMAGE8 medal = NewImage(34, 34, COLOUR_KEY); // ends left of the title at x 56
        FillDisc(&medal, 17, 17, 16, Gold());
        DrawTextCentred(&medal, 0, 0, 34, 34, "1", sample_settings_pictures::Brown(), 1);
        return medal;
    }
    case PORTRAIT_FRAME: return SamplePortraitFrame();
    case RECORD_PANEL: return RecordPanel();
    case TOP_PICTURE:
        return Plate(240, 42, SampleColour(200, 30, 20), Gold(), "BEST RECORDS", COLOUR_WHITE, 1);
    default: break;
    }
    return NewImage(1, 1, COLOUR_KEY);
}

bool IsSettingsBitmap(int id) {
    using namespace sample_settings_pictures;
    return id == LIST_FRAME;
}

IMAGE8 SettingsBitmap(int) {
    using namespace sample_settings_pictures;
    return ListFrame();
}

bool IsSettingsAnimation(int id) {
    using namespace sample_settings_pictures;
    return id >= BEST_PROMPT && id <= SETUP_EXIT;
}

std::vector<uint8_t> SettingsAnimation(SPRITEBANK* bank, int id) {
    using namespace sample_settings_pictures;
    if (id == SETTINGS_HAND_ANIMATION) return HandAnimation(bank);
    // The two scenes' exit buttons and prompts look alike.
    return id == BEST_PROMPT || id == SETUP_PROMPT ? ExitPrompt(bank) : ExitButton(bank);
}
