// The picture and palette effects.
#include "engine/picture_effects.h"

#include <cstring>

#include "engine/blit/clip_rect.h"
#include "engine/blit/soft_blit.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "engine/sine_tables.h"

namespace {
// Without pixels the backup serves, except for a run-length kind: its backup holds runs, not one
// byte per pixel, so null makes NewEffectPicture refuse the source.
const uint8_t* SourcePixels(const PICTURE* p) {
    if (p->pixels) return p->pixels;
    if (p->kind == PIC_RLE || p->kind == PIC_RLE_MEMORY) return nullptr;
    return p->backup;
}

// A memory picture of the source's size, filled with `fill`.
PICTURE* NewEffectPicture(const PICTURE* source, uint8_t fill) {
    if (!source || source->width <= 0 || source->height <= 0 || !SourcePixels(source))
        return nullptr;
    PICTURE* p = NewPictureRecord();
    if (!p) return nullptr;
    size_t size = (size_t)source->width * source->height;
    p->pixels = (uint8_t*)MemAlloc(size);
    if (!p->pixels) {
        MemFree(p);
        return nullptr;
    }
    memset(p->pixels, fill, size);
    p->width = source->width;
    p->height = source->height;
    p->x = source->x;
    p->y = source->y;
    p->clip = {0, 0, source->width, source->height};
    // The new buffer holds one byte per pixel, so a run-length kind would have it read as runs;
    // such a source yields a colour-keyed picture instead.
    p->kind = source->kind == PIC_RLE || source->kind == PIC_RLE_MEMORY ? (uint16_t)PIC_COLORKEY
                                                                        : source->kind;
    // Both pointers share one buffer, so an in-place change such as MirrorPicture's needs no
    // separate backup update.
    p->backup = p->pixels;
    p->backupSize = (uint32_t)size;
    return p;
}

// The remainder of a negative angle is negative in C++, so -30 becomes 330; the result, 0 to 359,
// can index g_SineTable.
int Wrap360(int angle) {
    angle %= 360;
    return angle < 0 ? angle + 360 : angle;
}

// Copies source row y into dest row y shifted right by `shift` pixels.
void ShiftRow(const PICTURE* source, PICTURE* dest, int y, int shift) {
    int w = source->width;
    const uint8_t* src = SourcePixels(source) + (size_t)y * w;
    uint8_t* dst = dest->pixels + (size_t)y * w;
    for (int x = 0; x < w; ++x) {
        // Pixels whose origin falls outside the row are left alone and keep the fill colour. With
        // shift 3, dest column 3 takes source column 0 and columns 0 to 2 keep the fill.
        int from = x - shift;
        if (from >= 0 && from < w) dst[x] = src[from];
    }
}

// Despite its name, `waves` is the number of rows in one full cycle: with 40, row 10 is 90 degrees
// past startAngle. Values below 1 become 1, which also prevents a division by zero.
PICTURE* Wave(const PICTURE* source, int waves, int amplitude, int startAngle, bool eased) {
    PICTURE* p = NewEffectPicture(source, eased ? 255 : 0);
    if (!p) return nullptr;
    if (waves < 1) waves = 1;
    for (int y = 0; y < source->height; ++y) {
        int angle = Wrap360(startAngle + y * 360 / waves);
        float amount = (float)amplitude * g_SineTable[angle];
        // Scales the row number to table entries 0 (top) to 179 (bottom); a picture one row high
        // divides by 1 instead of 0.
        if (eased) amount *= g_EaseTable[(y * 179) / (source->height > 1 ? source->height - 1 : 1)];
        // The cast drops the fraction towards zero, so -2.7 shifts the row left by 2.
        ShiftRow(source, p, y, (int)amount);
    }
    return p;
}

// Sets one palette for each s from `from` to `to`, both included, moving each component s/20 of
// the way to 63. A component of 10 at s = 5 becomes 10 + 53 * 5 / 20 = 23. Each step starts again
// from `base`, so rounding does not build up.
void Steps(const PALETTE* base, int from, int to) {
    int step = from <= to ? 1 : -1;
    for (int s = from;; s += step) {
        PALETTE p;
        for (int i = 0; i < 768; ++i)
            p.v[i] = (uint8_t)(base->v[i] + (63 - base->v[i]) * s / 20);
        PalSetPalette(&p);
        if (s == to) break;
    }
}
} // namespace

