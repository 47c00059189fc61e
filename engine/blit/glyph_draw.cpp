// Glyph drawing into raw buffers: every pixel is tested against the window, so a glyph placed
// partly or wholly outside it writes nothing there.
#include "engine/blit/glyph_draw.h"

namespace {
// The right and bottom edges are exclusive: clipX 10 with clipWidth 5 covers columns 10 to 14. The
// window itself must lie within the buffer, as nothing here checks that.
inline bool Inside(const GLYPHTARGET* t, int x, int y) {
    return x >= t->clipX && x < t->clipX + t->clipWidth && y >= t->clipY &&
           y < t->clipY + t->clipHeight;
}

inline void Plot(const GLYPHTARGET* t, int x, int y, uint8_t colour) {
    if (Inside(t, x, y)) t->pixels[(long)y * t->pitch + x] = colour;
}
} // namespace

void FillGlyphBox(const GLYPHTARGET* target, int x, int y, int width, int height, uint8_t colour) {
    int x0 = x < target->clipX ? target->clipX : x;
    int y0 = y < target->clipY ? target->clipY : y;
    // Taken from the uncut x, so that a left cut also shortens the box: x -5 and width 20 with
    // clipX 0 fill columns 0 to 14. A box wholly outside ends up with no rows or columns to loop
    // over.
    int x1 = x + width;
    int y1 = y + height;
    if (x1 > target->clipX + target->clipWidth) x1 = target->clipX + target->clipWidth;
    if (y1 > target->clipY + target->clipHeight) y1 = target->clipY + target->clipHeight;
    for (int row = y0; row < y1; ++row) {
        uint8_t* p = target->pixels + (long)row * target->pitch;
        for (int col = x0; col < x1; ++col)
            p[col] = colour;
    }
}

void DrawByteGlyph(const GLYPHTARGET* target, int x, int y, const uint8_t* glyph, int width,
                   int height, uint8_t ink) {
    for (int row = 0; row < height; ++row) {
        const uint8_t* src = glyph + (long)row * width;
        for (int col = 0; col < width; ++col) {
            // Background pixels are skipped, so what lies behind the text stays.
            if (src[col] != 0xFF) Plot(target, x + col, y + row, ink);
        }
    }
}

void DrawBitGlyph(const GLYPHTARGET* target, int x, int y, const uint8_t* glyph, int rows,
                  uint8_t ink) {
    if (rows > 16) rows = 16;
    for (int row = 0; row < rows; ++row) {
        // The left byte becomes the high one: bytes 0x80, 0x01 give 0x8001, ink in columns 0 and
        // 15.
        unsigned bits = (unsigned)glyph[row * 2] << 8 | glyph[row * 2 + 1];
        for (int col = 0; col < 16; ++col) {
            if (bits & (0x8000u >> col)) Plot(target, x + col, y + row, ink);
        }
    }
}
