// The sample set's ambient figures: every cycle ends with each of its parts standing a square
// its figure's way, the way the board moves that figure at the cycle's end, so that it never
// jumps; the kite and its flyer move as one.
#include <gtest/gtest.h>

#include "engine/anim_entry.h"
#include "tools/sample_animations.h"

namespace {
struct WAY {
    int first, last;
    int dx, dy; // the screen step of one square
};

// 256 and 257 walk toward y + 1, 258 and 259 toward y - 1; the train runs toward x + 1; the
// patrol by DIR_UP, DIR_DOWN, DIR_LEFT, DIR_RIGHT; the shuttle's even ids toward y - 1.
const WAY kWays[] = {
    {256, 257, -40, 20}, {258, 259, 40, -20},  {632, 635, 40, 20},  {636, 636, 40, -20},
    {637, 637, -40, 20}, {638, 638, -40, -20}, {639, 639, 40, 20},  {640, 640, 40, -20},
    {641, 641, -40, 20}, {642, 642, 40, -20},  {643, 643, -40, 20}, {644, 644, 40, -20},
    {645, 645, -40, 20},
};

const SAMPLEANIMATIONS& Set() {
    static const SAMPLEANIMATIONS s_Set = BuildSampleAnimations();
    return s_Set;
}

TEST(SampleAmbientFiguresTest, EachCycleEndsASquareItsWay) {
    const SAMPLEANIMATIONS& set = Set();
    for (const WAY& way : kWays)
        for (int id = way.first; id <= way.last; ++id) {
            ANIMENTRYINFO info;
            const std::vector<uint8_t>& bytes = set.anime[(size_t)id];
            ASSERT_TRUE(ParseAnimEntry(bytes.data(), (uint32_t)bytes.size(), &info)) << id;
            int parts = 0;
            for (uint32_t r = 0; r < info.recordCount; ++r) {
                const ANIMFRAME& f = info.records[r];
                if (f.image & ANIM_WORD_CODE || f.frame + 1u != info.frameCount) continue;
                EXPECT_EQ(f.x, way.dx) << "animation " << id;
                EXPECT_EQ(f.y, way.dy) << "animation " << id;
                ++parts;
            }
            EXPECT_GT(parts, 0) << "animation " << id;
            FreeAnimEntryInfo(&info);
        }
}

TEST(SampleAmbientFiguresTest, TheKiteAndItsFlyerMoveAsOne) {
    const SAMPLEANIMATIONS& set = Set();
    for (int kite = 256; kite <= 258; kite += 2) {
        ANIMENTRYINFO upper, lower;
        ASSERT_TRUE(
            ParseAnimEntry(set.anime[kite].data(), (uint32_t)set.anime[kite].size(), &upper));
        ASSERT_TRUE(ParseAnimEntry(set.anime[kite + 1].data(), (uint32_t)set.anime[kite + 1].size(),
                                   &lower));
        ASSERT_EQ(upper.frameCount, lower.frameCount);
        for (uint32_t f = 0; f < upper.frameCount; ++f) {
            EXPECT_EQ(upper.frameIndex[f]->x, lower.frameIndex[f]->x) << kite << " frame " << f;
            EXPECT_EQ(upper.frameIndex[f]->y, lower.frameIndex[f]->y) << kite << " frame " << f;
        }
        FreeAnimEntryInfo(&upper);
        FreeAnimEntryInfo(&lower);
    }
}
} // namespace
