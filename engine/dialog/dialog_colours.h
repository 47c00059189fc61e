// The dialogs' colours: the nearest of the palette's static entries 0..207 to the classic
// window colours, and the dialogs' own palette for when no game palette exists yet.
#pragma once
#include <cstdint>

struct PALETTE;

struct DLGCOLOURS {
    uint8_t face, light, shadow, dark, text, window, highlight, highlightText, caption, captionText,
        greyText;
};

enum : int { DLG_STATIC_COLOURS = 208 };

// The entries of `palette` (6-bit components) nearest to each colour, among 0..207.
void MakeDialogColours(const PALETTE* palette, DLGCOLOURS* out);
// A palette that holds the dialogs' colours exactly (the rest black).
void MakeDialogPalette(PALETTE* out);
