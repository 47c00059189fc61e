// A GDI-shaped device context over the pixels of an 8-bit picture: a font made by face name and
// cell height, the text colour as the palette entry nearest it, a centred line of text drawn
// into a rectangle and clipped to it, and the width of the same bytes. A font with no TrueType
// face behind it draws and measures with the drawer the engine gives (the game's own font).
#pragma once
#include <cstdint>

#include "platform/surface.h"
#include "platform/video.h"

struct PLATDC;
struct PLATFONT;

enum : uint32_t {
    PLAT_DT_CENTER = 0x1,
    PLAT_DT_VCENTER = 0x4,
    PLAT_DT_SINGLELINE = 0x20,
};

enum : int32_t { PLAT_BK_TRANSPARENT = 1, PLAT_BK_OPAQUE = 2 };

// The pixels a context draws into: `height` rows `pitch` bytes apart, `width` pixels each.
struct PLATPIXELS {
    uint8_t* pixels;
    int32_t width, height, pitch;
};

// The drawer of a font with no TrueType face: the width and cell height of `length` bytes,
// and the same bytes drawn in palette index `ink` with their cell's top left at (x, y),
// nothing outside `clip`.
struct PLATTEXTFALLBACK {
    int32_t (*measure)(const char* text, int32_t length, int32_t* cellHeight);
    void (*draw)(const PLATPIXELS& target, int32_t x, int32_t y, const char* text, int32_t length,
                 uint8_t ink, const PLATRECT& clip);
};
void PlatSetTextFallback(const PLATTEXTFALLBACK* fallback);

// A font of TrueType faces only, `height` the cell height (ascent plus descent) in pixels;
// null only without memory. When fontconfig finds no TrueType face for `face` the font draws
// with the fallback, after a diagnostic line.
PLATFONT* PlatCreateFont(const char* face, int32_t height, int32_t weight);
void PlatDeleteFont(PLATFONT* font);
// 1 when the font draws with a TrueType face.
int PlatFontIsTrueType(const PLATFONT* font);

// A context over `target` whose colours are the 256 entries of `palette`.
PLATDC* PlatCreateDC(const PLATPIXELS& target, const PLATRGB* palette);
void PlatDeleteDC(PLATDC* dc);
// The font the context draws with from now on; returns the one it had.
PLATFONT* PlatSelectFont(PLATDC* dc, PLATFONT* font);
// The ink: the palette entry nearest the colour. Returns the colour it had.
PLATRGB PlatSetTextColor(PLATDC* dc, PLATRGB colour);
// The index of the ink in the context's palette.
uint8_t PlatTextInk(const PLATDC* dc);
int32_t PlatSetBkMode(PLATDC* dc, int32_t mode);
// Draws `length` bytes (Windows-1252) on one line, centred across and down in `rect` as the
// format asks and clipped to it; returns the height of the text, 0 without a font.
int32_t PlatDrawText(PLATDC* dc, const char* text, int32_t length, const PLATRECT* rect,
                     uint32_t format);
// The advance across and the cell height of `length` bytes; 0 without a font.
int PlatGetTextExtent(PLATDC* dc, const char* text, int32_t length, int32_t* cx, int32_t* cy);
