// The proportional dialog face over table 0 of the single-byte font.
#include "engine/dialog/dialog_face.h"

#include <cstring>

#include "engine/blit/glyph_draw.h"
#include "engine/text/font.h"

namespace {
// Measures the inked columns of the glyphs in font table 0 once, then lays out and draws dialog
// text from those measurements, so wrapping and drawing agree on widths. MeasureFace fills the
// shared s_glyphs and s_average, and the width and drawing functions reach it before they read
// either. Wrapping takes two steps: DialogLineBytes finds where a line ends and DialogNextLine
// where the next one starts, repeated until the text runs out. Measuring and drawing select table
// 0 and put the previous table back before they return.
enum : int { GLYPH_COLUMNS = 16 };

// The two arrays hold source column numbers, not pixels: entry i names the glyph column drawn i
// pixels from the left. For a blank glyph they stay unused and the widths are the whole advance.
struct FACEGLYPH {
    uint8_t blank;
    uint8_t width;                 // columns drawn in the proportional face
    uint8_t condensedWidth;        // columns drawn in the condensed cut
    int8_t columns[GLYPH_COLUMNS]; // the glyph's columns in the proportional face
    int8_t condensed[GLYPH_COLUMNS];
};

FACEGLYPH s_glyphs[FONT_TABLE_SIZE];
int s_measured = 0;
int s_average = 0;

// 0xFF is the transparent background; any other value counts as ink, whatever its colour.
int Ink(const GLYPHVIEW& g, int x, int y) {
    return g.pixels[y * g.width + x] != 0xFF;
}

int SameColumn(const GLYPHVIEW& g, int a, int b) {
    for (int y = 0; y < g.height; ++y)
        if (Ink(g, a, y) != Ink(g, b, y)) return 0;
    return 1;
}

// Needs table 0 to be selected already, which MeasureFace sees to. Ink in columns 3 to 8 gives a
// width of 6.
FACEGLYPH Measure(uint8_t c) {
    FACEGLYPH f{};
    f.blank = 1;
    f.width = DLG_SPACE_WIDTH;
    f.condensedWidth = DLG_CONDENSED_SPACE_WIDTH;
    char text[2] = {(char)c, 0};
    GLYPHVIEW g{};
    GetCharGlyph(text, &g);
    // A glyph wider than GLYPH_COLUMNS would overrun the column arrays, so it counts as blank.
    if (!g.pixels || g.doubleByte || g.width <= 0 || g.width > GLYPH_COLUMNS) return f;
    int lo = g.width, hi = -1;
    for (int x = 0; x < g.width; ++x)
        for (int y = 0; y < g.height; ++y)
            if (Ink(g, x, y)) {
                lo = x < lo ? x : lo;
                hi = x;
            }
    if (hi < 0) return f;
    f.blank = 0;
    f.width = f.condensedWidth = 0;
    // For three columns A A B, the proportional list gets all three and the condensed one the
    // first and third.
    for (int x = lo; x <= hi; ++x) {
        f.columns[f.width++] = (int8_t)x;
        // The condensed cut draws a run of equal columns once.
        if (x == lo || !SameColumn(g, x, x - 1)) f.condensed[f.condensedWidth++] = (int8_t)x;
    }
    return f;
}

// Table 0 is measured once, whatever table the game has selected.
void MeasureFace() {
    if (s_measured) return;
    int table = SelectedFontTable();
    SelectFont(0);
    for (int c = 0; c < FONT_TABLE_SIZE; ++c)
        s_glyphs[c] = Measure((uint8_t)c);
    int total = 0;
    // The 2 adds each letter's gap column. Dividing by 26 pairs gives twice the average, so a
    // total of 390 becomes 15 and rounds up to 8.
    for (int c = 0; c < 26; ++c)
        total += s_glyphs['a' + c].width + s_glyphs['A' + c].width + 2;
    s_average = (total / 26 + 1) / 2;
    if (s_average < 1) s_average = 8; // no font: the face's nominal width
    SelectFont(table);
    // Stays 0 while no fonts are loaded, so a later call measures again.
    s_measured = FontsLoaded();
}

const FACEGLYPH& Glyph(uint8_t c) {
    static const FACEGLYPH blank = {1, DLG_SPACE_WIDTH, DLG_CONDENSED_SPACE_WIDTH, {}, {}};
    return c < FONT_TABLE_SIZE ? s_glyphs[c] : blank;
}

void Plot(const GLYPHTARGET* t, int x, int y, uint8_t ink) {
    if (x < t->clipX || y < t->clipY || x >= t->clipX + t->clipWidth ||
        y >= t->clipY + t->clipHeight)
        return;
    t->pixels[(long)y * t->pitch + x] = ink;
}
} // namespace

