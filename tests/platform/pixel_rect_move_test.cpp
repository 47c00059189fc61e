// The rectangle move held to one pitch where its rectangles share bytes: two pitches over one
// buffer are refused and leave it untouched, two pitches over bytes apart move as asked.
#include <gtest/gtest.h>

#include <vector>

#include "platform/pixel_rect_move.h"

namespace pixel_rect_move_test {
// A rectangle move within one buffer: offsets and pitches of both sides, and whether it moves.
struct RECTMOVE {
    const char* what;
    int dst, dstPitch, src, srcPitch, w, h;
    bool moves;
};

TEST(PixelRectMove, SharedBytesAtTwoPitchesAreRefusedAndBytesApartMove) {
    const uint8_t key = 255;
    const RECTMOVE cases[] = {
        {"one pitch, the rows overlapping", 17, 16, 0, 16, 6, 5, true},
        {"two pitches, the destination below", 10, 20, 0, 16, 6, 5, false},
        {"two pitches, the destination above", 0, 12, 10, 20, 6, 5, false},
        {"two pitches, the rectangles apart", 128, 20, 0, 16, 6, 5, true},
    };
    for (const RECTMOVE& c : cases)
        for (bool keyed : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.what << (keyed ? ", keyed" : ""));
            std::vector<uint8_t> bytes(256);
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = i % 7 == 3 ? key : (uint8_t)(i % 200 + 1);
            std::vector<uint8_t> want = bytes;
            for (int y = 0; c.moves && y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    const uint8_t v = bytes[(size_t)(c.src + y * c.srcPitch + x)];
                    if (!keyed || v != key) want[(size_t)(c.dst + y * c.dstPitch + x)] = v;
                }
            EXPECT_EQ(PixelRectMove(bytes.data() + c.dst, c.dstPitch, bytes.data() + c.src,
                                    c.srcPitch, c.w, c.h, keyed, key, key),
                      c.moves);
            EXPECT_EQ(bytes, want);
        }
}
} // namespace pixel_rect_move_test
