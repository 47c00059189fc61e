// The records' pictures by character, seat and score band: the default table's best entry and
// first row, the title bands, character 6's one backdrop, and characters and seats unknown.
#include "engine/record_looks.h"

#include <gtest/gtest.h>

#include "engine/reg_record.h"

namespace {
TEST(RecordLooks, ByCharacterSeatAndScore) {
    REGRECORD record;
    BuildDefaultRegRecord(&record);
    const SCOREENTRY& best = record.topTen[0];
    EXPECT_EQ(RecordTitle(best.score, 1), 382);
    EXPECT_EQ(RecordBackdrop(best.character, best.seat), 68);
    EXPECT_EQ(RecordPortrait(best.character, best.seat), 88);
    const SCOREENTRY& row = record.topTen[1];
    EXPECT_EQ(RecordRow(row.seat), 391);
    EXPECT_EQ(RecordRank(1), 363);
    EXPECT_EQ(RecordFace(row.character), 408);
    EXPECT_EQ(RecordTitle(row.score, 0), 375);

    const struct {
        uint32_t score;
        int32_t large, small;
    } kBands[] = {{70001, 379, 372}, {70000, 380, 373}, {50001, 381, 374},
                  {30001, 383, 376}, {30000, 384, 377}, {0, 384, 377}};
    for (const auto& b : kBands) {
        EXPECT_EQ(RecordTitle(b.score, 1), b.large) << b.score;
        EXPECT_EQ(RecordTitle(b.score, 0), b.small) << b.score;
    }
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        EXPECT_EQ(RecordBackdrop(6, seat), 54) << seat;
        EXPECT_EQ(RecordPortrait(6, seat), 104 + (int32_t)seat) << seat;
    }
    EXPECT_EQ(RecordBackdrop(7, 0), RECORD_LOOK_NONE);
    EXPECT_EQ(RecordPortrait(0, 4), RECORD_LOOK_NONE);
    EXPECT_EQ(RecordRow(4), RECORD_LOOK_NONE);
    EXPECT_EQ(RecordFace(7), RECORD_LOOK_NONE);
}
} // namespace
