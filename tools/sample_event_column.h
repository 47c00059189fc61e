// The event column's pictures and animations: the icons of the lasting events (sprite2
// 328..343, each with an arrow up for a good event or down for a bad one over its short name),
// the indicator's appear, normal and alert looks (Events.dat 11..13) and the column's two caps
// and their takes (14..17).
#pragma once
#include <cstdint>
#include <vector>

#include "tools/image_writer.h"

class SPRITEBANK;

enum : int {
    SAMPLE_EVENT_ICON = 328,
    SAMPLE_EVENT_ICON_COUNT = 16,
    SAMPLE_EVENT_ICON_WIDTH = 40, // drawn 12 pixels right of the indicator
    SAMPLE_EVENT_ICON_HEIGHT = 30,
    SAMPLE_INDICATOR_APPEAR = 11,
    SAMPLE_INDICATOR_NORMAL = 12,
    SAMPLE_INDICATOR_ALERT = 13,
    SAMPLE_LEFT_CAP = 14,
    SAMPLE_RIGHT_CAP = 15,
    SAMPLE_LEFT_TAKE = 16,
    SAMPLE_RIGHT_TAKE = 17,
};

// The event kind whose icon sprite2 `id` is, or -1.
int EventIconKind(int id);
IMAGE8 EventIcon(int id);
bool IsEventColumnAnimation(int id);
std::vector<uint8_t> EventColumnAnimation(SPRITEBANK* bank, int id);
