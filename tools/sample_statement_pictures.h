// The sample pictures of the board game's closing screens: the monthly statement and its result
// pages, bars, feet and figures, the game-over letters and the ending animation; and the checks
// that they fit where the game puts them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_counts.h"
#include "tools/image_writer.h"
#include "tools/sprite_bank.h"

// A figure the statement prints into a seat's column, x from the column's left edge: `digits`
// glyphs of a glyph set, or (a count) a text box in the statement's count colour.
struct STATEMENTFIGURE {
    std::string what;
    int x, y, digits;
    bool count;
};
// The statement page's figures: each level's income and lot count, the points, the interest
// and the sum.
std::vector<STATEMENTFIGURE> StatementFigures();
// The result page's figures under each seat's bar, x and y from its foot picture's corner.
std::vector<STATEMENTFIGURE> ResultFigures();
enum : int {
    STATEMENT_COUNT_INK = 0x32, // the low byte of the counts' colour word
    STATEMENT_HEADER_X = 54,    // the name plate's place in a column
    STATEMENT_HEADER_Y = 19,
    STATEMENT_PORTRAIT_X = 7, // the face's
    STATEMENT_PORTRAIT_Y = 294,
    RESULT_FOOT_Y = 343,
};
// The glyph set a seat's figures on the result page print in.
extern const int kResultSeatGlyphs[SEAT_COUNT];

// Whether id of "bitmaps.dat" is the statement page or a result page, and the picture.
bool IsStatementBitmap(int id);
IMAGE8 StatementBitmap(int id);
// Whether id of "sprite2.dat" is a bar, a foot, a riding figure or a game-over letter, and the
// picture.
bool IsStatementSprite(int id);
IMAGE8 StatementSprite(int id);
// Animation 66 of "interface.dat": the ending drawing itself in from the top and holding.
std::vector<uint8_t> EndingAnimation(SPRITEBANK* bank);

// A picture of a pack as the checker found it (present: it decoded).
struct PICTURESIZE {
    int width, height;
    bool present;
};
// "WIDTH x HEIGHT", for a fault line.
std::string PictureSizeText(const PICTURESIZE& p);
// The statement's bars reach their full height, and every game-over letter stays on the screen
// and clear of the next one where it lands, the eight spaced as the two words they are.
void CheckClosingPictures(const std::vector<PICTURESIZE>& sprite2,
                          std::vector<std::string>* faults);
