// Run-length sprite rows: a u16 row table, then per row a u16 byte count and i16 runs (negative:
// skip, else that many pixel bytes), covering exactly the sprite width.
#include "engine/blit/rle_sprite.h"

#include <cstring>

namespace {
uint16_t U16(const uint8_t* p) {
    return (uint16_t)(p[0] | p[1] << 8);
}

// Checks the row record at `offset`; the offset of the record that follows it, or 0.
uint32_t CheckRow(const uint8_t* data, uint32_t size, uint32_t offset, int width) {
    if (offset + 2 > size) return 0;
    uint32_t n = U16(data + offset);
    uint32_t pos = offset + 2, end = pos + n;
    if (end > size) return 0;
    int covered = 0;
    while (covered < width) {
        if (pos + 2 > end) return 0;
        int k = (int16_t)U16(data + pos);
        pos += 2;
        if (k < 0) {
            covered += -k;
        } else {
            if (pos + (uint32_t)k > end) return 0;
            pos += (uint32_t)k;
            covered += k;
        }
        if (covered > width) return 0;
    }
    return end;
}

void BlendRun(uint8_t* d, const uint8_t* s, int n, const uint8_t* table) {
    for (int i = 0; i < n; ++i)
        d[i] = table[(unsigned)s[i] << 8 | d[i]];
}
} // namespace

int RleValidate(const uint8_t* data, uint32_t size, int width, int height) {
    if (!data || width <= 0 || height <= 0 || size < 2u * (uint32_t)height) return 0;
    uint32_t chained = U16(data);
    for (int row = 0; row < height; ++row) {
        uint32_t listed = U16(data + 2 * row);
        if (listed < 2u * (uint32_t)height || !CheckRow(data, size, listed, width)) return 0;
        if (chained < 2u * (uint32_t)height) return 0;
        chained = CheckRow(data, size, chained, width);
        if (!chained) return 0;
    }
    return 1;
}

void RleDrawRows(const PICTURE* sprite, PICTURE* dst, const BLITRECT* rect, int startX,
                 const PICCLIP* window, const uint8_t* blendTable) {
    const uint8_t* data = sprite->pixels;
    const uint8_t* row = data + U16(data + 2 * rect->sy);
    int left = window->x, right = window->x + window->width;
    int width = sprite->width;
    uint8_t* line = dst->pixels + (ptrdiff_t)rect->dy * dst->width;
    for (int r = 0; r < rect->h; ++r, line += dst->width) {
        int n = U16(row);
        const uint8_t* run = row + 2;
        row = run + n;
        int x = startX, covered = 0;
        while (covered < width && x < right) {
            int k = (int16_t)U16(run);
            run += 2;
            if (k < 0) {
                x -= k;
                covered -= k;
                continue;
            }
            // Only the part of the run inside the window is drawn; the rest is stepped over.
            int from = x < left ? left : x;
            int to = x + k > right ? right : x + k;
            if (from < to) {
                if (blendTable)
                    BlendRun(line + from, run + (from - x), to - from, blendTable);
                else
                    memcpy(line + from, run + (from - x), (size_t)(to - from));
            }
            run += k;
            x += k;
            covered += k;
        }
    }
}