void BlitInterlacedRows(PICTURE* source, PICTURE* dest, const BLITRECT* rect) {
    // A height of 10 gives the order 0, 8, 1, 9, 2, 3 and so on to 7. Each row is a blit of its
    // own, clipped separately.
    for (int pass = 0; pass < 8; ++pass) {
        for (int row = pass; row < rect->h; row += 8) {
            BLITRECT r = {rect->sx, (int16_t)(rect->sy + row),
                          rect->dx, (int16_t)(rect->dy + row),
                          rect->w,  1};
            BlitPicture(source, dest, &r);
        }
    }
}

void BlitInterlacedColumns(PICTURE* source, PICTURE* dest, const BLITRECT* rect) {
    for (int pass = 0; pass < 8; ++pass) {
        for (int col = pass; col < rect->w; col += 8) {
            // Source and destination move by the same column offset, so each strip lands where a
            // whole blit would put it.
            BLITRECT r = {(int16_t)(rect->sx + col),
                          rect->sy,
                          (int16_t)(rect->dx + col),
                          rect->dy,
                          1,
                          rect->h};
            BlitPicture(source, dest, &r);
        }
    }
}

void BlitRandomRows(PICTURE* source, PICTURE* dest, const BLITRECT* rect) {
    // A negative height converted to size_t would ask for a huge vector.
    if (rect->h <= 0) return;
    std::vector<int16_t> rows((size_t)rect->h);
    for (int i = 0; i < rect->h; ++i)
        rows[(size_t)i] = (int16_t)i;
    for (size_t left = rows.size(); left > 0; --left) {
        // Draws without repeats: the picked slot is refilled with the last remaining row and the
        // range shrinks by one. From 0, 1, 2, 3, picking slot 1 blits row 1 and leaves 0, 3, 2.
        // Random must return 0 to left - 1 here.
        size_t pick = (size_t)Random((int)left);
        int16_t row = rows[pick];
        rows[pick] = rows[left - 1];
        BLITRECT r = {
            rect->sx, (int16_t)(rect->sy + row), rect->dx, (int16_t)(rect->dy + row), rect->w, 1};
        BlitPicture(source, dest, &r);
    }
}

PICTURE* MosaicPicture(const PICTURE* source, int columns, int rows) {
    PICTURE* p = NewEffectPicture(source, 0);
    if (!p) return nullptr;
    int w = source->width, h = source->height;
    // Block sizes round up, so there may be fewer blocks than asked for: width 100 with 30 columns
    // gives blocks 4 wide, 25 of them, and x = 10 reads column 8. A count that is not positive, or
    // not below the size, gives blocks of 1 and leaves that direction unchanged.
    int blockW = columns > 0 && columns < w ? (w + columns - 1) / columns : 1;
    int blockH = rows > 0 && rows < h ? (h + rows - 1) / rows : 1;
    const uint8_t* src = SourcePixels(source);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            p->pixels[(size_t)y * w + x] =
                src[(size_t)(y / blockH * blockH) * w + x / blockW * blockW];
    }
    return p;
}

PICTURE* WavePicture(const PICTURE* source, int waves, int amplitude, int startAngle) {
    return Wave(source, waves, amplitude, startAngle, false);
}

PICTURE* TwoWayWavePicture(const PICTURE* source, int waves, int amplitude, int startAngle) {
    return Wave(source, waves, amplitude, startAngle, true);
}

// Works in place with the width as the row length; a picture without memory pixels is left alone.
// Both bits together turn the image by half a turn.
void MirrorPicture(PICTURE* picture, int flags) {
    if (!picture || !picture->pixels) return;
    int w = picture->width, h = picture->height;
    uint8_t* px = picture->pixels;
    if (flags & 1) {
        for (int y = 0; y < h; ++y) {
            uint8_t* row = px + (size_t)y * w;
            for (int a = 0, b = w - 1; a < b; ++a, --b) {
                uint8_t t = row[a];
                row[a] = row[b];
                row[b] = t;
            }
        }
    }
    if (flags & 2) {
        std::vector<uint8_t> temp((size_t)w);
        for (int a = 0, b = h - 1; a < b; ++a, --b) {
            memcpy(temp.data(), px + (size_t)a * w, (size_t)w);
            memcpy(px + (size_t)a * w, px + (size_t)b * w, (size_t)w);
            memcpy(px + (size_t)b * w, temp.data(), (size_t)w);
        }
    }
}

