// Small operations on locked pictures: the checkerboard shade, trimming a rectangle to the
// picture's content, and rectangle outlines.
#include "engine/blit/frame_soft.h"
#include "engine/memory.h"
#include "engine/picture.h"

namespace {
bool RowHas(const PICTURE* p, int y, int w, uint8_t bg) {
    // Rows are stepped by the locked record's width, which for a surface is its pitch, while w
    // limits the columns examined.
    const uint8_t* row = p->pixels + (ptrdiff_t)y * p->width;
    for (int x = 0; x < w; ++x)
        if (row[x] != bg) return true;
    return false;
}

bool ColumnHas(const PICTURE* p, int x, int top, int bottom, uint8_t bg) {
    for (int y = top; y <= bottom; ++y)
        if (p->pixels[(ptrdiff_t)y * p->width + x] != bg) return true;
    return false;
}
} // namespace

// Blackens the pixels where x + y is even. The half width rounds down, so with width 5 row 0
// clears columns 0 and 2, row 1 clears 1 and 3, and column 4 stays.
void CheckerShadePicture(PICTURE* picture) {
    PICTURE* locked = LockPicture(picture);
    if (!locked) return;
    int half = picture->width / 2;
    for (int y = 0; y < picture->height; ++y) {
        uint8_t* row = locked->pixels + (ptrdiff_t)y * locked->width + (y & 1);
        for (int i = 0; i < half; ++i)
            row[2 * i] = 0;
    }
    UnlockPicture(picture);
    MemFree(locked);
}

// Scans from the picture's top left corner, using only the rectangle's width and height as limits;
// sx and sy are output only, and dx and dy stay as they were. Content in columns 3 to 6 and rows 2
// to 5 gives sx 3, sy 2, w 4, h 4.
void TrimRectToContent(const PICTURE* locked, BLITRECT* rect, uint8_t background) {
    if (!locked || !locked->pixels || !rect) return;
    int w = rect->w < locked->width ? rect->w : locked->width;
    int h = rect->h < locked->height ? rect->h : locked->height;
    int top = 0, bottom = h - 1;
    while (top < h && !RowHas(locked, top, w, background))
        ++top;
    if (top >= h) {
        // Nothing but background: an empty rectangle.
        rect->sx = rect->sy = 0;
        rect->w = rect->h = 0;
        return;
    }
    while (bottom > top && !RowHas(locked, bottom, w, background))
        --bottom;
    // Only rows top to bottom need checking, as those outside hold nothing but background.
    int left = 0, right = w - 1;
    while (left < w && !ColumnHas(locked, left, top, bottom, background))
        ++left;
    while (right > left && !ColumnHas(locked, right, top, bottom, background))
        --right;
    rect->sx = (int16_t)left;
    rect->sy = (int16_t)top;
    rect->w = (int16_t)(right - left + 1);
    rect->h = (int16_t)(bottom - top + 1);
}

void DrawPictureFrame(PICTURE* picture, const int16_t* corners, uint8_t colour, int mode) {
    PICTURE* locked = LockPicture(picture);
    if (!locked) return;
    DrawFrameSoft(locked, corners, colour, mode);
    UnlockPicture(picture);
    // The record from LockPicture is a separate allocation that the caller frees after unlocking.
    MemFree(locked);
}
