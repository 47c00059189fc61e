// The system menu's sample pictures, laid out on the panel's item places, and their checks.
#include "tools/sample_system_panel.h"

#include "game/system_panel.h"
#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_canvas.h"
#include "tools/sample_pack_checks.h"
#include "tools/sample_palette.h"

namespace sample_system_panel {
enum : int {
    PANEL_WIDTH = 420,
    PANEL_HEIGHT = 430,
    CELL_WIDTH = 101,
    CELL_HEIGHT = 37,
    GRID_WIDTH = 307,
    GRID_HEIGHT = 77,
    GRID_STEP_X = 103,
    GRID_STEP_Y = 40,
    GRID_COLUMNS = 3,
    SLOTS = 6,
    DATE_MARGIN = 5,   // of the face clear right of a slot's date
    TRACK_WIDTH = 232, // the knob's centre runs from the start mark 212 pixels on
    TRACK_HEIGHT = 32,
    TRACK_START = 10,
    TRACK_TRAVEL = 212,
    KNOB_WIDTH = 16,
    KNOB_HEIGHT = 26,
    OPTION_WIDTH = 64,
    OPTION_HEIGHT = 32,
    // The corner cut away for the HUD's Points and Cash plate, drawn over the panel from
    // (400, 416) on the screen, the panel standing at (52, 25).
    NOTCH_X = 400 - 52 - 6,
    NOTCH_Y = 416 - 25 - 6,
};

struct PLACE {
    int x, y, width, height;
};

// The six items' rectangles on the panel, as the game lays them out.
const PLACE kItems[6] = {{59, 66, 307, 77},   {59, 167, 307, 77},  {132, 268, 184, 32},
                         {132, 308, 184, 32}, {156, 343, 184, 32}, {89, 383, 64, 32}};

// Where the lit labels 79..83 are drawn over the panel's own labels, and their sizes.
const PLACE kLabels[5] = {
    {185, 45, 56, 20}, {184, 146, 56, 20}, {55, 262, 72, 28}, {56, 302, 72, 28}, {58, 342, 72, 28}};
const char* const kLabelText[5] = {"Save", "Load", "Sound", "Music", "Speed"};

uint8_t Wood() {
    return SampleColour(70, 90, 150);
}
uint8_t Edge() {
    return SampleColour(30, 40, 80);
}
uint8_t Gold() {
    return SampleColour(250, 210, 90);
}

void Label(IMAGE8* image, const PLACE& p, const std::string& text, uint8_t ink) {
    DrawTextCentred(image, p.x, p.y, p.width, p.height, text, ink, 1);
}

IMAGE8 Panel() {
    IMAGE8 image = NewImage(PANEL_WIDTH, PANEL_HEIGHT, COLOUR_KEY);
    FillEllipse(&image, 24, 24, 24, 24, Edge());
    FillEllipse(&image, PANEL_WIDTH - 25, 24, 24, 24, Edge());
    FillEllipse(&image, 24, PANEL_HEIGHT - 25, 24, 24, Edge());
    FillEllipse(&image, PANEL_WIDTH - 25, PANEL_HEIGHT - 25, 24, 24, Edge());
    FillRect(&image, 24, 0, PANEL_WIDTH - 48, PANEL_HEIGHT, Edge());
    FillRect(&image, 0, 24, PANEL_WIDTH, PANEL_HEIGHT - 48, Edge());
    FillRect(&image, 6, 6, PANEL_WIDTH - 12, PANEL_HEIGHT - 12, Wood());
    FillRect(&image, NOTCH_X - 6, NOTCH_Y - 6, PANEL_WIDTH - NOTCH_X + 6,
             PANEL_HEIGHT - NOTCH_Y + 6, Edge());
    FillRect(&image, NOTCH_X, NOTCH_Y, PANEL_WIDTH - NOTCH_X, PANEL_HEIGHT - NOTCH_Y, COLOUR_KEY);
    DrawTextCentred(&image, 0, 10, PANEL_WIDTH, 30, "System menu", COLOUR_WHITE, 2, COLOUR_BLACK);
    for (int i = 0; i < 5; ++i)
        Label(&image, kLabels[i], kLabelText[i], COLOUR_WHITE);
    for (int i = 0; i < 2; ++i) // the lists' wells
        FrameRect(&image, kItems[i].x - 3, kItems[i].y - 3, kItems[i].width + 6,
                  kItems[i].height + 6, Edge(), 3);
    const PLACE& quit = kItems[5];
    FillRect(&image, quit.x, quit.y, quit.width, quit.height, SampleColour(200, 200, 220));
    FrameRect(&image, quit.x, quit.y, quit.width, quit.height, COLOUR_DARK_GREY, 2);
    Label(&image, quit, "Quit", COLOUR_DARK_GREY);
    return image;
}

// The room of a slot's place in the grid: the cells of the first two columns and the top row
// reach the next cell, so that no gap of the grid is left undrawn.
int CellRoomX(int slot) {
    return slot % GRID_COLUMNS == GRID_COLUMNS - 1 ? GRID_WIDTH - (GRID_COLUMNS - 1) * GRID_STEP_X
                                                   : GRID_STEP_X;
}
int CellRoomY(int slot) {
    return slot / GRID_COLUMNS ? GRID_HEIGHT - GRID_STEP_Y : GRID_STEP_Y;
}

// A cell's face inside a margin of the panel's edge colour, its number left of the text.
IMAGE8 Cell(int slot, bool lit) {
    IMAGE8 image = NewImage(CellRoomX(slot), CellRoomY(slot), Edge());
    FillRect(&image, 0, 0, CELL_WIDTH, CELL_HEIGHT,
             lit ? SampleColour(255, 230, 120) : SampleColour(225, 230, 240));
    FrameRect(&image, 0, 0, CELL_WIDTH, CELL_HEIGHT, lit ? SampleColour(200, 60, 20) : Edge(),
              lit ? 2 : 1);
    DrawTextCentred(&image, 2, 0, 20, CELL_HEIGHT, std::to_string(slot), COLOUR_BLACK, 1);
    return image;
}

IMAGE8 LitLabel(int i) {
    IMAGE8 image = NewImage(kLabels[i].width, kLabels[i].height, Gold());
    FrameRect(&image, 0, 0, image.width, image.height, SampleColour(200, 60, 20), 1);
    Label(&image, {0, 0, image.width, image.height}, kLabelText[i], COLOUR_BLACK);
    return image;
}

IMAGE8 Option(const std::string& text, bool lit) {
    IMAGE8 image =
        NewImage(OPTION_WIDTH, OPTION_HEIGHT, lit ? Gold() : SampleColour(200, 200, 220));
    FrameRect(&image, 0, 0, OPTION_WIDTH, OPTION_HEIGHT,
              lit ? SampleColour(200, 60, 20) : (uint8_t)COLOUR_DARK_GREY, 2);
    DrawTextCentred(&image, 0, 0, OPTION_WIDTH, OPTION_HEIGHT, text, COLOUR_BLACK, 1);
    return image;
}

// The track: a groove from the start mark to the end of the knob's travel, the start marked.
IMAGE8 Track() {
    IMAGE8 image = NewImage(TRACK_WIDTH, TRACK_HEIGHT, COLOUR_KEY);
    FillRect(&image, TRACK_START, TRACK_HEIGHT / 2 - 3, TRACK_TRAVEL, 6, Edge());
    FillRect(&image, TRACK_START, TRACK_HEIGHT / 2 - 1, TRACK_TRAVEL, 2, COLOUR_WHITE);
    FillRect(&image, TRACK_START - 1, 4, 2, TRACK_HEIGHT - 8, Gold());
    FillRect(&image, TRACK_START + TRACK_TRAVEL - 1, 4, 2, TRACK_HEIGHT - 8, Gold());
    return image;
}

IMAGE8 Knob() {
    IMAGE8 image = NewImage(KNOB_WIDTH, KNOB_HEIGHT, SampleColour(220, 60, 40));
    FrameRect(&image, 0, 0, KNOB_WIDTH, KNOB_HEIGHT, COLOUR_BLACK, 1);
    FillRect(&image, KNOB_WIDTH / 2 - 1, 3, 2, KNOB_HEIGHT - 6, COLOUR_WHITE);
    return image;
}

bool HasFile(const std::vector<SAMPLEFILE>& files, const char* name) {
    for (const SAMPLEFILE& f : files)
        if (f.name == name) return true;
    return false;
}

void CheckPanel(const std::vector<SAMPLEFILE>& files, const IMAGE8& track,
                std::vector<std::string>* faults) {
    IMAGE8 panel;
    if (!SampleFilePicture(files, "bitmaps.dat", SYSTEM_PANEL_PICTURE, &panel)) return;
    for (int i = 0; i < 6; ++i) {
        const PLACE& p = kItems[i];
        // A slider's track reaches as far as it is wide from the item's place.
        const int width = (i == 2 || i == 3) && track.width > p.width ? track.width : p.width;
        if (p.x + width > panel.width || p.y + p.height > panel.height)
            faults->push_back(PackPictureWhere("bitmaps.dat", SYSTEM_PANEL_PICTURE) + "item " +
                              std::to_string(i) + " does not lie inside the system panel of " +
                              std::to_string(panel.width) + " x " + std::to_string(panel.height));
    }
}

void CheckCells(const std::vector<SAMPLEFILE>& files, std::vector<std::string>* faults) {
    for (int id = SYSTEM_CELL_FIRST; id < (int)SYSTEM_LIT_CELL_FIRST + (int)SLOTS; ++id) {
        IMAGE8 cell;
        if (!SampleFilePicture(files, "bitmaps.dat", id, &cell)) continue;
        // Up to the next cell, and within the 307 x 77 grid for the last column and row.
        const int slot = (id - SYSTEM_CELL_FIRST) % SLOTS;
        if (cell.width > CellRoomX(slot) || cell.height > CellRoomY(slot))
            faults->push_back(PackPictureWhere("bitmaps.dat", id) + "a slot cell of " +
                              std::to_string(cell.width) + " x " + std::to_string(cell.height) +
                              " does not fit the grid 103 x 40 apart");
    }
}

// A slot's widest date, "DD/MM/YYYY" in the system font's widest digits, ends the margin inside
// its cell's face, so that it stands clear of the face's right edge.
void CheckDate(const std::vector<SAMPLEFILE>& files, std::vector<std::string>* faults) {
    const std::vector<uint8_t>* font = nullptr;
    for (const SAMPLEFILE& f : files)
        if (f.name == "sysfont.dat") font = &f.bytes;
    if (!font) return;
    int digit = 0;
    for (char c = '0'; c <= '9'; ++c) {
        const int width = SysGlyph(font, (uint8_t)c).width;
        digit = width > digit ? width : digit;
    }
    const int end = SYSTEMPANEL_CELL_TEXT_X + 8 * digit + 2 * SysGlyph(font, '/').width;
    if (end > CELL_WIDTH - DATE_MARGIN)
        faults->push_back("sysfont.dat: font: a slot's date ends at x " + std::to_string(end) +
                          " of the system menu's " + std::to_string(CELL_WIDTH) +
                          " px slot face, less than " + std::to_string(DATE_MARGIN) +
                          " px inside it");
}

void CheckTrack(const IMAGE8& track, const IMAGE8& knob, std::vector<std::string>* faults) {
    const int left = TRACK_START - knob.width / 2;
    if (left < 0 || left + TRACK_TRAVEL + knob.width > track.width)
        faults->push_back(PackPictureWhere("sprite2.dat", SYSTEM_TRACK_PICTURE) + "a track of " +
                          std::to_string(track.width) +
                          " does not hold the knob's travel 0..212 from x 10");
}
} // namespace sample_system_panel

