// The gift table's ranges at their edges.
#include <gtest/gtest.h>

#include "rules/tool_gift.h"

namespace {
TEST(ToolGift, EachDrawFallsInItsRowAndNothingLiesPastTheTable) {
    // Both edges of the rare row (tool 33) and of the two widest (tools 21 and 40).
    const std::pair<uint32_t, int32_t> cases[] = {
        {0, 2},    {59, 2},   {60, 5},    {519, 20},        {520, 21}, {584, 21},
        {585, 23}, {754, 29}, {755, 33},  {764, 33},        {765, 35}, {934, 39},
        {935, 40}, {999, 40}, {1000, -1}, {0xFFFFFFFFu, -1}};
    for (const auto& [draw, tool] : cases)
        EXPECT_EQ(ToolIdForDraw(draw), tool) << draw;
}
} // namespace
