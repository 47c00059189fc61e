// Button records the panels build their item tables from.
#pragma once
#include <cstdint>

#include "engine/button_panel.h"

// A button drawn where it is hit, `width` x `height` at (x, y), with only a focused picture
// (-1 for none).
inline BUTTONITEM FocusedButtonItem(int32_t x, int32_t y, int32_t width, int32_t height,
                                    int32_t focused) {
    BUTTONITEM b{};
    b.hitX = (uint32_t)x;
    b.hitY = y;
    b.width = width;
    b.height = height;
    b.drawX = x;
    b.drawY = y;
    b.highlightPicture = b.normalPicture = -1;
    b.selectedPicture = focused;
    return b;
}
