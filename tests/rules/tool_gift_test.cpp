// The gift table's ranges at their edges, and the share each kind gets over many draws.
#include <gtest/gtest.h>

#include <map>

#include "engine/random.h"
#include "rules/tool_gift.h"

namespace {
TEST(ToolGift, EachDrawFallsInItsRowAndNothingLiesPastTheTable) {
    const std::pair<uint32_t, int32_t> cases[] = {
        {0, 2},    {59, 2},   {60, 5},   {764, 33},  {765, 35},
        {999, 40}, {519, 20}, {520, 21}, {1000, -1}, {0xFFFFFFFFu, -1}};
    for (const auto& [draw, tool] : cases)
        EXPECT_EQ(ToolIdForDraw(draw), tool) << draw;
}

TEST(ToolGift, ManyDrawsGiveEachKindItsShare) {
    SeedRandom(19);
    std::map<int32_t, int> counts;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i)
        ++counts[PickRandomToolId()];
    EXPECT_EQ(counts.count(-1), 0u);
    EXPECT_EQ(counts.size(), (size_t)TOOL_GIFT_ROWS);
    // About 1 in 100 for tool 33, 65 in 1000 for tools 21 and 40.
    EXPECT_NEAR(counts[33], draws / 100, draws / 500);
    EXPECT_NEAR(counts[21], draws * 65 / 1000, draws / 200);
    EXPECT_NEAR(counts[40], draws * 65 / 1000, draws / 200);
}
} // namespace
