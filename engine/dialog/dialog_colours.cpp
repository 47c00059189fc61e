// Picking the dialogs' colours from a palette.
#include "engine/dialog/dialog_colours.h"

#include <cstring>

#include "engine/palette.h"

namespace {
struct RGB8 {
    int r, g, b;
};

// In the order of DLGCOLOURS' fields.
const RGB8 s_wanted[] = {
    {192, 192, 192}, // face
    {255, 255, 255}, // light
    {128, 128, 128}, // shadow
    {64, 64, 64},    // dark
    {0, 0, 0},       // text
    {255, 255, 255}, // window
    {0, 0, 128},     // highlight
    {255, 255, 255}, // highlight text
    {0, 0, 128},     // caption
    {255, 255, 255}, // caption text
    {128, 128, 128}, // grey text
};
// Counted from the table, so the loops follow it when a colour is added.
const int WANTED = (int)(sizeof s_wanted / sizeof s_wanted[0]);

uint8_t Nearest(const PALETTE* p, const RGB8& c) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < DLG_STATIC_COLOURS; ++i) {
        // Components run from 0 to 63 and are scaled to 0..255 before comparing: 32 becomes 129,
        // one away from a wanted 128.
        long dr = p->v[i * 3] * 255 / 63 - c.r, dg = p->v[i * 3 + 1] * 255 / 63 - c.g,
             db = p->v[i * 3 + 2] * 255 / 63 - c.b;
        long d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index on a tie; -1 means nothing has been
        // measured yet.
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return (uint8_t)best;
}
} // namespace

void MakeDialogColours(const PALETTE* palette, DLGCOLOURS* out) {
    uint8_t picked[WANTED];
    for (int i = 0; i < WANTED; ++i)
        picked[i] = Nearest(palette, s_wanted[i]);
    // The copy below fills the fields by position. This check catches a differing number of
    // entries, but not a differing order.
    static_assert(sizeof(DLGCOLOURS) == sizeof picked, "one entry per colour");
    memcpy(out, picked, sizeof picked);
}

void MakeDialogPalette(PALETTE* out) {
    memset(out, 0, sizeof *out);
    for (int i = 0; i < WANTED; ++i) {
        // The inverse scaling, rounded down: 192 becomes 47. Entry i holds wanted colour i, so
        // white is stored several times and Nearest settles on the first, entry 1.
        out->v[i * 3] = (uint8_t)(s_wanted[i].r * 63 / 255);
        out->v[i * 3 + 1] = (uint8_t)(s_wanted[i].g * 63 / 255);
        out->v[i * 3 + 2] = (uint8_t)(s_wanted[i].b * 63 / 255);
    }
}
