// The software blitter over memory pixels: rows moved with the widest copies, keyed rows leaving
// out colour 255, and run-length sprites decoded per run.
#include "engine/blit/soft_blit.h"

#include <cstring>

#include "engine/blit/clip_rect.h"
#include "engine/blit/rle_sprite.h"
#include "platform/no_draw.h"
#include "platform/pixel_rect_move.h"

namespace {
const uint8_t* s_colourTable = nullptr;
const uint8_t* s_blendTables = nullptr;
const uint8_t* s_shadeTable = nullptr;

int16_t Clamp16(int v, int lo, int hi) {
    return (int16_t)(v < lo ? lo : v > hi ? hi : v);
}

// The blend table of a level, or null for plain drawing (level 0, no tables, or a level the two
// tables do not cover).
const uint8_t* BlendTableFor(uint16_t level) {
    int l = level & 0xFF;
    if (l < 1 || l > 2 || !s_blendTables) return nullptr;
    return s_blendTables + (size_t)(l - 1) * 65536;
}

void CopyRows(const PICTURE* src, PICTURE* dst, const BLITRECT& r) {
    const uint8_t* s = src->pixels + (ptrdiff_t)r.sy * src->width + r.sx;
    uint8_t* d = dst->pixels + (ptrdiff_t)r.dy * dst->width + r.dx;
    // Pixels shared by the two sides are one picture's, at its one pitch: the move never refuses.
    PixelRectMove(d, dst->width, s, src->width, r.w, r.h, (src->kind & 1) != 0, PIC_TRANSPARENT,
                  PIC_TRANSPARENT);
}
} // namespace

PICCLIP PictureSafeClip(const PICTURE* pic) {
    // Every blit asks: the edges are plain values, never a record in memory that the sanitizers
    // would guard on each call.
    const int w = pic->width > 0 ? pic->width : 0, h = pic->height > 0 ? pic->height : 0;
    const PICCLIP clip = pic->clip;
    const int16_t x = Clamp16(clip.x, 0, w), y = Clamp16(clip.y, 0, h);
    const int16_t right = Clamp16(clip.x + clip.width, x, w);
    const int16_t bottom = Clamp16(clip.y + clip.height, y, h);
    return {x, y, (int16_t)(right - x), (int16_t)(bottom - y)};
}

int SoftBlit(const PICTURE* src, PICTURE* dst, const BLITRECT* rect) {
    if (!src || !dst || !rect || !src->pixels || !dst->pixels) return 0;
    PICCLIP sc = PictureSafeClip(src), dc = PictureSafeClip(dst);
    BLITRECT r;
    if (!ClipBlitRect(&sc, &dc, rect, &r)) return 0;
    if (src->kind == PIC_SKIP || g_NoDraw) return -1;
    // A sprite held in memory is drawn by its runs whichever of the two run-length kinds it
    // carries: its pixels are run-length data, never plain rows.
    if (src->kind == PIC_RLE || src->kind == PIC_RLE_MEMORY) {
        RleDrawRows(src, dst, &r, rect->dx, &dc, BlendTableFor(src->level));
        return -1;
    }
    CopyRows(src, dst, r);
    return -1;
}

void SetBlitTables(const uint8_t* colourTable, const uint8_t* blendTables,
                   const uint8_t* shadeTable) {
    s_colourTable = colourTable;
    s_blendTables = blendTables;
    s_shadeTable = shadeTable;
}

const uint8_t* BlitBlendTables() {
    return s_blendTables;
}

int FillRectSoft(PICTURE* pic, const BLITRECT* rect, uint8_t colour, int mode) {
    if (!pic || !rect || !pic->pixels || mode != 0) return 0;
    PICCLIP c = PictureSafeClip(pic);
    BLITRECT r;
    if (!ClipBlitRect(&c, &c, rect, &r)) return 0;
    if (g_NoDraw) return 1;
    uint8_t* d = pic->pixels + (ptrdiff_t)r.dy * pic->width + r.dx;
    for (int y = 0; y < r.h; ++y, d += pic->width)
        memset(d, colour, (size_t)r.w);
    return 1;
}