int DialogCharWidth(const char* text, int condensed) {
    MeasureFace();
    const FACEGLYPH& g = Glyph((uint8_t)*text);
    int w = condensed ? g.condensedWidth : g.width;
    return g.blank ? w : w + 1;
}

// The gap after the last character counts too: two inked glyphs 6 columns wide give 14.
int DialogTextWidth(const char* text, int bytes, int condensed) {
    if (!text) return 0;
    int n = bytes < 0 ? (int)strlen(text) : bytes, w = 0;
    for (int i = 0; i < n && text[i]; ++i)
        w += DialogCharWidth(text + i, condensed);
    return w;
}

int DialogAverageWidth() {
    MeasureFace();
    return s_average;
}

int DialogUnitsToPixelsX(int units) {
    return units * DialogAverageWidth() / 4;
}

int DialogUnitsToPixelsY(int units) {
    return units * DLG_FACE_HEIGHT / 8;
}

int DialogLineBytes(const char* text, int width, int condensed) {
    int end = 0, fit = 0;
    for (;;) {
        while (text[end] && text[end] != ' ' && text[end] != '\n')
            ++end;
        // fit is 0 until a word has been taken, so a first word wider than the line is still
        // accepted. Without that the callers' loops would stop advancing.
        if (fit && DialogTextWidth(text, end, condensed) > width) break;
        fit = end;
        if (!text[end] || text[end] == '\n') break;
        ++end;
    }
    return fit;
}

// A line of 0 bytes stands at a "\n"; skipping it here moves the caller on and keeps empty lines
// in the count.
const char* DialogNextLine(const char* text, int bytes) {
    text += bytes;
    while (*text == ' ')
        ++text;
    if (*text == '\n') ++text;
    return text;
}

int DialogWrappedLines(const char* text, int width, int condensed) {
    int lines = 0;
    for (const char* p = text; p && *p;) {
        int bytes = DialogLineBytes(p, width, condensed);
        p = DialogNextLine(p, bytes);
        ++lines;
    }
    return lines;
}

int DialogWidestLine(const char* text, int width, int condensed) {
    int widest = 0;
    for (const char* p = text; p && *p;) {
        int bytes = DialogLineBytes(p, width, condensed);
        int w = DialogTextWidth(p, bytes, condensed);
        widest = w > widest ? w : widest;
        p = DialogNextLine(p, bytes);
    }
    return widest;
}

int DialogNeedsCondensed(const char* text, int width, int height) {
    int rows = height / DLG_FACE_HEIGHT < 1 ? 1 : height / DLG_FACE_HEIGHT;
    // The second test catches a single long word, which wrapping cannot break.
    return DialogWrappedLines(text, width) > rows || DialogWidestLine(text, width) > width;
}

void DrawDialogText(const GLYPHTARGET* target, int x, int y, const char* text, uint8_t ink,
                    int bytes, int condensed) {
    if (!text) return;
    MeasureFace();
    int table = SelectedFontTable();
    SelectFont(0);
    int n = bytes < 0 ? (int)strlen(text) : bytes;
    for (int i = 0; i < n && text[i]; ++i) {
        const FACEGLYPH& f = Glyph((uint8_t)text[i]);
        GLYPHVIEW g{};
        // For a blank glyph g.pixels stays null, so nothing is drawn but x still advances.
        if (!f.blank) GetCharGlyph(text + i, &g);
        if (g.pixels && !g.doubleByte) {
            int columns = condensed ? f.condensedWidth : f.width;
            const int8_t* from = condensed ? f.condensed : f.columns;
            for (int col = 0; col < columns; ++col)
                for (int row = 0; row < g.height; ++row)
                    if (Ink(g, from[col], row)) Plot(target, x + col, y + row, ink);
        }
        x += DialogCharWidth(text + i, condensed);
    }
    SelectFont(table);
}

void ResetDialogFace() {
    s_measured = 0;
}
