// The sample pictures of "sprite2.dat" that the records scene shows: the rows in seat colours,
// the frame with its window over them, the cursor's looks, the three options plain and lit per
// seat, the detail view's labels and level icons, and the printer; and the face of the panel
// that opens behind a record's figures ("interface.dat" 58 + seat).
#pragma once
#include <string>
#include <vector>

#include "game/result_looks.h"
#include "tools/image_writer.h"

enum : int {
    RECORD_LIST_ROW_PICTURE = 670, // + seat
    RECORD_ROW_WIDTH = 529,
    RECORD_ROW_HEIGHT = 68,
    RECORD_FRAME_PICTURE = 674,
    RECORD_CURSOR_PICTURE = 675, // 675..678
    RECORD_OPTION_FIRST = 679,   // 679..690 lit (3 per seat), 691..693 plain
    RECORD_OPTION_LAST = 693,
    RECORD_OPTIONS_WIDTH = 306,
    RECORD_OPTIONS_HEIGHT = 44,
    RECORD_LEVEL_ICON_FIRST = RESULT_LEVEL_ICON, // 11 per seat
    RECORD_LEVEL_ICON_LAST = RESULT_LEVEL_ICON + 4 * 11 - 1,
    RECORD_ASSETS_LABEL = RESULT_ASSETS_LABEL,
    RECORD_DAYS_LABEL = RESULT_DAYS_LABEL,
    RECORD_PRINTER_PICTURE = RESULT_PRINTER_PICTURE,
    // The characters' large pictures ("bitmaps.dat" 88..115), which rise in the printer's frame.
    RECORD_CARD_FIRST = 88,
    RECORD_CARD_LAST = 115,
};

bool IsRecordsSprite(int id);
IMAGE8 RecordsSprite(int id);
// The detail panel's entries of "interface.dat", and the panel's face for a seat: the width of
// the rows, from the panel's place down to the screen's foot under the options, clear of the
// figures drawn on it.
bool IsRecordsDetailAnimation(int id);
IMAGE8 RecordsDetailPanel(int seat);

struct PICTURESIZE;
// The records' pictures as the scene places them: each row 529 x 68 with a face inside it at
// (13, 11), the options one size and on the screen at (167, 412).
void CheckRecordsSprites(const std::vector<PICTURESIZE>& sprite2, std::vector<std::string>* faults);
// Every print page holds each point a text is printed from, and any rank stamp at (102, 102).
void CheckPrintPages(const std::vector<PICTURESIZE>& bitmaps, std::vector<std::string>* faults);
