// The challenge records' and name entry's pictures. Both overlays are keyed: the seat's result
// backdrop shows around the boxes and the grid. The grid's characters are drawn as the letter
// glyphs draw them (the sign of code 22 is the glyphs' heart).
#include "tools/sample_challenge_records.h"

#include <algorithm>
#include <string>

#include "minigames/name_entry_scene.h"
#include "tools/anim_writer.h"
#include "tools/glyph_set_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_settings_pictures.h"
#include "tools/sprite_bank.h"

const RECORDSBOX kRecordsBoxes[4] = {
    {"title", 152, 155, 140, 46},
    {"position", 22, 339, RECORDS_POSITION_WIDTH, RECORDS_POSITION_HEIGHT},
    {"portrait", 363, 38, 96, 96},
    {"total", 114, 349, 90, 17},
};

namespace sample_challenge_records {
enum : int {
    BOX_RIM = 4,
    CURSOR_FRAMES = 8, // the frame opens from the cell's middle to its edge
    PROMPT_FRAMES = 16,
    PLATE_Y = 30,  // the backdrop's heading ends at y 26
    SHELF_Y = 194, // the result page's upper guide lies at y 199
    SHELF_HEIGHT = 12,
    // The keys' board: from left of column 0 to right of column 8, from above row 0's keys
    // (below the panel and the portrait's frame) to below row 4's cursor.
    GRID_BOARD_X = 4,
    GRID_BOARD_Y = 124 + NAME_KEY_TOP - 8,
    GRID_BOARD_WIDTH = 9 * RECORDS_KEY_WIDTH + 10,
    GRID_BOARD_HEIGHT = 4 * RECORDS_KEY_HEIGHT + NAME_KEY_HEIGHT + 16,
};

const char* const kPositions[RECORDS_SAMPLE_POSITIONS] = {"1st", "2nd", "3rd", "4th", "5th",
                                                          "6th", "7th", "8th", "9th", "10th"};
const char kCells[43] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!\"#$\x16 ";

uint8_t Paper() {
    return SampleColour(250, 245, 220);
}
uint8_t Brown() {
    return SampleColour(110, 60, 20);
}
uint8_t Gold() {
    return SampleColour(250, 200, 60);
}

// The cell's character as the letter glyphs draw it, centred on its key.
void KeyLabel(IMAGE8* image, int cell, int x, int y) {
    static const char* const kControls[3] = {"Back", "Fwd", "End"};
    const int top = y + NAME_KEY_TOP;
    if (cell >= 42) {
        DrawTextCentred(image, x, top, RECORDS_KEY_WIDTH, NAME_KEY_HEIGHT, kControls[cell - 42],
                        SampleColour(160, 30, 20), 1);
        return;
    }
    const uint8_t c = (uint8_t)kCells[cell];
    if (c == ' ') {
        DrawTinyText(image, x + 22, top + 10, "SPACE", COLOUR_DARK_GREY);
        return;
    }
    if (c != GLYPH_SIGN_CODE) {
        DrawTextCentred(image, x, top, RECORDS_KEY_WIDTH, NAME_KEY_HEIGHT, std::string(1, (char)c),
                        COLOUR_BLACK, 1);
        return;
    }
    const UNIGLYPH heart = SampleSignGlyph();
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < heart.width; ++col)
            if (heart.Ink(col, row))
                FillRect(image, x + (RECORDS_KEY_WIDTH - heart.width) / 2 + col, top + 4 + row, 1,
                         1, COLOUR_BLACK);
}

// The keys on a plain ground of the name entry's own, which hides the result backdrop whole
// (its frame and guides would run between the rows of keys) but under the panel's score box,
// where the name entry writes the seat's total into the backdrop.
IMAGE8 Grid() {
    IMAGE8 image = NewImage(640, 480, SampleColour(40, 36, 48));
    FrameRect(&image, GRID_BOARD_X, GRID_BOARD_Y, GRID_BOARD_WIDTH, GRID_BOARD_HEIGHT, Gold(), 2);
    FillRect(&image, NAME_BOX_X + SETTINGS_SCORE_BOX_X, NAME_BOX_Y + SETTINGS_SCORE_BOX_Y,
             SETTINGS_SCORE_BOX_WIDTH, SETTINGS_SCORE_BOX_HEIGHT, COLOUR_KEY);
    for (int cell = 0; cell < RECORDS_KEYS; ++cell) {
        int x, y;
        NameGridCell(cell, &x, &y);
        const uint8_t face = cell >= 42 ? Gold() : Paper();
        FillRect(&image, x + 2, y + NAME_KEY_TOP, RECORDS_KEY_WIDTH - 4, NAME_KEY_HEIGHT, face);
        FrameRect(&image, x + 2, y + NAME_KEY_TOP, RECORDS_KEY_WIDTH - 4, NAME_KEY_HEIGHT, Brown(),
                  2);
        KeyLabel(&image, cell, x, y);
    }
    return image;
}

IMAGE8 Overlay() {
    IMAGE8 image = NewImage(640, 480, COLOUR_KEY);
    // The heading left of the portrait's box, below the backdrop's own heading, which shows
    // whole above it.
    FillRect(&image, 12, PLATE_Y, 330, 44, SampleColour(160, 30, 20));
    FrameRect(&image, 12, PLATE_Y, 330, 44, Gold(), 3);
    DrawTextCentred(&image, 12, PLATE_Y, 330, 44, "Challenge record", COLOUR_WHITE, 2,
                    COLOUR_BLACK);
    // A shelf across the page under the title's box: it hides the page's upper guide whole,
    // which the box would cut.
    FillRect(&image, 8, SHELF_Y, 624, SHELF_HEIGHT, Brown());
    FillRect(&image, 8, SHELF_Y, 624, 2, Gold());
    for (const RECORDSBOX& box : kRecordsBoxes) {
        const int x = box.x - BOX_RIM, y = box.y - BOX_RIM;
        const int w = box.width + 2 * BOX_RIM, h = box.height + 2 * BOX_RIM;
        FillRect(&image, x, y, w, h, Paper());
        FrameRect(&image, x, y, w, h, Brown(), 2);
    }
    return image;
}

