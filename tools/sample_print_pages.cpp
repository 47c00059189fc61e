// The sample print pages: result pages and rank stamps, drawn turned the way the printed texts
// run (their tops face the sheet's right edge).
#include "tools/sample_print_pages.h"

#include <string>

#include "players/character_table.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_pictures.h"
#include "tools/sample_rank_names.h"

namespace sample_print_pages {
enum : int {
    PAGE_WIDTH = 900,
    PAGE_HEIGHT = 1280,
    PORTRAIT_X = 310,
    PORTRAIT_Y = 820,
    PORTRAIT_SIZE = 280,
    STAMP_SIZE = 140,
    STAMP_FRAME_AT = 4,
    STAMP_FRAME = 6,
    STAMP_NAME_SCALE = 2,
    STAMP_GAP = 8, // between the name and the rank's number, across the text
};

uint8_t Paper() {
    return SampleColour(250, 248, 236);
}

// Text running down from y, centred across the run's length `along` from `from`; `x` is the
// left edge of its block on the page.
void DrawDownCentred(IMAGE8* image, int x, int from, int along, const std::string& text,
                     uint8_t ink, int scale) {
    DrawTextDown(image, x, from + (along - TextWidth(text, scale)) / 2, text, ink, scale);
}
} // namespace sample_print_pages

IMAGE8 TurnedClockwise(const IMAGE8& image) {
    IMAGE8 turned = NewImage(image.height, image.width, 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            turned.pixels[(size_t)x * turned.width + (image.height - 1 - y)] =
                image.pixels[(size_t)y * image.width + x];
    return turned;
}

// The printer writes the fields downwards at fixed points of the picture (name 502,166; days
// 301,235; assets 453,203; lots 353,181..515; "No:" 790,80 and the code 790,150), each reaching
// about 44 pixels to the left of its point; each field gets a caption just right of it, which
// reads just above it on the turned sheet. 900 x 1280 is about the smallest picture that holds
// those points and, stretched to a portrait page's height, still shows them all. The colours
// are the character's and the seat's darkened into inks that read on white paper.
IMAGE8 SamplePrintPage(int character, int seat) {
    using namespace sample_print_pages;
    const uint8_t caption = COLOUR_DARK_GREY, characterInk = InkOnWhite(CharacterColour(character));
    const uint8_t seatInk = InkOnWhite(SeatColour(seat));
    IMAGE8 page =
        NewImage(sample_print_pages::PAGE_WIDTH, sample_print_pages::PAGE_HEIGHT, Paper());
    FrameRect(&page, 8, 8, sample_print_pages::PAGE_WIDTH - 16,
              sample_print_pages::PAGE_HEIGHT - 16, characterInk, 20);
    FrameRect(&page, 34, 34, sample_print_pages::PAGE_WIDTH - 68,
              sample_print_pages::PAGE_HEIGHT - 68, seatInk, 6);
    DrawTextDown(&page, 508, 166, "Winner", caption, 1);
    DrawTextDown(&page, 459, 203, "Total assets", caption, 1);
    DrawTextDown(&page, 307, 235, "Days", caption, 1);
    static const int kLotY[LOT_LEVEL_COUNT] = {181, 272, 353, 434, 515};
    for (int level = 0; level < LOT_LEVEL_COUNT; ++level)
        DrawTextDown(&page, 359, kLotY[level], "Level " + std::to_string(level), caption, 1);
    DrawTextDown(&page, 796, 80, "Record", caption, 1);
    DrawTextDown(&page, 820, 420, "PELMUTTO - a winner's record", COLOUR_BLACK, 2);
    // The face stands upright on the sheet turned to read the texts.
    DrawImage(&page, TurnedClockwise(CharacterFace(character, PORTRAIT_SIZE)),
              sample_print_pages::PORTRAIT_X, sample_print_pages::PORTRAIT_Y, true);
    DrawTextDown(&page, 640, sample_print_pages::PORTRAIT_Y, g_Characters[character].name,
                 characterInk, 2);
    DrawTextDown(&page, 606, sample_print_pages::PORTRAIT_Y, "Seat " + std::to_string(seat + 1),
                 seatInk, 2);
    return page;
}

// A rank stamp, printed at (102, 102) of the page: the rank's name above its number on the
// turned sheet, both centred inside the frame.
IMAGE8 SampleRankStamp(int rank) {
    using namespace sample_print_pages;
    IMAGE8 stamp = NewImage(STAMP_SIZE, STAMP_SIZE, Paper());
    const uint8_t ink = SampleRankStampInk();
    const int inside = STAMP_FRAME_AT + STAMP_FRAME, span = STAMP_SIZE - 2 * inside;
    FrameRect(&stamp, STAMP_FRAME_AT, STAMP_FRAME_AT, STAMP_SIZE - 2 * STAMP_FRAME_AT,
              STAMP_SIZE - 2 * STAMP_FRAME_AT, ink, STAMP_FRAME);
    const STAMPNAMEPLACE name = SampleRankStampName(rank);
    DrawTextDown(&stamp, name.x, name.y, SampleRankName(rank), ink, name.scale);
    DrawDownCentred(&stamp, name.x - STAMP_GAP - 16, inside, span,
                    "Rank " + std::to_string(rank + 1), ink, 1);
    return stamp;
}

uint8_t SampleRankStampInk() {
    return SampleColour(200, 30, 20);
}

STAMPNAMEPLACE SampleRankStampName(int rank) {
    using namespace sample_print_pages;
    const int inside = STAMP_FRAME_AT + STAMP_FRAME, span = STAMP_SIZE - 2 * inside;
    // Across the text the block is the name's cell, the gap and the number's cell; the top of
    // the name faces the stamp's right edge.
    const int nameCell = 16 * STAMP_NAME_SCALE, block = nameCell + STAMP_GAP + 16;
    const int x = STAMP_SIZE - inside - (span - block) / 2 - nameCell;
    const int along = TextWidth(SampleRankName(rank), STAMP_NAME_SCALE);
    return {x, inside + (span - along) / 2, STAMP_NAME_SCALE};
}
