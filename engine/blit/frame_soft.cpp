// Rectangle outlines: four edges, each clipped by out-codes against the picture's clip window.
#include "engine/blit/frame_soft.h"

#include "engine/blit/soft_blit.h"

namespace {
enum : int { OUT_ABOVE = 1, OUT_BELOW = 2, OUT_RIGHT = 4, OUT_LEFT = 8 };

struct Window {
    int left, top, right, bottom; // inclusive
};

int OutCode(int x, int y, const Window& w) {
    int code = 0;
    if (y < w.top) code |= OUT_ABOVE;
    if (y > w.bottom) code |= OUT_BELOW;
    if (x > w.right) code |= OUT_RIGHT;
    if (x < w.left) code |= OUT_LEFT;
    return code;
}

// Moves an outside endpoint of a horizontal or vertical edge onto the window edge named by its
// lowest out-code bit (the edge is axis-parallel, so the other coordinate stays).
void MoveOnto(int* x, int* y, int code, const Window& w) {
    if (code & OUT_ABOVE)
        *y = w.top;
    else if (code & OUT_BELOW)
        *y = w.bottom;
    else if (code & OUT_RIGHT)
        *x = w.right;
    else
        *x = w.left;
}

void Plot(PICTURE* pic, int x, int y, uint8_t colour, int mode) {
    uint8_t* p = pic->pixels + (ptrdiff_t)y * pic->width + x;
    if (mode == 0)
        *p = colour;
    else if (mode == 1)
        *p ^= colour;
}

void DrawEdge(PICTURE* pic, int x0, int y0, int x1, int y1, const Window& w, uint8_t colour,
              int mode) {
    for (;;) {
        int c0 = OutCode(x0, y0, w), c1 = OutCode(x1, y1, w);
        if (!(c0 | c1)) break;
        if (c0 & c1) return;
        if (c0)
            MoveOnto(&x0, &y0, c0, w);
        else
            MoveOnto(&x1, &y1, c1, w);
    }
    int dx = x1 > x0 ? 1 : x1 < x0 ? -1 : 0, dy = y1 > y0 ? 1 : y1 < y0 ? -1 : 0;
    for (int x = x0, y = y0;; x += dx, y += dy) {
        Plot(pic, x, y, colour, mode);
        if (x == x1 && y == y1) break;
    }
}
} // namespace

void DrawFrameSoft(PICTURE* pic, const int16_t* corners, uint8_t colour, int mode) {
    if (!pic || !pic->pixels || !corners) return;
    PICCLIP c = PictureSafeClip(pic);
    if (c.width <= 0 || c.height <= 0) return;
    Window w = {c.x, c.y, c.x + c.width - 1, c.y + c.height - 1};
    int x0 = corners[0], y0 = corners[1], x1 = corners[2], y1 = corners[3];
    DrawEdge(pic, x0, y0, x1, y0, w, colour, mode);
    DrawEdge(pic, x0, y0, x0, y1, w, colour, mode);
    DrawEdge(pic, x0, y1, x1, y1, w, colour, mode);
    DrawEdge(pic, x1, y0, x1, y1, w, colour, mode);
}