bool IsSystemPanelBitmap(int id) {
    using namespace sample_system_panel;
    return id >= SYSTEM_PANEL_PICTURE && id < (int)SYSTEM_LIT_CELL_FIRST + (int)SLOTS;
}

IMAGE8 SystemPanelBitmap(int id) {
    using namespace sample_system_panel;
    if (id == SYSTEM_PANEL_PICTURE) return Panel();
    if (id >= SYSTEM_LIT_CELL_FIRST) return Cell(id - SYSTEM_LIT_CELL_FIRST, true);
    return Cell(id - SYSTEM_CELL_FIRST, false);
}

bool IsSystemPanelSprite(int id) {
    return id >= SYSTEM_SPRITE_FIRST && id <= SYSTEM_KNOB_PICTURE;
}

IMAGE8 SystemPanelSprite(int id) {
    using namespace sample_system_panel;
    switch (id) {
    case 84: return Option("Normal", true);
    case 85: return Option("Normal", false);
    case 86: return Option("Fast", true);
    case 87: return Option("Fast", false);
    case 88: return Option("Quit", true);
    case SYSTEM_TRACK_PICTURE: return Track();
    case SYSTEM_KNOB_PICTURE: return Knob();
    default: return LitLabel(id - SYSTEM_SPRITE_FIRST);
    }
}

std::vector<std::string> CheckSystemPanelPictures(const std::vector<SAMPLEFILE>& files) {
    using namespace sample_system_panel;
    std::vector<std::string> faults;
    if (!HasFile(files, "bitmaps.dat") || !HasFile(files, "sprite2.dat")) return faults;
    IMAGE8 track, knob;
    const bool slider = SampleFilePicture(files, "sprite2.dat", SYSTEM_TRACK_PICTURE, &track) &&
                        SampleFilePicture(files, "sprite2.dat", SYSTEM_KNOB_PICTURE, &knob);
    CheckPanel(files, slider ? track : IMAGE8{}, &faults);
    CheckCells(files, &faults);
    CheckDate(files, &faults);
    if (slider) CheckTrack(track, knob, &faults);
    return faults;
}
