// Laying out a marked-up text inside a box: "\C" colour, "\F" font table, "\N" new line,
// backspace, tab, line feed, carriage return and wrapping at the right edge.
#pragma once
#include <cstdint>

enum : int { TEXT_LINE_HEIGHT = 16, TEXT_TAB_STEP = 40 };

// One character placed by the layout, relative to the box's top-left corner.
struct TEXTPLACE {
    int x, y;         // column and line x 16
    const char* text; // the character's first byte
    int bytes;        // 1 or 2
    int width;        // its advance
    uint16_t colour;  // the colour word in force
};

// Called for each character to draw, while the character's font table is selected.
typedef void (*TEXTPLACEFN)(const TEXTPLACE* place, void* user);

// Lays the text out in a box of width W and height H. The font table selected at the call is
// selected again at the end, so that a "\F" command never leaks into the next text. Returns the
// number of characters placed.
int LayoutTextBox(const char* text, int width, int height, uint16_t colour, TEXTPLACEFN place,
                  void* user);
