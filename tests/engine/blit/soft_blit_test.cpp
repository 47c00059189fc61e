// The software blitter: plain and keyed rows with the destination's pitch, run-length sprites
// clipped per run, blending through the tables, the fill and the frame outlines.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/blit/frame_soft.h"
#include "engine/blit/rle_sprite.h"
#include "engine/blit/soft_blit.h"
#include "tests/engine/blit/blit_pictures.h"
#include "tests/support/self_blit_moves.h"

namespace {
using BYTES = std::vector<uint8_t>;

using blit_pictures::Memory;
using blit_pictures::Rle;
using blit_pictures::RleOf;

TEST(SoftBlit, KeyedCopyLeavesTransparentPixels) {
    BYTES src = {255, 7}, dst = {1, 1};
    PICTURE s = Memory(&src, 2, 1, PIC_COLORKEY), d = Memory(&dst, 2, 1);
    BLITRECT r = {0, 0, 0, 0, 2, 1};
    EXPECT_EQ(SoftBlit(&s, &d, &r), -1);
    EXPECT_EQ(dst, (BYTES{1, 7}));
}

TEST(SoftBlit, RowsAdvanceByEachSidesWidthAsPitch) {
    // The destination is a locked copy: 5 pixels wide, 8 bytes a row.
    BYTES src(5 * 3), dst(8 * 3, 0);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (uint8_t)(i + 1);
    PICTURE s = Memory(&src, 5, 3), d = Memory(&dst, 8, 3);
    d.clip.width = 5;
    BLITRECT r = {1, 1, 2, 0, 5, 5};
    EXPECT_EQ(SoftBlit(&s, &d, &r), -1);
    // Clipped to 3 x 2 by the 5-wide window; the padding bytes 5..7 stay untouched.
    const BYTES want = {0, 0, 7, 8, 9, 0, 0, 0, 0, 0, 12, 13, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(dst, want);
    PICTURE skip = s;
    skip.kind = PIC_SKIP;
    EXPECT_EQ(SoftBlit(&skip, &d, &r), -1);
    BLITRECT outside = {0, 0, 5, 0, 5, 3};
    EXPECT_EQ(SoftBlit(&s, &d, &outside), 0);
}

// A picture blitted onto itself, each of the moves keyed and opaque.
TEST(SoftBlit, BlitOntoItselfReadsEachRowBeforeItIsCovered) {
    using namespace self_blit;
    for (const MOVE& move : kMoves)
        for (uint16_t kind : {PIC_OPAQUE, PIC_COLORKEY}) {
            BYTES px = Pattern(PIC_TRANSPARENT);
            const BYTES want = Moved(px, move, kind == PIC_COLORKEY, PIC_TRANSPARENT);
            BLITRECT r = {(int16_t)move.sx, (int16_t)move.sy, (int16_t)move.dx,
                          (int16_t)move.dy, (int16_t)move.w,  (int16_t)move.h};
            PICTURE p = Memory(&px, W, H, kind);
            EXPECT_EQ(SoftBlit(&p, &p, &r), -1);
            EXPECT_EQ(px, want) << move.name << (kind == PIC_COLORKEY ? ", keyed" : "");
        }
}

TEST(SoftBlit, RunLengthRowDrawsOnlyItsCopyRuns) {
    BYTES rle = Rle({{{5, {}}, {0, {1, 2, 3}}, {2, {}}}});
    ASSERT_TRUE(RleValidate(rle.data(), (uint32_t)rle.size(), 10, 1));
    BYTES dst(10, 9);
    PICTURE s = Memory(&rle, 10, 1, PIC_RLE), d = Memory(&dst, 10, 1);
    BLITRECT r = {0, 0, 0, 0, 10, 1};
    EXPECT_EQ(SoftBlit(&s, &d, &r), -1);
    EXPECT_EQ(dst, (BYTES{9, 9, 9, 9, 9, 1, 2, 3, 9, 9}));

    // Skips after skips, an empty copy run and a skip that ends the row.
    BYTES odd = Rle({{{2, {}}, {3, {}}, {0, {}}, {0, {4, 5}}, {1, {}}}});
    ASSERT_TRUE(RleValidate(odd.data(), (uint32_t)odd.size(), 8, 1));
    BYTES under(10, 9);
    PICTURE o = Memory(&odd, 8, 1, PIC_RLE), u = Memory(&under, 10, 1);
    BLITRECT at1 = {0, 0, 1, 0, 8, 1};
    SoftBlit(&o, &u, &at1);
    EXPECT_EQ(under, (BYTES{9, 9, 9, 9, 9, 9, 4, 5, 9, 9}));
}

TEST(SoftBlit, RunLengthClipsEachRunAgainstTheDestinationWindow) {
    // Rows: {2 pixels, skip 2, 4 pixels} and {skip 1, 7 pixels}, width 8.
    BYTES rle =
        Rle({{{0, {1, 2}}, {2, {}}, {0, {3, 4, 5, 6}}}, {{1, {}}, {0, {7, 8, 9, 10, 11, 12, 13}}}});
    ASSERT_TRUE(RleValidate(rle.data(), (uint32_t)rle.size(), 8, 2));
    struct Case {
        int dx, dy;
        PICCLIP window;
        BYTES want; // 2 rows of 10
    };
    const Case cases[] = {
        // Drawn at -3: the first run lies wholly left and is not drawn; the second row's run
        // loses its first two pixels.
        {-3, 0, {0, 0, 10, 2}, {0, 3, 4, 5, 6, 0, 0, 0, 0, 0, 9, 10, 11, 12, 13, 0, 0, 0, 0, 0}},
        // Drawn at 5 into a window ending at 8: runs are cut at the right edge.
        {5, 0, {0, 0, 8, 2}, {0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 8, 0, 0}},
        // A window from x 3 to 6 and row 1 only.
        {1, 0, {3, 1, 4, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 9, 10, 11, 0, 0, 0}},
        // Drawn one row up: the sprite's second row lands on row 0.
        {0, -1, {0, 0, 10, 2}, {0, 7, 8, 9, 10, 11, 12, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        BYTES dst(20, 0);
        PICTURE s = Memory(&rle, 8, 2, PIC_RLE), d = Memory(&dst, 10, 2);
        d.clip = c.window;
        BLITRECT r = {0, 0, (int16_t)c.dx, (int16_t)c.dy, 8, 2};
        SoftBlit(&s, &d, &r);
        EXPECT_EQ(dst, c.want) << "at " << c.dx << "," << c.dy;
    }
}

TEST(SoftBlit, BlendLevelsPickTheirTable) {
    std::vector<uint8_t> tables(2 * 65536);
    for (int s = 0; s < 256; ++s)
        for (int d = 0; d < 256; ++d) {
            tables[s * 256 + d] = (uint8_t)(s ^ d);
            tables[65536 + s * 256 + d] = (uint8_t)(s + d);
        }
    SetBlitTables(nullptr, tables.data(), nullptr);
    BYTES rle = Rle({{{0, {10, 20}}}});
    const struct {
        uint16_t level;
        BYTES want;
    } cases[] = {{0, {10, 20}}, {1, {0xA ^ 3, 20 ^ 4}}, {2, {13, 24}}, {3, {10, 20}}};
    for (const auto& c : cases) {
        BYTES dst = {3, 4};
        PICTURE s = Memory(&rle, 2, 1, PIC_RLE), d = Memory(&dst, 2, 1);
        s.level = c.level;
        BLITRECT r = {0, 0, 0, 0, 2, 1};
        SoftBlit(&s, &d, &r);
        EXPECT_EQ(dst, c.want) << "level " << c.level;
    }
    SetBlitTables(nullptr, nullptr, nullptr);
}

TEST(RleValidate, RefusesDataThatDoesNotMatchItsSizes) {
    BYTES good = Rle({{{0, {1, 2, 3}}}, {{3, {}}}});
    EXPECT_TRUE(RleValidate(good.data(), (uint32_t)good.size(), 3, 2));
    EXPECT_FALSE(RleValidate(good.data(), (uint32_t)good.size(), 4, 2)); // rows short
    EXPECT_FALSE(RleValidate(good.data(), (uint32_t)good.size(), 2, 2)); // runs past the width
    EXPECT_FALSE(RleValidate(good.data(), (uint32_t)good.size(), 3, 3)); // a row missing
    EXPECT_FALSE(RleValidate(good.data(), (uint32_t)good.size() - 1, 3, 2));
    BYTES badTable = good;
    badTable[2] = 0xF0; // row 1 listed far outside
    EXPECT_FALSE(RleValidate(badTable.data(), (uint32_t)badTable.size(), 3, 2));
    // Row 1 listed at row 2's record: each listed row is sound and so is the chain from row 0,
    // but a draw from row 1 would follow the byte counts past the data.
    BYTES crossed = Rle({{{0, {1, 2, 3}}}, {{3, {}}}, {{1, {}}, {0, {4, 5}}}});
    EXPECT_TRUE(RleValidate(crossed.data(), (uint32_t)crossed.size(), 3, 3));
    crossed[2] = crossed[4];
    crossed[3] = crossed[5];
    EXPECT_FALSE(RleValidate(crossed.data(), (uint32_t)crossed.size(), 3, 3));
    BYTES longRun = Rle({{{0, {1, 2, 3}}}});
    longRun[4] = 40; // a run that claims 40 pixels follow
    EXPECT_FALSE(RleValidate(longRun.data(), (uint32_t)longRun.size(), 3, 1));
    EXPECT_FALSE(RleValidate(nullptr, 0, 3, 1));
}

TEST(FillRectSoft, FillsTheClippedRectangleInModeZeroOnly) {
    BYTES px(16, 0);
    PICTURE p = Memory(&px, 4, 4);
    BLITRECT r = {0, 0, 2, 2, 5, 5};
    EXPECT_EQ(FillRectSoft(&p, &r, 6, 1), 0);
    EXPECT_EQ(FillRectSoft(&p, &r, 6, 0), 1);
    EXPECT_EQ(px, (BYTES{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 6, 0, 0, 6, 6}));
}

TEST(DrawFrameSoft, ClipsEachEdgeAndDrawsCornersOnce) {
    BYTES px(8 * 12, 0);
    PICTURE p = Memory(&px, 12, 8); // 12 bytes a row, window 8 x 8
    p.clip = {0, 0, 8, 8};
    const int16_t corners[4] = {2, 2, 10, 5};
    DrawFrameSoft(&p, corners, 1, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            bool top = y == 2 && x >= 2 && x <= 7, bottom = y == 5 && x >= 2 && x <= 7;
            bool left = x == 2 && y >= 2 && y <= 5;
            EXPECT_EQ(px[y * 12 + x], (top || bottom || left) ? 1 : 0) << x << "," << y;
        }
    // Exclusive-or twice gives the picture back; each corner is flipped by two edges.
    BYTES before(8 * 12, 5);
    px = before;
    p.pixels = px.data();
    const int16_t inside[4] = {1, 1, 6, 6};
    DrawFrameSoft(&p, inside, 3, 1);
    EXPECT_EQ(px[1 * 12 + 1], 5);
    EXPECT_EQ(px[1 * 12 + 3], 5 ^ 3);
    DrawFrameSoft(&p, inside, 3, 1);
    EXPECT_EQ(px, before);
    DrawFrameSoft(&p, inside, 3, 2);
    EXPECT_EQ(px, before);
}
} // namespace

namespace {
TEST(SoftBlit, RunLengthDrawingMatchesAKeyedCopyClippedByTheWindow) {
    uint32_t seed = 7;
    auto next = [&seed](int n) {
        seed = seed * 214013u + 2531011u;
        return (int)((seed >> 16) & 0x7FFF) % n;
    };
    for (int trial = 0; trial < 300; ++trial) {
        int w = 1 + next(40), h = 1 + next(6);
        BYTES px((size_t)w * h);
        int density = next(4);
        for (uint8_t& p : px)
            p = next(4) < density ? 255 : (uint8_t)next(255);
        BYTES rle = RleOf(px, w, h);
        ASSERT_TRUE(RleValidate(rle.data(), (uint32_t)rle.size(), w, h));
        PICCLIP window = {(int16_t)next(20), (int16_t)next(4), (int16_t)(1 + next(40)),
                          (int16_t)(1 + next(6))};
        int dx = next(70) - 30, dy = next(12) - 4;
        BYTES got(64 * 12, 0), want(64 * 12, 0);
        PICTURE s = Memory(&rle, w, h, PIC_RLE), d = Memory(&got, 64, 12);
        d.clip = window;
        BLITRECT r = {0, 0, (int16_t)dx, (int16_t)dy, (int16_t)w, (int16_t)h};
        SoftBlit(&s, &d, &r);
        int right = window.x + window.width, bottom = window.y + window.height;
        bool meets = dx < right && dx + w > window.x && dy < bottom && dy + h > window.y;
        for (int y = 0; y < h && meets; ++y)
            for (int x = 0; x < w; ++x) {
                int X = dx + x, Y = dy + y;
                if (X >= window.x && X < right && Y >= window.y && Y < bottom &&
                    px[y * w + x] != 255)
                    want[Y * 64 + X] = px[y * w + x];
            }
        ASSERT_EQ(got, want) << "trial " << trial;
    }
}
} // namespace
