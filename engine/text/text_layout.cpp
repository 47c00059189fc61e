// The text-box layout. The stop rule (line x 16 equal to the height with the column at least
// width - 16) is kept as it is: message windows rely on where it stops. Malformed markup is read
// only up to the terminating NUL.
#include "engine/text/text_layout.h"

#include "engine/text/font.h"

namespace {
struct LAYOUT {
    int c = 0;
    int l = 0;
    int width, height;
    uint16_t colour;
};

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Handles a command after a backslash; returns the bytes consumed after the backslash.
int RunCommand(LAYOUT* lay, const char* p) {
    switch (p[0]) {
    case 0: return 0; // a trailing backslash ends the text
    case 'C': {
        // Three digits set the ink; a shorter code is skipped with the digits it has.
        int n = 0, value = 0;
        while (n < 3 && IsDigit(p[1 + n]))
            value = value * 10 + (p[1 + n++] - '0');
        if (n == 3) lay->colour = (uint16_t)(0xFF00 | (value & 0xFF));
        return 1 + n;
    }
    case 'F':
        if (!IsDigit(p[1])) return 1;
        SelectFont(p[1] - '0');
        return 2;
    case 'N':
        lay->c = 0;
        lay->l += 1;
        return 1;
    default: return 1; // unknown: skipped with the backslash
    }
}
} // namespace

int LayoutTextBox(const char* text, int width, int height, uint16_t colour, TEXTPLACEFN place,
                  void* user) {
    int savedTable = SelectedFontTable();
    LAYOUT lay;
    lay.width = width;
    lay.height = height;
    lay.colour = colour;
    int placed = 0;
    const char* p = text;
    for (int n; (n = CharByteCount(p)) != 0;) {
        if (lay.l * TEXT_LINE_HEIGHT == height && lay.c >= width - 16) break;
        char ch = n == 1 ? p[0] : 0;
        if (ch == 8) {
            if (lay.c > 0) lay.c -= 8;
        } else if (ch == 9) {
            int tab = (lay.c / TEXT_TAB_STEP + 1) * TEXT_TAB_STEP;
            if (tab <= width - 16) lay.c = tab;
        } else if (ch == 10) {
            if (lay.l * TEXT_LINE_HEIGHT < height) lay.l += 1;
            lay.c = 0;
        } else if (ch == 13) {
            lay.c = 0;
        } else if (ch == '\\') {
            p += 1 + RunCommand(&lay, p + 1);
            continue;
        } else {
            TEXTPLACE at{lay.c, lay.l * TEXT_LINE_HEIGHT, p, n, GlyphWidth(p), lay.colour};
            lay.c += at.width;
            if (lay.c > width - 16) {
                lay.c = 0;
                lay.l += 1;
            }
            if (place) place(&at, user);
            ++placed;
        }
        p += n;
    }
    SelectFont(savedTable);
    return placed;
}
