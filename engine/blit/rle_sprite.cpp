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

// Copies a run without a call for the lengths sprites are made of: two fixed-size moves that
// overlap in the middle cover any length between one and two times their size.
inline void CopyRun(uint8_t* d, const uint8_t* s, int n) {
    if (n < 4) {
        // Two or three pixels as two pairs that overlap in the middle.
        if (n >= 2) {
            memcpy(d, s, 2);
            memcpy(d + n - 2, s + n - 2, 2);
        } else if (n == 1) {
            d[0] = s[0];
        }
        return;
    }
    if (n >= 16) {
        if (n > 64) {
            memcpy(d, s, (size_t)n);
        } else if (n > 32) {
            memcpy(d, s, 32);
            memcpy(d + n - 32, s + n - 32, 32);
        } else {
            memcpy(d, s, 16);
            memcpy(d + n - 16, s + n - 16, 16);
        }
    } else if (n >= 8) {
        memcpy(d, s, 8);
        memcpy(d + n - 8, s + n - 8, 8);
    } else {
        memcpy(d, s, 4);
        memcpy(d + n - 4, s + n - 4, 4);
    }
}

void BlendRun(uint8_t* d, const uint8_t* s, int n, const uint8_t* table) {
    for (int i = 0; i < n; ++i)
        d[i] = table[(unsigned)s[i] << 8 | d[i]];
}

// One run of a row that lies wholly inside the window: a skip, or a copy (plain or blended).
template <bool BLEND>
inline void DrawOneRun(uint8_t*& d, const uint8_t*& run, const uint8_t* table) {
    int k = (int16_t)U16(run);
    run += 2;
    if (k < 0) {
        d -= k;
        return;
    }
    if (BLEND)
        BlendRun(d, run, k, table);
    else
        CopyRun(d, run, k);
    run += k;
    d += k;
}

// Rows wholly inside the window: no run needs clipping; one loop for each kind of drawing keeps
// the blend test out of the run loop. Where each run's place hangs on the length read before
// it, short runs wait on their reads: two rows drawn side by side keep two chains of reads in
// flight at once. Rows are never empty.
template <bool BLEND>
void DrawRowsRuns(uint8_t* d0, const uint8_t* run0, uint8_t* d1, const uint8_t* run1, int width,
                  const uint8_t* table) {
    uint8_t *end0 = d0 + width, *end1 = d1 + width;
    while (d0 < end0 && d1 < end1) {
        DrawOneRun<BLEND>(d0, run0, table);
        DrawOneRun<BLEND>(d1, run1, table);
    }
    while (d0 < end0)
        DrawOneRun<BLEND>(d0, run0, table);
    while (d1 < end1)
        DrawOneRun<BLEND>(d1, run1, table);
}

template <bool BLEND>
void DrawRowRuns(uint8_t* d, const uint8_t* run, int width, const uint8_t* table) {
    uint8_t* end = d + width;
    while (d < end)
        DrawOneRun<BLEND>(d, run, table);
}

inline void DrawSpan(uint8_t* d, const uint8_t* s, int n, const uint8_t* table) {
    if (table)
        BlendRun(d, s, n, table);
    else
        CopyRun(d, s, n);
}

void DrawRowUnclipped(uint8_t* line, const uint8_t* run, int width, const uint8_t* table) {
    if (table)
        DrawRowRuns<true>(line, run, width, table);
    else
        DrawRowRuns<false>(line, run, width, nullptr);
}

// A row that meets the window's left or right edge: runs left of the window are stepped over
// (a run that straddles the edge loses its first pixels), the part inside goes the fast way, and
// a run that passes the right edge is shortened and ends the row.
void DrawRowClipped(uint8_t* line, const uint8_t* run, int x, int width, int left, int right,
                    const uint8_t* table) {
    int end = x + width;
    while (x < left && x < end) {
        int k = (int16_t)U16(run);
        run += 2;
        if (k < 0) {
            x -= k;
            continue;
        }
        int to = x + k < right ? x + k : right;
        if (to > left) DrawSpan(line + left, run + (left - x), to - left, table);
        run += k;
        x += k;
    }
    if (x >= end || x >= right) return;
    if (end <= right) {
        DrawRowUnclipped(line + x, run, end - x, table);
        return;
    }
    while (x < right) {
        int k = (int16_t)U16(run);
        run += 2;
        if (k < 0) {
            x -= k;
            continue;
        }
        DrawSpan(line + x, run, (x + k < right ? x + k : right) - x, table);
        run += k;
        x += k;
    }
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
    bool inside = startX >= left && startX + width <= right;
    int r = 0;
    for (; inside && r + 2 <= rect->h; r += 2, line += 2 * dst->width) {
        const uint8_t* run0 = row + 2;
        row = run0 + U16(row);
        const uint8_t* run1 = row + 2;
        row = run1 + U16(row);
        if (blendTable)
            DrawRowsRuns<true>(line + startX, run0, line + dst->width + startX, run1, width,
                               blendTable);
        else
            DrawRowsRuns<false>(line + startX, run0, line + dst->width + startX, run1, width,
                                nullptr);
    }
    for (; r < rect->h; ++r, line += dst->width) {
        const uint8_t* run = row + 2;
        row = run + U16(row);
        if (inside)
            DrawRowUnclipped(line + startX, run, width, blendTable);
        else
            DrawRowClipped(line, run, startX, width, left, right, blendTable);
    }
}