IMAGE8 Position(int position) {
    IMAGE8 image = NewImage(RECORDS_POSITION_WIDTH, RECORDS_POSITION_HEIGHT, Gold());
    FrameRect(&image, 0, 0, RECORDS_POSITION_WIDTH, RECORDS_POSITION_HEIGHT, Brown(), 3);
    DrawTextCentred(&image, 0, 0, RECORDS_POSITION_WIDTH, RECORDS_POSITION_HEIGHT,
                    kPositions[position], SampleColour(160, 30, 20), 1);
    return image;
}

IMAGE8 Heading() {
    IMAGE8 image = NewImage(170, 40, SampleColour(160, 30, 20));
    FrameRect(&image, 0, 0, 170, 40, Gold(), 3);
    DrawTextCentred(&image, 0, 0, 170, 40, "Your name", COLOUR_WHITE, 1, COLOUR_BLACK);
    return image;
}

// The frame round the cell's key `inset` pixels in from its full size, which rings the key.
IMAGE8 CellFrame(int inset) {
    const int width = RECORDS_KEY_WIDTH - 2 * inset, height = NAME_CURSOR_HEIGHT - 2 * inset;
    IMAGE8 image = NewImage(std::max(width, 1), std::max(height, 1), COLOUR_KEY);
    FrameRect(&image, 0, 0, width, height, SampleColour(230, 40, 30), 3);
    return image;
}

// Opens from the key's middle to the ring round it and holds there; played back, it closes.
// The cursor stands at the cell's corner and the key lies in the cell's lower part, so the
// frame is drawn that far down.
std::vector<uint8_t> Cursor(SPRITEBANK* bank) {
    BANKEDENTRY entry(bank, CURSOR_FRAMES, 0x8001);
    for (int f = 0; f < CURSOR_FRAMES; ++f) {
        const int inset = (CURSOR_FRAMES - 1 - f) * 2;
        const uint16_t image =
            entry.Image("name cursor " + std::to_string(inset), CellFrame(inset), 0, 0);
        entry.Add(AnimPart((uint16_t)f, image, (int16_t)inset, (int16_t)(NAME_CURSOR_TOP + inset)));
    }
    return entry.Bytes();
}

// "Press button 1" at the foot of the result screen, blinking.
std::vector<uint8_t> Prompt(SPRITEBANK* bank) {
    BANKEDENTRY entry(bank, PROMPT_FRAMES, 0);
    IMAGE8 lit = NewImage(220, 40, Gold());
    FrameRect(&lit, 0, 0, 220, 40, Brown(), 3);
    DrawTextCentred(&lit, 0, 0, 220, 40, "Press button 1", COLOUR_BLACK, 1);
    IMAGE8 dim = NewImage(220, 40, SampleColour(200, 150, 60));
    FrameRect(&dim, 0, 0, 220, 40, Brown(), 3);
    DrawTextCentred(&dim, 0, 0, 220, 40, "Press button 1", Brown(), 1);
    const uint16_t on = entry.Image("records prompt lit", lit, 0, 0);
    const uint16_t off = entry.Image("records prompt", dim, 0, 0);
    for (int f = 0; f < PROMPT_FRAMES; ++f)
        entry.Add(AnimPart((uint16_t)f, f < PROMPT_FRAMES / 2 ? on : off, 400, 420));
    return entry.Bytes();
}
} // namespace sample_challenge_records

void NameGridCell(int index, int* x, int* y) {
    *x = 9 + RECORDS_KEY_WIDTH * (index % RECORDS_KEY_COLUMNS);
    *y = 124 + RECORDS_KEY_HEIGHT * (index / RECORDS_KEY_COLUMNS);
}

bool IsChallengeRecordsBitmap(int id) {
    return id == RECORDS_SAMPLE_OVERLAY || id == RECORDS_SAMPLE_GRID;
}

IMAGE8 ChallengeRecordsBitmap(int id) {
    using namespace sample_challenge_records;
    return id == RECORDS_SAMPLE_GRID ? Grid() : Overlay();
}

bool IsChallengeRecordsSprite(int id) {
    return (id >= RECORDS_SAMPLE_POSITION &&
            id < RECORDS_SAMPLE_POSITION + RECORDS_SAMPLE_POSITIONS) ||
           id == RECORDS_SAMPLE_HEADING;
}

IMAGE8 ChallengeRecordsSprite(int id) {
    using namespace sample_challenge_records;
    return id == RECORDS_SAMPLE_HEADING ? sample_challenge_records::Heading()
                                        : Position(id - RECORDS_SAMPLE_POSITION);
}

bool IsChallengeRecordsAnimation(int id) {
    return id == RECORDS_SAMPLE_PROMPT || id == RECORDS_SAMPLE_CURSOR;
}

std::vector<uint8_t> ChallengeRecordsAnimation(SPRITEBANK* bank, int id) {
    using namespace sample_challenge_records;
    return id == RECORDS_SAMPLE_CURSOR ? Cursor(bank) : Prompt(bank);
}
