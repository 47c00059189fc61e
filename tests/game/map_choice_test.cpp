// The map select's choices: the files found in order with gaps, the browse steps at the ends,
// which buttons confirm or go back, and the length within its bounds.
#include "game/map_choice.h"

#include <gtest/gtest.h>

#include "engine/controller.h"

namespace {
// Answers FindMapFiles in place of real files. It also says yes to 25, so the count of 3 shows
// that the search ends before that number.
int Opens3_7_12(uint32_t n) {
    return n == 3 || n == 7 || n == 12 || n == 25;
}

TEST(MapChoiceTest, FilesAreFoundInOrderWithGapsBelowTwenty) {
    MAPLIST list;
    FindMapFiles(&list, Opens3_7_12);
    ASSERT_EQ(list.count, 3u);
    EXPECT_EQ(list.numbers[0], 3);
    EXPECT_EQ(list.numbers[1], 7);
    EXPECT_EQ(list.numbers[2], 12);
    // Integer division picks the middle entry: 3 / 2 is 1, and numbers[1] is 7.
    EXPECT_EQ(list.count / 2, 1u) << "the browse starts on map 7";
    char name[32];
    MapFileName(7, name, sizeof name);
    EXPECT_STREQ(name, "map0007.dat");
}

// The last index is count - 1, so 1 of 2 has no room to the right. With both directions held, 1 of
// 3 steps right, but 2 of 3 cannot and falls through to left, giving -1.
TEST(MapChoiceTest, BrowsingStopsAtTheEndsAndRightComesFirst) {
    const struct {
        uint32_t index, count, held;
        int way;
    } kCases[] = {
        {0, 1, PAD_LEFT | PAD_RIGHT, 0},
        {1, 2, PAD_RIGHT, 0},
        {1, 2, PAD_LEFT, -1},
        {1, 3, PAD_LEFT | PAD_RIGHT, 1},
        {2, 3, PAD_LEFT | PAD_RIGHT, -1},
        {0, 3, PAD_LEFT, 0},
        {1, 3, PAD_UP | PAD_DOWN, 0},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(BrowseStep(c.index, c.count, c.held), c.way)
            << c.index << " of " << c.count << " held " << c.held;
}

TEST(MapChoiceTest, ButtonsInTheBrowseAndTheLengthChoice) {
    const struct {
        uint32_t buttons;
        int back, confirm, length;
    } kCases[] = {
        {0, 0, 0, LENGTH_STAYS},
        {PAD_BUTTON1, 0, 1, LENGTH_STARTS},
        {PAD_BUTTON2, 1, 0, LENGTH_GOES_BACK},
        // Both at once: the browse goes back, the length choice starts the game.
        {PAD_BUTTON1 | PAD_BUTTON2, 1, 0, LENGTH_STARTS},
    };
    // The same mask goes to all three functions, since button 2 overrides button 1 in the browse
    // but not in the length choice.
    for (const auto& c : kCases) {
        EXPECT_EQ(BrowseGoesBack(c.buttons), c.back) << c.buttons;
        EXPECT_EQ(BrowseConfirms(c.buttons), c.confirm) << c.buttons;
        EXPECT_EQ(LengthAnswer(c.buttons), c.length) << c.buttons;
    }
}

// The result counts the steps made, not the net change. With both held, 9 goes to 8 and back to 9,
// which is 2 changes; 1 cannot go left, so it only rises to 2, which is 1.
TEST(MapChoiceTest, LeftThenRightEachWithinItsBound) {
    const struct {
        int32_t from;
        uint32_t directions;
        int32_t to;
        int changes;
    } kCases[] = {
        {1, PAD_LEFT, 1, 0},  {1, PAD_LEFT | PAD_RIGHT, 2, 1}, {9, PAD_LEFT | PAD_RIGHT, 9, 2},
        {9, PAD_RIGHT, 9, 0}, {5, PAD_LEFT | PAD_RIGHT, 5, 2}, {8, PAD_RIGHT, 9, 1},
    };
    for (const auto& c : kCases) {
        int32_t length = c.from;
        EXPECT_EQ(StepLength(&length, c.directions), c.changes) << c.from;
        EXPECT_EQ(length, c.to) << c.from;
    }
}
} // namespace
