// The six tile orders. Each walks the grid its own way and writes every cell once.
#include "minigames/tile_order.h"

#include "engine/random.h"

namespace {
void Rows(uint8_t* order, int w, int h, int serpentine) {
    int k = 0;
    for (int r = 0; r < h; ++r)
        for (int i = 0; i < w; ++i) {
            const int c = serpentine && (r & 1) ? w - 1 - i : i;
            order[k++] = (uint8_t)(r * w + c);
        }
}

void Shuffle(uint8_t* order, int n) {
    for (int i = 0; i < n; ++i)
        order[i] = (uint8_t)i;
    for (int i = 0; i < n; ++i) {
        const int j = Random(n);
        const uint8_t t = order[i];
        order[i] = order[j];
        order[j] = t;
    }
}

// Clockwise rings from the outside in.
void Spiral(uint8_t* order, int w, int h) {
    int k = 0, top = 0, bottom = h - 1, left = 0, right = w - 1;
    const int n = w * h;
    while (k < n) {
        for (int c = left; c <= right && k < n; ++c)
            order[k++] = (uint8_t)(top * w + c);
        for (int r = top + 1; r <= bottom && k < n; ++r)
            order[k++] = (uint8_t)(r * w + right);
        for (int c = right - 1; c >= left && bottom > top && k < n; --c)
            order[k++] = (uint8_t)(bottom * w + c);
        for (int r = bottom - 1; r > top && left < right && k < n; --r)
            order[k++] = (uint8_t)(r * w + left);
        ++top, --bottom, ++left, --right;
    }
}

// Anti-diagonals from the top-left corner, each from its top cell down and to the left.
void Diagonal(uint8_t* order, int w, int h) {
    int k = 0;
    for (int d = 0; d <= w + h - 2; ++d) {
        int r = d < w ? 0 : d - (w - 1);
        for (int c = d - r; r < h && c >= 0; ++r, --c)
            order[k++] = (uint8_t)(r * w + c);
    }
}

// Every second cell: stepping the column by 2 and wrapping into the next row walks the even
// indexes of an odd-width grid and then, from the top again, the odd ones; the same order
// serves an even width, where the walk itself would come back to its start.
void Checker(uint8_t* order, int n) {
    int k = 0;
    for (int first = 0; first < 2; ++first)
        for (int i = first; i < n; i += 2)
            order[k++] = (uint8_t)i;
}
} // namespace

void BuildTileOrder(uint8_t* order, int width, int height, int32_t pattern) {
    if (!order || width < 1 || height < 1 || width * height > 256) return;
    switch (pattern) {
    case TILEORDER_SERPENTINE: Rows(order, width, height, 1); break;
    case TILEORDER_RANDOM: Shuffle(order, width * height); break;
    case TILEORDER_SPIRAL: Spiral(order, width, height); break;
    case TILEORDER_DIAGONAL: Diagonal(order, width, height); break;
    case TILEORDER_CHECKER: Checker(order, width * height); break;
    default: Rows(order, width, height, 0); break;
    }
}
