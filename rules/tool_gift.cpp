// The gift table in its order: each row takes the part of 0..999 its weight spans.
#include "rules/tool_gift.h"

#include "engine/random.h"

namespace {
struct GIFTROW {
    int32_t tool;
    uint32_t weight;
};
// The weights add up to 1000, so every draw ends in a row.
const GIFTROW kGifts[TOOL_GIFT_ROWS] = {
    {2, 60},  {5, 55},  {7, 60},  {8, 55},  {10, 60}, {13, 55}, {15, 60}, {18, 55}, {20, 60},
    {21, 65}, {23, 55}, {24, 55}, {29, 60}, {33, 10}, {35, 60}, {36, 55}, {39, 55}, {40, 65},
};
} // namespace

int32_t ToolIdForDraw(uint32_t draw) {
    uint32_t low = 0;
    for (const GIFTROW& row : kGifts) {
        uint32_t high = low + row.weight;
        if (draw >= low && draw < high) return row.tool;
        low = high;
    }
    return -1;
}

int32_t PickRandomToolId() {
    return ToolIdForDraw((uint32_t)Random((int)TOOL_GIFT_RANGE));
}
