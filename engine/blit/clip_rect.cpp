// Clipping of blit rectangles: the source window first, then the destination window, each cut
// moving the other side's position by the same amount.
#include "engine/blit/clip_rect.h"

namespace {
int16_t S16(int v) {
    return (int16_t)v;
}

// Clips one axis: position `pos` of length `len` against window [lo, lo + size); `other` moves
// with the left or top cut. 0 when nothing is left. The sums are taken in full width: a place
// far off the window (near the ends of the 16-bit range) must not wrap round into it.
int ClipAxis(int16_t* pos, int16_t* other, int16_t* len, int16_t lo, int16_t size) {
    if (*pos < lo) {
        const int cut = (int)lo - *pos;
        if (cut >= *len) return 0;
        *len = S16(*len - cut);
        *other = S16(*other + cut);
        *pos = lo;
    }
    const int end = (int)lo + size;
    if ((int)*pos + *len > end) {
        const int excess = (int)*pos + *len - end;
        if (excess >= *len) return 0;
        *len = S16(*len - excess);
    }
    return 1;
}
} // namespace

int ClipBlitRect(const PICCLIP* source, const PICCLIP* dest, const BLITRECT* in, BLITRECT* out) {
    BLITRECT r = *in;
    if (r.w <= 0 || r.h <= 0) return 0;
    if (!ClipAxis(&r.sx, &r.dx, &r.w, source->x, source->width)) return 0;
    if (!ClipAxis(&r.sy, &r.dy, &r.h, source->y, source->height)) return 0;
    if (!ClipAxis(&r.dx, &r.sx, &r.w, dest->x, dest->width)) return 0;
    if (!ClipAxis(&r.dy, &r.sy, &r.h, dest->y, dest->height)) return 0;
    *out = r;
    return 1;
}
