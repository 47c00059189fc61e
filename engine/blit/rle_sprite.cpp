// Run-length sprite rows: a u16 row table, then per row a u16 byte count and i16 runs (negative:
// skip, else that many pixel bytes), covering exactly the sprite width.
#include "engine/blit/rle_sprite.h"

#include <cstring>

#include "platform/little_endian.h"

namespace {
// Checks the row record at `offset`; the offset of the record that follows it, or 0.
uint32_t CheckRow(const uint8_t* data, uint32_t size, uint32_t offset, int width) {
    if (offset + 2 > size) return 0;
    uint32_t n = GetLE16(data + offset);
    uint32_t pos = offset + 2, end = pos + n;
    if (end > size) return 0;
    int covered = 0;
    while (covered < width) {
        if (pos + 2 > end) return 0;
        int k = (int16_t)GetLE16(data + pos);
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

inline void DrawSpan(uint8_t* d, const uint8_t* s, int n, const uint8_t* table) {
    if (table)
        BlendRun(d, s, n, table);
    else
        CopyRun(d, s, n);
}

// A row being drawn: where its next run goes, that run's record, and where drawing stops (the
// row's end, or the window's right edge when that comes first). Done when `d` reaches `limit`.
struct ROWCURSOR {
    uint8_t* d;
    const uint8_t* run;
    uint8_t* limit;
};

// One run: a skip, or a copy (plain or blended). With CLAMP the copy stops at the cursor's
// limit, which then ends the row; without, the row lies inside the window and no run needs it.
template <bool BLEND, bool CLAMP>
inline void DrawOneRun(ROWCURSOR& c, const uint8_t* table) {
    int k = (int16_t)GetLE16(c.run);
    c.run += 2;
    if (k < 0) {
        c.d -= k;
        return;
    }
    int n = k;
    if (CLAMP && n > c.limit - c.d) n = (int)(c.limit - c.d);
    if (BLEND)
        BlendRun(c.d, c.run, n, table);
    else
        CopyRun(c.d, c.run, n);
    c.run += k;
    c.d += k;
}

// Two rows drawn side by side. Where each run's place hangs on the length read before it, short
// runs wait on their reads: two rows keep two chains of reads in flight at once. One loop for
// each kind of drawing keeps the blend test out of the run loop.
template <bool BLEND, bool CLAMP>
void DrawRowPair(ROWCURSOR c0, ROWCURSOR c1, const uint8_t* table) {
    while (c0.d < c0.limit && c1.d < c1.limit) {
        DrawOneRun<BLEND, CLAMP>(c0, table);
        DrawOneRun<BLEND, CLAMP>(c1, table);
    }
    while (c0.d < c0.limit)
        DrawOneRun<BLEND, CLAMP>(c0, table);
    while (c1.d < c1.limit)
        DrawOneRun<BLEND, CLAMP>(c1, table);
}

// The cursor of a row that starts at column x of `line` and meets the window's left or right
// edge: runs left of the window are stepped over here (a run that straddles the edge loses its
// first pixels, and one that also passes the right edge is cut there too); the rest of the row
// is drawn up to the right edge.
ROWCURSOR ClippedCursor(uint8_t* line, const uint8_t* run, int x, int width, int left, int right,
                        const uint8_t* table) {
    int end = x + width;
    int stop = end < right ? end : right;
    while (x < left && x < end) {
        int k = (int16_t)GetLE16(run);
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
    if (x >= stop) return {line + stop, run, line + stop};
    return {line + x, run, line + stop};
}

// A row record's runs, and the record after it in `row`.
const uint8_t* NextRow(const uint8_t*& row) {
    const uint8_t* runs = row + 2;
    row = runs + GetLE16(row);
    return runs;
}

// Rows wholly inside the window, two at a time: no run needs clipping.
template <bool BLEND>
void DrawRowsInside(const uint8_t* row, uint8_t* line, int pitch, int rows, int width,
                    const uint8_t* table) {
    for (; rows > 0; rows -= 2, line += 2 * pitch) {
        ROWCURSOR c0 = {line, NextRow(row), line + width}, c1 = {};
        if (rows > 1) c1 = {line + pitch, NextRow(row), line + pitch + width};
        DrawRowPair<BLEND, false>(c0, c1, table);
    }
}

// Rows that meet the window's left or right edge, two at a time.
template <bool BLEND>
void DrawRowsClipped(const uint8_t* row, uint8_t* line, int pitch, int rows, int x, int width,
                     int left, int right, const uint8_t* table) {
    for (; rows > 0; rows -= 2, line += 2 * pitch) {
        ROWCURSOR c0 = ClippedCursor(line, NextRow(row), x, width, left, right, table), c1 = {};
        if (rows > 1) c1 = ClippedCursor(line + pitch, NextRow(row), x, width, left, right, table);
        DrawRowPair<BLEND, true>(c0, c1, table);
    }
}
} // namespace

int RleValidate(const uint8_t* data, uint32_t size, int width, int height) {
    if (!data || width <= 0 || height <= 0 || size < 2u * (uint32_t)height) return 0;
    // A draw reads the table only for its first row and follows the byte counts from there, so
    // each row must be listed where the chain from row 0 puts it.
    uint32_t at = GetLE16(data);
    for (int row = 0; row < height; ++row) {
        if (at < 2u * (uint32_t)height || GetLE16(data + 2 * row) != at) return 0;
        at = CheckRow(data, size, at, width);
        if (!at) return 0;
    }
    return 1;
}

void RleDrawRows(const PICTURE* sprite, PICTURE* dst, const BLITRECT* rect, int startX,
                 const PICCLIP* window, const uint8_t* blendTable) {
    const uint8_t* data = sprite->pixels;
    const uint8_t* row = data + GetLE16(data + 2 * rect->sy);
    int left = window->x, right = window->x + window->width;
    int width = sprite->width, pitch = dst->width;
    uint8_t* line = dst->pixels + (ptrdiff_t)rect->dy * pitch;
    if (startX >= left && startX + width <= right) {
        if (blendTable)
            DrawRowsInside<true>(row, line + startX, pitch, rect->h, width, blendTable);
        else
            DrawRowsInside<false>(row, line + startX, pitch, rect->h, width, nullptr);
    } else if (blendTable) {
        DrawRowsClipped<true>(row, line, pitch, rect->h, startX, width, left, right, blendTable);
    } else {
        DrawRowsClipped<false>(row, line, pitch, rect->h, startX, width, left, right, nullptr);
    }
}
