// The records scene's sample pictures.
#include "tools/sample_records_pictures.h"

#include <algorithm>
#include <string>

#include "tools/sample_canvas.h"
#include "tools/sample_pack_checks.h"
#include "tools/sample_palette.h"
#include "tools/sample_settings_pictures.h"
#include "tools/sample_statement_pictures.h"

namespace {
enum : int { FIGURE_LABEL_WIDTH = 56, FIGURE_LABEL_HEIGHT = 24 };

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

// A label of a record's figures, on the winner's assets ribbon and in the records' detail view:
// white writing and edge on dark grey, which read on either and against the dark ground.
// The box stands `top` clear rows down its picture, so that the two labels, put at heights 6
// rows apart, line up on the winner's panel.
IMAGE8 FigureLabel(const std::string& text, int top) {
    IMAGE8 box = NewImage(FIGURE_LABEL_WIDTH, top + FIGURE_LABEL_HEIGHT, COLOUR_KEY);
    FillRect(&box, 0, top, FIGURE_LABEL_WIDTH, FIGURE_LABEL_HEIGHT, COLOUR_DARK_GREY);
    FrameRect(&box, 0, top, FIGURE_LABEL_WIDTH, FIGURE_LABEL_HEIGHT, COLOUR_WHITE);
    DrawTextCentred(&box, 0, top, FIGURE_LABEL_WIDTH, FIGURE_LABEL_HEIGHT, text, COLOUR_WHITE);
    return box;
}

} // namespace

bool IsRecordsDetailAnimation(int id) {
    return id >= RESULT_DETAIL_ANIMATION && id < RESULT_DETAIL_ANIMATION + 4;
}

// Dark, so that the white figures read on it, in a rim of the seat's colour; it reaches the
// screen's foot, so that no row below the opened one shows cut between it and the options,
// which lie over it from y 412.
IMAGE8 RecordsDetailPanel(int seat) {
    const int height = 480 - RESULT_DETAIL_Y;
    IMAGE8 panel = NewImage(RECORD_ROW_WIDTH, height, SampleColour(40, 50, 90));
    FrameRect(&panel, 0, 0, RECORD_ROW_WIDTH, height, SeatColour(seat), 4);
    FrameRect(&panel, 0, 0, RECORD_ROW_WIDTH, height, COLOUR_BLACK, 1);
    return panel;
}

bool IsRecordsSprite(int id) {
    return (id >= RECORD_LIST_ROW_PICTURE && id <= RECORD_OPTION_LAST) ||
           (id >= RECORD_LEVEL_ICON_FIRST && id <= RECORD_LEVEL_ICON_LAST) ||
           id == RECORD_ASSETS_LABEL || id == RECORD_DAYS_LABEL || id == RECORD_PRINTER_PICTURE;
}

IMAGE8 RecordsSprite(int id) {
    if (id >= RECORD_LIST_ROW_PICTURE && id < RECORD_FRAME_PICTURE)
        return Row(id - RECORD_LIST_ROW_PICTURE);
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
    // The card rises in the portrait frame, which shows round it as an even edge.
    if (id == RECORD_PRINTER_PICTURE) return SamplePortraitFrame();
    // Each label ends 10 pixels short of its figure, written 66 pixels on from its left.
    if (id == RECORD_ASSETS_LABEL)
        return FigureLabel("Assets", RESULT_PANEL_DAYS_LABEL_Y - RESULT_PANEL_ASSETS_LABEL_Y);
    return FigureLabel("Days", 0);
}

namespace {} // namespace

void CheckRecordsSprites(const std::vector<PICTURESIZE>& s, std::vector<std::string>* faults) {
    const int faceFirst = 491, faceLast = 497;
    if ((int)s.size() <= RECORD_OPTION_LAST || (int)s.size() <= faceLast) return; // ids rule
    for (int id = RECORD_LIST_ROW_PICTURE; id < RECORD_FRAME_PICTURE; ++id)
        if (s[id].present && (s[id].width != RECORD_ROW_WIDTH || s[id].height != RECORD_ROW_HEIGHT))
            faults->push_back(PackPictureWhere("sprite2.dat", id) + "a record row of " +
                              PictureSizeText(s[id]) + ", not 529 x 68");
    for (int id = faceFirst; id <= faceLast; ++id)
        if (s[id].present &&
            (13 + s[id].width > RECORD_ROW_WIDTH || 11 + s[id].height > RECORD_ROW_HEIGHT))
            faults->push_back(PackPictureWhere("sprite2.dat", id) + "a row's face of " +
                              PictureSizeText(s[id]) + " does not fit the row");
    const PICTURESIZE& model = s[RECORD_OPTION_FIRST];
    for (int id = RECORD_OPTION_FIRST; id <= RECORD_OPTION_LAST; ++id) {
        const PICTURESIZE& p = s[id];
        if (!p.present) continue;
        if (p.width != model.width || p.height != model.height || 167 + p.width > 640 ||
            412 + 3 + p.height > 480)
            faults->push_back(PackPictureWhere("sprite2.dat", id) + "a record option of " +
                              PictureSizeText(p) +
                              ", not one size with 679 and on the screen at (167, 412)");
    }
}

void CheckPrintPages(const std::vector<PICTURESIZE>& b, std::vector<std::string>* faults) {
    const int pageFirst = 141, pageLast = 164, stampFirst = 165, stampLast = 170;
    if ((int)b.size() <= stampLast) return;
    int stampW = 0, stampH = 0;
    for (int id = stampFirst; id <= stampLast; ++id)
        if (b[id].present)
            stampW = std::max(stampW, b[id].width), stampH = std::max(stampH, b[id].height);
    for (int id = pageFirst; id <= pageLast; ++id) {
        const PICTURESIZE& p = b[id];
        if (!p.present) continue;
        // The farthest text points are (790, 150) across and (353, 515) down.
        if (p.width <= 790 || p.height <= 515)
            faults->push_back(PackPictureWhere("bitmaps.dat", id) + "a print page of " +
                              PictureSizeText(p) +
                              " does not hold the text points up to (790, 515)");
        else if (102 + stampW > p.width || 102 + stampH > p.height)
            faults->push_back(PackPictureWhere("bitmaps.dat", id) + "a print page of " +
                              PictureSizeText(p) + " does not hold a rank stamp at (102, 102)");
    }
}
