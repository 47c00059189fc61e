// The records scene's sample pictures.
#include "tools/sample_records_pictures.h"

#include <string>

#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"

namespace {
const char* const kOptionNames[3] = {"Print", "Delete", "Close"};

IMAGE8 Row(int seat) {
    IMAGE8 row = NewImage(RECORD_ROW_WIDTH, RECORD_ROW_HEIGHT, SeatColour(seat));
    FrameRect(&row, 0, 0, RECORD_ROW_WIDTH, RECORD_ROW_HEIGHT, COLOUR_BLACK, 2);
    FillRect(&row, 260, 8, 200, 30, COLOUR_BLACK); // behind the code number
    return row;
}

// The band above the rows in sight, which hides a row scrolling out at the top, and the
// window's edges down to the rows; keyed between them.
IMAGE8 Frame() {
    const int top = 154, height = 160;
    IMAGE8 frame = NewImage(640, height, COLOUR_KEY);
    FillRect(&frame, 0, 0, 640, top, COLOUR_DARK_GREY);
    FillRect(&frame, 0, top, 54, height - top, COLOUR_DARK_GREY);
    FillRect(&frame, 56 + RECORD_ROW_WIDTH + 2, top, 640 - 58 - RECORD_ROW_WIDTH, height - top,
             COLOUR_DARK_GREY);
    DrawTextCentred(&frame, 0, 100, 640, 40, "Records", COLOUR_WHITE, 2, COLOUR_BLACK);
    return frame;
}

// An outline round the top row, thicker with each look.
IMAGE8 Cursor(int look) {
    IMAGE8 cursor = NewImage(640, RECORD_ROW_HEIGHT + 4, COLOUR_KEY);
    FrameRect(&cursor, 54, 0, RECORD_ROW_WIDTH + 4, RECORD_ROW_HEIGHT + 4, COLOUR_WHITE, 1 + look);
    return cursor;
}

// One option of the bar of three, in its third; the rest is keyed.
IMAGE8 Option(int option, int seat) {
    IMAGE8 bar = NewImage(RECORD_OPTIONS_WIDTH, RECORD_OPTIONS_HEIGHT, COLOUR_KEY);
    const int w = RECORD_OPTIONS_WIDTH / 3, x = option * w;
    FillRect(&bar, x + 2, 2, w - 4, RECORD_OPTIONS_HEIGHT - 4,
             seat < 0 ? (uint8_t)COLOUR_DARK_GREY : SeatColour(seat));
    DrawTextCentred(&bar, x, 0, w, RECORD_OPTIONS_HEIGHT, kOptionNames[option], COLOUR_WHITE, 1,
                    COLOUR_BLACK);
    return bar;
}

// A house a storey higher for each level; the top level is the character's tower.
IMAGE8 LevelIcon(int seat, int k) {
    IMAGE8 icon = NewImage(40, 40, COLOUR_KEY);
    const int storeys = k < 4 ? k + 1 : 6;
    const uint8_t wall = k < 4 ? SeatColour(seat) : CharacterColour(k - 4);
    const int w = k < 4 ? 24 : 14;
    FillRect(&icon, (40 - w) / 2, 38 - 6 * storeys, w, 6 * storeys, wall);
    FrameRect(&icon, (40 - w) / 2, 38 - 6 * storeys, w, 6 * storeys, COLOUR_BLACK);
    return icon;
}

IMAGE8 Printer() {
    IMAGE8 printer = NewImage(120, 100, COLOUR_KEY);
    FillRect(&printer, 20, 0, 80, 40, COLOUR_WHITE);
    FillRect(&printer, 0, 40, 120, 50, COLOUR_DARK_GREY);
    FrameRect(&printer, 0, 40, 120, 50, COLOUR_BLACK, 2);
    return printer;
}
} // namespace

bool IsRecordsSprite(int id) {
    return (id >= RECORD_ROW_PICTURE && id <= RECORD_OPTION_LAST) ||
           (id >= RECORD_LEVEL_ICON_FIRST && id <= RECORD_LEVEL_ICON_LAST) ||
           id == RECORD_ASSETS_LABEL || id == RECORD_DAYS_LABEL || id == RECORD_PRINTER_PICTURE;
}

IMAGE8 RecordsSprite(int id) {
    if (id >= RECORD_ROW_PICTURE && id < RECORD_FRAME_PICTURE) return Row(id - RECORD_ROW_PICTURE);
    if (id == RECORD_FRAME_PICTURE) return Frame();
    if (id >= RECORD_CURSOR_PICTURE && id < RECORD_OPTION_FIRST)
        return Cursor(id - RECORD_CURSOR_PICTURE);
    if (id >= RECORD_OPTION_FIRST && id <= RECORD_OPTION_LAST) {
        const int k = id - RECORD_OPTION_FIRST;
        return k < 12 ? Option(k % 3, k / 3) : Option(k - 12, -1);
    }
    if (id >= RECORD_LEVEL_ICON_FIRST && id <= RECORD_LEVEL_ICON_LAST) {
        const int k = id - RECORD_LEVEL_ICON_FIRST;
        return LevelIcon(k / 11, k % 11);
    }
    if (id == RECORD_PRINTER_PICTURE) return Printer();
    return LabelledBox(64, 24, COLOUR_DARK_GREY, id == RECORD_ASSETS_LABEL ? "Assets" : "Days");
}