// Corners are compared as ints before narrowing to 16 bits. Spans 10 to 30 and 25 to 40 give left
// 10 and width 30. The source corner is set to the destination corner too.
void BoundingRect(const BLITRECT* a, const BLITRECT* b, BLITRECT* out) {
    int left = a->dx < b->dx ? a->dx : b->dx;
    int top = a->dy < b->dy ? a->dy : b->dy;
    int right = a->dx + a->w > b->dx + b->w ? a->dx + a->w : b->dx + b->w;
    int bottom = a->dy + a->h > b->dy + b->h ? a->dy + a->h : b->dy + b->h;
    *out = {(int16_t)left,           (int16_t)top,           (int16_t)left, (int16_t)top,
            (int16_t)(right - left), (int16_t)(bottom - top)};
}

PICTURE* DuplicatePicture(PICTURE* source) {
    if (!source) return nullptr;
    // The fill matters for keyed sources: pixels the blit skips keep PIC_TRANSPARENT.
    PICTURE* copy = CreatePicture(source->width, source->height, PIC_TRANSPARENT);
    if (!copy) return nullptr;
    copy->x = source->x;
    copy->y = source->y;
    copy->clip = source->clip;
    copy->level = source->level;
    // Run-length pictures are decoded into the copy, which is then an ordinary keyed picture.
    copy->kind = source->kind == PIC_RLE || source->kind == PIC_RLE_MEMORY ? (uint16_t)PIC_COLORKEY
                                                                           : source->kind;
    BLITRECT all;
    PictureRect(source, &all);
    BlitPicture(source, copy, &all);
    // The blit changed only the drawn image; the backup must follow, since a lost surface is
    // refilled from it.
    UpdatePictureBackup(copy);
    return copy;
}

void GetShownPalette(PALETTE* out) {
    memset(out->v, 0, sizeof out->v);
    if (g_Screen)
        PalGetPalette(out);
    else if (g_PalSource)
        *out = *g_PalSource;
}

void FlashToWhite(PALETTE* start) {
    PALETTE shown;
    // Works from a private copy, because the palette on the screen changes with each step.
    GetShownPalette(&shown);
    if (start) *start = shown;
    Steps(&shown, 0, 20);
    PALETTE white;
    memset(white.v, 63, sizeof white.v);
    PalSetPalette(&white);
}

void BackFromWhite(const PALETTE* target) {
    if (!target) return;
    Steps(target, 20, 0);
    PalSetPalette(target);
}

// The empty rectangle marks the picture as not drawn, so until DrawAll runs, Redraw skips it and
// Trim would drop it.
void PICTURELIST::Add(PICTURE* picture, int x, int y) {
    if (picture) items_.push_back({picture, (int16_t)x, (int16_t)y, {0, 0, 0, 0, 0, 0}});
}

int PICTURELIST::DrawAll(PICTURE* target) {
    int drawn = 0;
    for (ITEM& item : items_) {
        BLITRECT r = {0, 0, item.x, item.y, item.picture->width, item.picture->height};
        PICCLIP sc = PictureSafeClip(item.picture), dc = PictureSafeClip(target);
        // Cleared first so that a picture now wholly clipped away does not keep its earlier
        // rectangle.
        item.drawn = {0, 0, 0, 0, 0, 0};
        if (!ClipBlitRect(&sc, &dc, &r, &item.drawn)) continue;
        // Passes the unclipped rectangle, since BlitPicture clips for itself and run-length data
        // must start from its unclipped place.
        BlitPicture(item.picture, target, &r);
        ++drawn;
    }
    return drawn;
}

int PICTURELIST::Redraw(PICTURE* target) {
    int drawn = 0;
    for (ITEM& item : items_) {
        if (item.drawn.w <= 0) continue;
        BLITRECT r = item.drawn;
        // BlitPicture can return -1 for run-length data, so each nonzero result is counted as one.
        drawn += BlitPicture(item.picture, target, &r) ? 1 : 0;
    }
    return drawn;
}

// Order is kept and the dropped pictures are not freed, but indexes given to DrawnRect may shift.
int PICTURELIST::Trim() {
    std::vector<ITEM> kept;
    for (const ITEM& item : items_)
        if (item.drawn.w > 0) kept.push_back(item);
    items_.swap(kept);
    return (int)items_.size();
}
