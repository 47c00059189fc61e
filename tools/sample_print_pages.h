// The sample print pages of "bitmaps.dat": a result page for each character in each seat's
// colours and the six rank stamps. The printer puts them on the sheet as they are and writes the
// record's fields over them running down the sheet, so everything on them is drawn turned that
// way: the sheet is read with its right edge up.
#pragma once

#include "tools/image_writer.h"

enum : int {
    PRINT_SAMPLE_PAGE_FIRST = 141, // + 4 x character + seat, characters 0..5
    PRINT_SAMPLE_PAGE_LAST = 164,
    PRINT_SAMPLE_STAMP_FIRST = 165, // ranks 1..5 at 164 + rank
    PRINT_SAMPLE_STAMP_BEST = 170,  // rank 0
};

// A result page's background for a character in a seat's colours.
IMAGE8 SamplePrintPage(int character, int seat);
// The stamp of a rank, 0 the best.
IMAGE8 SampleRankStamp(int rank);
// Where a rank's stamp writes its name down the stamp: the left edge of the text's block, the
// first character's top and the font's scale; and the stamp's ink.
struct STAMPNAMEPLACE {
    int x, y, scale;
};
STAMPNAMEPLACE SampleRankStampName(int rank);
uint8_t SampleRankStampInk();
// `image` turned a quarter clockwise: its top faces right, as the printed texts' tops do.
IMAGE8 TurnedClockwise(const IMAGE8& image);
