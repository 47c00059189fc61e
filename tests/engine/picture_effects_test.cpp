// Picture effects: mirror, mosaic, waves, interlaced and random-row blits, duplicates, the
// bounding rectangle, picture lists and the flashes to and from white.
#include <gtest/gtest.h>

#include <vector>

#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/picture_effects.h"
#include "engine/random.h"
#include "engine/sine_tables.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {
// A surfaceless picture whose pixels are the given bytes.
PICTURE* Make(int w, int h, const std::vector<uint8_t>& px) {
    // The bytes go straight into the memory copy and nothing here checks the count, so px must
    // hold at most w x h of them; pixels it does not reach keep the 0 of the creation.
    PICTURE* p = CreatePicture(w, h, 0);
    for (size_t i = 0; i < px.size(); ++i)
        p->backup[i] = px[i];
    return p;
}

// Locks nothing: it takes pixels when that is set and the backup otherwise, and reads width x
// height bytes in a row, so the picture's rows must have no padding.
std::vector<uint8_t> StoredPixels(const PICTURE* p) {
    const uint8_t* px = p->pixels ? p->pixels : p->backup;
    return std::vector<uint8_t>(px, px + p->width * p->height);
}

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        BuildSineTables();
    }
};
} // namespace

TEST_F(EffectsTest, MirrorMosaicAndWave) {
    PICTURE* src = Make(3, 2, {1, 2, 3, 4, 5, 6});
    PICTURE* m = MosaicPicture(src, 3, 1); // three columns, one row: every row repeats row 0
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(StoredPixels(m), (std::vector<uint8_t>{1, 2, 3, 1, 2, 3}));
    MirrorPicture(m, 1);
    EXPECT_EQ(StoredPixels(m), (std::vector<uint8_t>{3, 2, 1, 3, 2, 1}));
    FreePicture(m);
    // As many cells as pixels, three by two, leave the image as it was, so the result below comes
    // from the mirror alone. Mode 1 above reversed only within the rows; mode 3 also swaps the
    // rows, turning 1..6 into 6..1.
    PICTURE* copy = MosaicPicture(src, 3, 2);
    MirrorPicture(copy, 3);
    EXPECT_EQ(StoredPixels(copy), (std::vector<uint8_t>{6, 5, 4, 3, 2, 1}));
    FreePicture(copy);
    FreePicture(src);

    // Each row holds 10..17, so a value names the column it came from: 12 at the start of row 3 is
    // column 2, hence a shift of two to the left.
    std::vector<uint8_t> rows(8 * 4);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = (uint8_t)(10 + i % 8);
    PICTURE* wide = Make(8, 4, rows);
    PICTURE* wave = WavePicture(wide, 4, 2, 0); // angles 0, 90, 180, 270
    ASSERT_NE(wave, nullptr);
    std::vector<uint8_t> w = StoredPixels(wave);
    EXPECT_EQ(w[0], 10);
    EXPECT_EQ(w[8 + 0], 0); // row 1 moved two right, uncovered pixels 0
    EXPECT_EQ(w[8 + 2], 10);
    EXPECT_EQ(w[24 + 0], 12); // row 3 moved two left
    EXPECT_EQ(w[24 + 7], 0);
    FreePicture(wave);
    // The start angle of 90 would give row 0 the full shift of two if the easing did not hold it.
    // Uncovered pixels are 255 here, where the one-way wave leaves 0.
    PICTURE* twoWay = TwoWayWavePicture(wide, 4, 2, 90);
    EXPECT_EQ(StoredPixels(twoWay)[0], 10);       // the top row is eased to no shift
    EXPECT_EQ(StoredPixels(twoWay)[16 + 7], 255); // row 2 at 270 degrees, eased: one left
    FreePicture(twoWay);
    FreePicture(wide);
}

TEST_F(EffectsTest, RowAndColumnBlitsCopyTheWholeRectangle) {
    // The 200 pixels take the values 0..199 once each, so a row or column copied to the wrong
    // place cannot go unnoticed.
    std::vector<uint8_t> px(20 * 10);
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = (uint8_t)(i % 200);
    PICTURE* src = Make(20, 10, px);
    BLITRECT all = {0, 0, 0, 0, 20, 10};
    PICTURE* a = CreatePicture(20, 10, 0);
    PICTURE* b = CreatePicture(20, 10, 0);
    PICTURE* c = CreatePicture(20, 10, 0);
    BlitInterlacedRows(src, a, &all);
    BlitInterlacedColumns(src, b, &all);
    // The seed makes the row order repeatable; whatever the order, each row must have been copied
    // by the end.
    SeedRandom(1);
    BlitRandomRows(src, c, &all);
    EXPECT_EQ(StoredPixels(a), px);
    EXPECT_EQ(StoredPixels(b), px);
    EXPECT_EQ(StoredPixels(c), px);

    src->kind = PIC_COLORKEY;
    PICTURE* dup = DuplicatePicture(src);
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(dup->kind, PIC_COLORKEY);
    EXPECT_EQ(StoredPixels(dup), px);
    for (PICTURE* p : {src, a, b, c, dup})
        FreePicture(p);
}

TEST_F(EffectsTest, BoundingRectAndPictureLists) {
    // Rectangle a covers columns 10..14 and rows 20..24, b columns 2..5 and rows 22..31. Together
    // that is 2..14 by 20..31, or 13 x 12.
    BLITRECT a = {0, 0, 10, 20, 5, 5}, b = {0, 0, 2, 22, 4, 10}, out;
    BoundingRect(&a, &b, &out);
    EXPECT_EQ(out.dx, 2);
    EXPECT_EQ(out.dy, 20);
    EXPECT_EQ(out.w, 13);
    EXPECT_EQ(out.h, 12);

    PICTURE* target = CreatePicture(16, 16, 0);
    PICTURE* dot = CreatePicture(2, 2, 7);
    PICTURELIST list;
    list.Add(dot, 14, 14);
    list.Add(dot, 40, 0); // off the target
    EXPECT_EQ(list.DrawAll(target), 1);
    EXPECT_EQ(list.DrawnRect(0).w, 2);
    EXPECT_EQ(target->backup[15 * 16 + 15], 7);
    EXPECT_EQ(list.Trim(), 1);
    // Clearing the target first means that the 7 read below can only come from the redraw.
    FillPicture(target, 0);
    EXPECT_EQ(list.Redraw(target), 1);
    EXPECT_EQ(target->backup[14 * 16 + 14], 7);
    FreePicture(dot);
    FreePicture(target);
}

TEST_F(EffectsTest, FlashToWhiteAndBack) {
    ASSERT_TRUE(PalStart());
    PALETTE p;
    for (int i = 0; i < 768; ++i)
        p.v[i] = (uint8_t)(i % 64);
    PalSetPalette(&p);
    // FlashToWhite stores the palette it started from here, and BackFromWhite needs it to find the
    // way back. Entries 0 and 700 begin at 0 and 60, so both have to climb to 63.
    PALETTE start;
    FlashToWhite(&start);
    EXPECT_EQ(0, memcmp(start.v, p.v, 768));
    EXPECT_EQ(g_PalSource->v[0], 63);
    EXPECT_EQ(g_PalSource->v[700], 63);
    BackFromWhite(&start);
    EXPECT_EQ(0, memcmp(g_PalSource->v, p.v, 768));
    PalStop();
}
