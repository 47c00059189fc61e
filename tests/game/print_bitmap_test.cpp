// The printer's pictures from BMP entries as converters and paint programs write them:
// run-length coded (to the rows' padded width too), top-down, behind a longer info header or
// with a gap before the pixels; and the kinds the printer leaves out, each named on standard
// error.
#include "game/print_bitmap.h"

#include <gtest/gtest.h>
#include <string>

#include "engine/res_pack.h"
#include "tests/engine/pack_fixture.h"
#include "tests/support/outside_pictures.h"

namespace {
using namespace outside;

// Builds BMP entries from layouts, writes them to a pack, and reads each back through
// LoadPrintBitmap. Pictures that can be printed must match their layout in size, in unpadded row
// bytes and in palette; the other kinds must return 0 and put exactly one line on standard error.
// In both tests the entry number in the pack is also the index into the case table, so the order
// of the entries matters.
class PrintBitmapTest : public PackTest {};

// The layout is taken by value, so only this copy gets the gap.
BMPLAYOUT Gapped(BMPLAYOUT l) {
    l.gap = 64;
    return l;
}

// The colour expected at index i of a picture's table. Red wraps at 256: i = 255 gives 765, kept
// as 253.
PLATRGB TableColour(uint32_t i) {
    return {(uint8_t)(3 * i), (uint8_t)(255 - i), (uint8_t)i};
}

TEST_F(PrintBitmapTest, RunLengthAndTopDownPicturesPrintAsTheirCodesSay) {
    const struct {
        const char* what;
        BMPLAYOUT layout;
        int width, height;
        // Rows are packed without the file's four-byte padding: the 3 by 2 top-down picture has
        // six bytes, not eight.
        BYTES rows;
    } cases[] = {
        {"run-length", Rle8Picture(), 7, 4, Rle8PictureRows()},
        {"run-length, version-4 header", Rle8Picture(108), 7, 4, Rle8PictureRows()},
        {"run-length shorter than its rows", ShortRlePicture(), 40, 3, ShortRlePictureRows()},
        {"top-down", TopDownPicture(), 3, 2, {1, 2, 3, 4, 5, 6}},
        {"run-length to the padded width", PaddedRle8Picture(), 5, 3, PaddedRle8PictureRows()},
        {"a converter's 641 columns", ConverterRle8(641, 3), 641, 3, ConverterRows(641, 3)},
        {"a gap before the pixels", Gapped(PlainPicture(53, 31)), 53, 31, ConverterRows(53, 31)},
    };
    std::vector<BYTES> entries;
    for (const auto& c : cases)
        entries.push_back(BuildBmpFile(c.layout));
    WritePack("bitmaps.dat", entries);
    RESPACK pack;
    ASSERT_EQ(pack.Open("bitmaps.dat", 1 << 16, 0), 1);
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& c = cases[i];
        PRINTBITMAP b{};
        ASSERT_EQ(LoadPrintBitmap(&pack, (int)i, "the test", &b), 1) << c.what;
        EXPECT_EQ(b.width, c.width) << c.what;
        EXPECT_EQ(b.height, c.height) << c.what;
        EXPECT_EQ(b.rows, c.rows) << c.what;
        const uint32_t last = c.layout.colours - 1;
        EXPECT_EQ(b.palette[last].r, TableColour(last).r) << c.what;
        EXPECT_EQ(b.palette[last].g, TableColour(last).g) << c.what;
        EXPECT_EQ(b.palette[last].b, TableColour(last).b) << c.what;
        // Green is 255 - i, so a table that ran on would not give 0 here: entry 16 would have 239.
        // This needs a palette longer than the picture's colour table.
        EXPECT_EQ(b.palette[last + 1].g, 0) << c.what; // past the table: black
    }
}

TEST_F(PrintBitmapTest, OtherKindsAreLeftOutWithALineNamingThem) {
    BMPLAYOUT rle4 = Rle8Picture(), fields, deep, sixteen, topDownRle = Rle8Picture(), jpeg;
    rle4.compression = 2;
    rle4.bits = 4;
    rle4.colours = 16;
    // Two-byte pixels, four to a row, make 8 bytes: 12 for the masks and 16 for the rows give 28.
    fields = {4, 2, 16, 3, 0, 40, BYTES(28, 0)}; // three masks, then two rows of 8 bytes
    // Two 3-byte pixels take 6 bytes, padded to 8, so two rows take 16.
    deep = {2, 2, 24, 0, 0, 40, BYTES(16, 7)};
    sixteen = {8, 2, 4, 0, 16, 40, BYTES(8, 0x12)};
    topDownRle.height = -4;
    jpeg = {4, 4, 0, 4, 0, 40, {0xFF, 0xD8, 0xFF, 0xD9}};
    BMPLAYOUT cut = ShortRlePicture();
    cut.data.resize(6); // the codes stop in the second row
    // The first three cases also have a depth other than 8, yet the line names their compression:
    // that is judged before the depth.
    const struct {
        BMPLAYOUT layout;
        std::string line;
    } cases[] = {
        {rle4, "BMP: compression 2 is not read"},
        {fields, "BMP: compression 3 is not read"},
        {jpeg, "BMP: compression 4 is not read"},
        {deep, "BMP: only 8-bit pictures are read (this one: 24-bit)"},
        {sixteen, "BMP: only 8-bit pictures are read (this one: 4-bit)"},
        {topDownRle, "BMP: a top-down picture cannot be run-length coded"},
        {cut,
         "BMP: damaged run-length data at byte 6: the data ends in row 2 of 3 (from the bottom)"},
    };
    std::vector<BYTES> entries;
    for (const auto& c : cases)
        entries.push_back(BuildBmpFile(c.layout));
    // This entry goes last because it has no row in the table; its line is chosen by index below.
    entries.push_back({'B', 'M', 1, 2, 3});
    WritePack("bitmaps.dat", entries);
    RESPACK pack;
    ASSERT_EQ(pack.Open("bitmaps.dat", 1 << 16, 0), 1);
    for (size_t i = 0; i < entries.size(); ++i) {
        PRINTBITMAP b{};
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadPrintBitmap(&pack, (int)i, "the test", &b), 0) << i;
        std::string said = testing::internal::GetCapturedStderr();
        const std::string why = i < entries.size() - 1
                                    ? cases[i].line
                                    : "BMP entry is damaged: its 5 bytes hold no info header";
        EXPECT_EQ(said, "Print: the test, picture " + std::to_string(i) +
                            " of bitmaps.dat, is left out: " + why + "\n");
    }
}
} // namespace
