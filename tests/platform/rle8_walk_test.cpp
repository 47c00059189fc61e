// The run-length walk's one choice: the pixels its codes leave out (under a jump, after an early
// end of line or of the picture) are 0 for a picture or a key frame, and stay as they were for
// a delta frame; the codes draw the same either way.
#include "platform/rle8_walk.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
TEST(Rle8Walk, LeftOutPixelsAreClearedOrKept) {
    // 4 x 3: the bottom row 1 1 then an end of line; a jump of (1, 0) and 2 2 in the middle
    // row; a literal 3 4 5 and a run cut at the row's end in the top row; the end.
    const std::vector<uint8_t> codes = {2, 1, 0, 0, 0, 2, 1, 0, 2, 2, 0,
                                        0, 0, 3, 3, 4, 5, 0, 4, 6, 0, 1};
    const struct {
        PLATRLE8UNDER under;
        std::vector<uint8_t> picture; // top row first
    } cases[] = {
        {PLAT_RLE8_CLEAR, {3, 4, 5, 6, 0, 2, 2, 0, 1, 1, 0, 0}},
        {PLAT_RLE8_KEEP, {3, 4, 5, 6, 9, 2, 2, 9, 1, 1, 9, 9}},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> picture(12, 9);
        char why[120] = "";
        EXPECT_EQ(PlatRle8Walk(codes.data(), (uint32_t)codes.size(), picture.data(), 4, 3, c.under,
                               why, sizeof why),
                  1)
            << why;
        EXPECT_EQ(picture, c.picture) << c.under;
    }
}

TEST(Rle8Walk, ARefusalKeepsWhatWasDrawnAndNamesTheCode) {
    std::vector<uint8_t> picture(8, 9);
    const uint8_t codes[] = {4, 7, 0, 2, 5, 0};
    char why[120] = "";
    EXPECT_EQ(
        PlatRle8Walk(codes, sizeof codes, picture.data(), 4, 2, PLAT_RLE8_KEEP, why, sizeof why),
        0);
    EXPECT_STREQ(why, "damaged run-length data at byte 2: a jump to (9, 0) leaves the picture "
                      "of 4 x 2");
    EXPECT_EQ(picture, (std::vector<uint8_t>{9, 9, 9, 9, 7, 7, 7, 7}));
    // Without room for the reason the refusal stands all the same.
    EXPECT_EQ(PlatRle8Walk(codes, sizeof codes, picture.data(), 4, 2, PLAT_RLE8_KEEP, nullptr, 0),
              0);
}
} // namespace
