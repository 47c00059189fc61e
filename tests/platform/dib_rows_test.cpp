// The bitmap decoder: plain 8-bit rows in both orders, the run-length codes one by one, and
// damaged codes that would write outside the picture or read past the data, each refused with
// its reason and no rows handed out.
#include "platform/dib_rows.h"

#include <gtest/gtest.h>
#include <string>

#include "tests/support/outside_pictures.h"

namespace {
using outside::BYTES;

PLATDIB Dib(int32_t width, int32_t height, uint32_t compression, const BYTES& data,
            uint16_t bits = 8) {
    PLATDIB d;
    d.width = width;
    d.height = height;
    d.bitCount = bits;
    d.compression = compression;
    d.bits = data.data();
    d.size = (uint32_t)data.size();
    return d;
}

std::string Refusal(const PLATDIB& dib) {
    std::vector<uint8_t> rows = {1};
    char why[200] = "";
    EXPECT_EQ(PlatDibRows(dib, &rows, why, sizeof why), 0);
    EXPECT_TRUE(rows.empty());
    return why;
}

BYTES Rows(const PLATDIB& dib) {
    std::vector<uint8_t> rows;
    char why[200] = "";
    EXPECT_EQ(PlatDibRows(dib, &rows, why, sizeof why), 1) << why;
    return rows;
}

TEST(DibRows, PlainRowsInEitherOrder) {
    const BYTES data = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0};
    EXPECT_EQ(Rows(Dib(3, 3, PLAT_BI_RGB, data)), (BYTES{7, 8, 9, 4, 5, 6, 1, 2, 3}));
    EXPECT_EQ(Rows(Dib(3, -3, PLAT_BI_RGB, data)), (BYTES{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Rows of 4 bytes need no pad; the last row must be whole.
    EXPECT_EQ(Rows(Dib(4, 1, PLAT_BI_RGB, {1, 2, 3, 4})), (BYTES{1, 2, 3, 4}));
    EXPECT_EQ(Refusal(Dib(3, 3, PLAT_BI_RGB, BYTES(data.begin(), data.end() - 1))),
              "BMP: the rows need 12 bytes, the data holds 11");
}

TEST(DibRows, RunLengthCodes) {
    const struct {
        const char* what;
        int32_t width, height;
        BYTES codes;
        BYTES rows; // top row first
    } cases[] = {
        {"the picture of the fixtures", 7, 4, outside::Rle8Picture().data,
         outside::Rle8PictureRows()},
        {"rows filled by counted runs", 3, 2, {3, 1, 0, 0, 3, 2, 0, 1}, {2, 2, 2, 1, 1, 1}},
        {"an odd literal run and its pad", 5, 1, {0, 3, 7, 8, 9, 0, 2, 6, 0, 1}, {7, 8, 9, 6, 6}},
        {"an early end of picture leaves 0", 2, 2, {1, 5, 0, 1}, {0, 0, 5, 0}},
        {"a jump to the very end of a row", 2, 2, {0, 2, 2, 0, 0, 0, 2, 9, 0, 1}, {9, 9, 0, 0}},
        {"data that stops at the end of the last row", 2, 2, {2, 1, 0, 0, 2, 3}, {3, 3, 1, 1}},
        {"an end of line after the last row, then nothing", 1, 1, {1, 4, 0, 0}, {4}},
        {"a jump onto the row above the top, then the end", 2, 1, {0, 2, 0, 1, 0, 1}, {0, 0}},
        {"a literal run's pad may be missing at the very end", 3, 1, {0, 3, 1, 2, 3}, {1, 2, 3}},
        {"a counted run cut at the row's end",
         4,
         2,
         {5, 1, 0, 0, 4, 2, 0, 1},
         {2, 2, 2, 2, 1, 1, 1, 1}},
        {"a literal run cut at the row's end",
         4,
         2,
         {2, 1, 0, 3, 1, 2, 3, 0, 0, 0, 0, 1},
         {0, 0, 0, 0, 1, 1, 1, 2}},
        {"a run that starts at the row's end keeps nothing", 2, 1, {2, 6, 2, 0, 0, 1}, {6, 6}},
        {"the rows of a converter, coded to their padded width", 5, 3,
         outside::PaddedRle8Picture().data, outside::PaddedRle8PictureRows()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rows(Dib(c.width, c.height, PLAT_BI_RLE8, c.codes)), c.rows) << c.what;
}

TEST(DibRows, DamagedRunLengthCodesAreRefused) {
    const struct {
        int32_t width, height;
        BYTES codes;
        const char* why;
    } cases[] = {
        {4, 2, {5, 1}, "at byte 2: the data ends in row 1 of 2 (from the bottom)"},
        {4, 2, {0, 2, 5, 0}, "at byte 0: a jump to (5, 0) leaves the picture of 4 x 2"},
        {4, 2, {0, 2, 0, 3}, "at byte 0: a jump to (0, 3) leaves the picture of 4 x 2"},
        {4, 2, {0, 2, 1, 2}, "at byte 0: a jump to (1, 2) leaves the picture of 4 x 2"},
        {4, 1, {0, 0, 0, 0}, "at byte 2: an end of line past the last row"},
        {4, 1, {0, 0, 1, 7}, "at byte 2: a run past the last row"},
        {4, 2, {0, 2, 1}, "at byte 0: the data ends inside a jump"},
        {4, 2, {0, 4, 1, 2}, "at byte 0: the data ends inside a run of 4 pixels"},
        {4, 2, {4, 1, 0, 0, 3, 1}, "at byte 6: the data ends in row 2 of 2 (from the bottom)"},
        {4, 2, {4, 1, 0}, "at byte 3: the data ends in row 1 of 2 (from the bottom)"},
        {4, 2, {}, "at byte 0: the data ends in row 1 of 2 (from the bottom)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(Dib(c.width, c.height, PLAT_BI_RLE8, c.codes)),
                  std::string("BMP: damaged run-length data ") + c.why);
}

// Converters code every row to its padded width, so each width that is not a whole number of
// words ends its rows with a run that passes the row's end.
TEST(DibRows, ConvertersRowsOfEveryWidthReadAsTheirPixels) {
    for (int width : {1, 2, 3, 4, 37, 71, 639, 640, 641}) {
        const outside::BMPLAYOUT l = outside::ConverterRle8(width, 3);
        EXPECT_EQ(Rows(Dib(width, 3, PLAT_BI_RLE8, l.data)), outside::ConverterRows(width, 3))
            << "width " << width;
    }
    // A row of 71 as the converter writes it: 71 pixels, one pad pixel, end of line.
    EXPECT_EQ(Rows(Dib(71, 1, PLAT_BI_RLE8, {0x47, 0x2c, 0x01, 0x00, 0x00, 0x01})),
              BYTES(71, 0x2c));
}

TEST(DibRows, KindsThatAreNotReadAreNamed) {
    const BYTES some(64, 0);
    const struct {
        PLATDIB dib;
        const char* why;
    } cases[] = {
        {Dib(4, 2, 2, some, 4), "BMP: compression 2 is not read"},
        {Dib(4, 2, 3, some, 16), "BMP: compression 3 is not read"},
        {Dib(4, 2, 5, some, 0), "BMP: compression 5 is not read"},
        {Dib(4, 2, PLAT_BI_RGB, some, 1), "BMP: only 8-bit pictures are read (this one: 1-bit)"},
        {Dib(4, 2, PLAT_BI_RGB, some, 32), "BMP: only 8-bit pictures are read (this one: 32-bit)"},
        {Dib(4, 2, PLAT_BI_RLE8, some, 4), "BMP: only 8-bit pictures are read (this one: 4-bit)"},
        {Dib(4, -2, PLAT_BI_RLE8, some), "BMP: a top-down picture cannot be run-length coded"},
        {Dib(0, 2, PLAT_BI_RGB, some), "BMP: a picture of 0 x 2 pixels has no pixels"},
        {Dib(4, 0, PLAT_BI_RGB, some), "BMP: a picture of 4 x 0 pixels has no pixels"},
        {Dib(4, INT32_MIN, PLAT_BI_RLE8, some),
         "BMP: a picture of 4 x 2147483648 pixels is too large to read"},
        {Dib(32767, 32767, PLAT_BI_RLE8, {0, 1}),
         "BMP: a picture of 32767 x 32767 pixels is too large to read"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.dib), c.why);
    // Without a buffer for the reason the refusal stands all the same.
    std::vector<uint8_t> rows;
    EXPECT_EQ(PlatDibRows(Dib(4, 2, 3, some), &rows, nullptr, 0), 0);
    // The largest picture read: all of it 0 after an end of picture.
    EXPECT_EQ(Rows(Dib(8192, 8192, PLAT_BI_RLE8, {0, 1})).size(), (size_t)8192 * 8192);
}
} // namespace
