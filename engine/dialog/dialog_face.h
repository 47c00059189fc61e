// The dialogs' face: table 0 of the single-byte font set proportionally (each glyph's blank
// columns trimmed, one column between characters), a condensed cut of it for texts that would
// not fit their control otherwise (runs of equal columns drawn once), its average width and the
// dialog units.
#pragma once
#include <cstdint>

struct GLYPHTARGET;

enum : int {
    DLG_FACE_HEIGHT = 16,
    DLG_SPACE_WIDTH = 4, // a blank glyph (the space) keeps this width
    DLG_CONDENSED_SPACE_WIDTH = 3,
};

// Width of one character (the byte at `text`) and of `bytes` bytes of text (-1: to the end).
int DialogCharWidth(const char* text, int condensed = 0);
int DialogTextWidth(const char* text, int bytes = -1, int condensed = 0);
// The average width, measured as the window system does: the 52 letters' widths / 26,
// rounded (halved up).
int DialogAverageWidth();
// Dialog units to pixels: across the average width / 4, down the face height / 8.
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);

// Bytes of the text's first line when its words are wrapped to `width` pixels: up to a "\n",
// else as many whole words as fit (at least one).
int DialogLineBytes(const char* text, int width, int condensed = 0);
// Where the next line starts after a line of `bytes` bytes (blanks and one "\n" skipped).
const char* DialogNextLine(const char* text, int bytes);
// How many lines the wrapped text takes, and the widest of them.
int DialogWrappedLines(const char* text, int width, int condensed = 0);
int DialogWidestLine(const char* text, int width, int condensed = 0);
// 1 when a text needs the condensed cut to fit `width` x `height` pixels (wrapped at words
// when it has room for more than one line).
int DialogNeedsCondensed(const char* text, int width, int height);

// Draws `bytes` bytes of text (-1: all) at (x, y) in colour `ink`, clipped to the target.
void DrawDialogText(const GLYPHTARGET* target, int x, int y, const char* text, uint8_t ink,
                    int bytes = -1, int condensed = 0);
// Forgets the measured glyphs (the font was loaded again).
void ResetDialogFace();
