// PCX and BMP readers over images made by the data builder: round trips, odd widths, runs at
// line ends, palettes, packs, and files that lie about their sizes.
#include "tests/engine/screen_fixture.h"

#include <algorithm>

#include "engine/bmp_image.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/res_pack.h"
#include "tests/engine/pack_fixture.h"
#include "tests/support/outside_pictures.h"

namespace {
// Three of every seven pixels are 0xC5. PCX reads bytes from 0xC0 up as run codes, so such a value
// cannot stand alone and must be written as a run even when it occurs once. The other pixels vary,
// which mixes runs with literal bytes.
BYTES Noise(int width, int height) {
    BYTES px((size_t)width * height);
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = (uint8_t)(i % 7 < 3 ? 0xC5 : (i * 31) % 256);
    return px;
}

// Values stay within 0 to 63, the range of the palette manager. Entry 0 would start with 0 by the
// formula; it gets 63 so that a test can tell this palette from a black one by its first value.
BYTES MasterPalette() {
    BYTES pal(768);
    for (int i = 0; i < 768; ++i)
        pal[i] = (uint8_t)((i * 5) % 64);
    pal[0] = 63;
    return pal;
}

class PcxTest : public ScreenTest {
protected:
    // Starts from a bare picture record, which the reader gives its size and pixels. The caller
    // owns both results: the palette goes to MemFree, the picture to FreePicture.
    PICTURE* Decode(const BYTES& file, uint8_t** palette, int setPalette = 0) {
        PICTURE* p = NewPictureRecord();
        *palette = LoadPcxMemory(file.data(), p, setPalette, 0, 0, (uint32_t)file.size());
        return p;
    }
};

TEST_F(PcxTest, RoundTripsOddWidthsAndRunsUpToTheLineEnd) {
    MakeScreen();
    BYTES pal = MasterPalette();
    // One run code holds at most 63 pixels, so the widths lie around that limit. The uniform row
    // takes one code at 63, two at 64, three at 127 (63 + 63 + 1) and four at 201 (3 x 63 + 12).
    for (int width : {1, 3, 63, 64, 127, 201}) {
        BYTES px = Noise(width, 5);
        // A row of one value runs past 63 and must end exactly at the line's end.
        for (int x = 0; x < width; ++x)
            px[(size_t)2 * width + x] = 0xD0;
        uint8_t* palette = nullptr;
        PICTURE* p = Decode(BuildPcx(Image(width, 5, px), pal.data()), &palette);
        ASSERT_NE(palette, nullptr) << width;
        EXPECT_EQ(p->width, width);
        EXPECT_EQ(Pixels(p), px) << width;
        // The decoder fills the picture's backup copy as well as its pixels, and the two must
        // agree.
        EXPECT_EQ(BYTES(p->backup, p->backup + px.size()), px);
        // The file stores 8-bit colours and the reader returns 6-bit ones. The 63 was written as
        // 255 and comes back as 63.
        EXPECT_EQ(palette[0], 63); // 255 >> 2
        EXPECT_EQ(palette[5], pal[5]);
        MemFree(palette);
        FreePicture(p);
    }
}

TEST_F(PcxTest, DecodesAtAnOffsetAndSetsThePaletteOnlyWhenAsked) {
    MakeScreen();
    ASSERT_EQ(PalStart(), 1);
    // Entry 0 must not be fixed, or the check after the second load could not see it change.
    PalSetFixedRange(0, 255, 0);
    BYTES px = Noise(200, 100);
    BYTES file = BuildPcx(Image(200, 100, px), MasterPalette().data());
    PICTURE* screen = CreatePicture(640, 480, 9);
    // With the third argument at 0 the palette is only returned, not shown. The next two are the
    // left and top edge, so the picture covers columns 220 to 419 and rows 190 to 289.
    uint8_t* palette = LoadPcxMemory(file.data(), screen, 0, 220, 190, (uint32_t)file.size());
    ASSERT_NE(palette, nullptr);
    PALETTE shown;
    PalGetPalette(&shown);
    EXPECT_EQ(shown.v[0], 0);
    BYTES got = Pixels(screen);
    // Looks at every seventh row and every third column. Outside the rectangle the 9 the picture
    // was created with must survive; inside, the source pixel is found by taking the offset away
    // again.
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 3) {
            bool inside = x >= 220 && x < 420 && y >= 190 && y < 290;
            ASSERT_EQ(got[y * 640 + x], inside ? px[(y - 190) * 200 + (x - 220)] : 9);
        }
    EXPECT_EQ(BYTES(screen->backup, screen->backup + got.size()), got);
    MemFree(palette);
    // The same file with the flag set: now the first colour shown must be the file's 63.
    palette = LoadPcxMemory(file.data(), screen, 1, 0, 0, (uint32_t)file.size());
    PalGetPalette(&shown);
    EXPECT_EQ(shown.v[0], 63);
    MemFree(palette);
    FreePicture(screen);
    PalStop();
}

TEST_F(PcxTest, VersionSixCarriesItsColourTable) {
    BYTES table(32768);
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = (uint8_t)(i * 13);
    // Handing the builder a third block makes it write the 32768-byte table that goes with version
    // 6.
    BYTES file = BuildPcx(Image(3, 2, {1, 2, 3, 4, 5, 6}), MasterPalette().data(), table.data());
    uint8_t* palette = nullptr;
    PICTURE* p = Decode(file, &palette);
    ASSERT_NE(palette, nullptr);
    // The table comes back in the same block as the palette, right behind its 768 bytes, so the
    // one MemFree below releases both.
    EXPECT_EQ(BYTES(palette + 768, palette + 768 + 32768), table);
    EXPECT_EQ(Pixels(p), (BYTES{1, 2, 3, 4, 5, 6}));
    MemFree(palette);
    FreePicture(p);
}

TEST_F(PcxTest, ScanLineCodes) {
    const uint8_t* identity = nullptr;
    uint8_t remap[256];
    // Despite the pointer's name the map reverses the values, v to 255 - v. A decoder that skipped
    // the map would therefore be caught: 7 must come out as 248 and 1 as 254.
    for (int i = 0; i < 256; ++i)
        remap[i] = (uint8_t)(255 - i);
    identity = remap;
    // The field used is the number of bytes the decoder must have consumed, or -1 where it must
    // return null. In the third case the literal 5 fills one of three places and a run of 4
    // follows. It does not fit in the remaining two, so nothing of it is written, yet its two
    // bytes count as consumed: 1 + 2 = 3.
    const struct {
        BYTES data;
        int count;
        BYTES want;
        int used;
    } cases[] = {
        {{0xC3, 0x07}, 3, {248, 248, 248}, 2},
        {{0xC0, 0x09, 0x01}, 1, {254}, 3},             // a zero run writes nothing
        {{0x05, 0xC4, 0x07, 0x08}, 3, {250, 0, 0}, 3}, // a run past the line is dropped
        {{0xC2, 0x07, 0xC1}, 3, {}, -1},               // data ends inside a run
    };
    for (const auto& c : cases) {
        // The line starts as zeros, so a place the decoder left alone shows as 0. No value in
        // these cases maps to 0.
        BYTES line(c.count, 0);
        const uint8_t* end = PcxDecodeLine(c.data.data(), c.data.data() + c.data.size(),
                                           line.data(), c.count, identity);
        if (c.used < 0) {
            EXPECT_EQ(end, nullptr);
            continue;
        }
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end - c.data.data(), c.used);
        EXPECT_EQ(line, c.want);
    }
}

TEST_F(PcxTest, DamagedFilesDrawNothing) {
    MakeScreen();
    BYTES good = BuildPcx(Image(8, 4, Noise(8, 4)), MasterPalette().data());
    // Copies of a sound file with one header field changed in each: byte 0 is the maker, byte 1
    // the version, bytes 8 and 9 the right edge, and bytes 66 and 67 the length of a line.
    BYTES badMaker = good, badVersion = good, hugeWidth = good, thinLines = good;
    badMaker[0] = 11;
    badVersion[1] = 3;
    hugeWidth[8] = 0xFF;
    hugeWidth[9] = 0xFF;
    thinLines[66] = 2; // lines of 2 bytes for 8 pixels
    // The palette takes the last 769 bytes, a marker and 256 colours of 3 bytes. Without them the
    // file ends in its pixel lines.
    BYTES noPalette(good.begin(), good.end() - 769);
    // The PCX header is 128 bytes, so cutting at 140 leaves 12 bytes of lines, too few for the
    // four rows.
    BYTES cutLines(140 + 769, 0); // the header and 12 bytes of lines, then a zero palette
    std::copy(good.begin(), good.begin() + 140, cutLines.begin());
    cutLines[140] = 12; // the palette's marker, so that the lines are what is short
    const BYTES cases[] = {BYTES{},   BYTES(good.begin(), good.begin() + 100),
                           badMaker,  badVersion,
                           hugeWidth, thinLines,
                           noPalette, cutLines};
    // Filled with 9 beforehand, so that a reader which drew some rows before it noticed the damage
    // would be caught.
    PICTURE* target = CreatePicture(8, 4, 9);
    for (const BYTES& c : cases) {
        EXPECT_EQ(LoadPcxMemory(c.data(), target, 0, 0, 0, (uint32_t)c.size()), nullptr);
        EXPECT_EQ(Pixels(target), BYTES(32, 9));
    }
    // The data is sound here, but the length given is 0; the reader has to go by the length.
    EXPECT_EQ(LoadPcxMemory(good.data(), target, 0, 0, 0, 0), nullptr);
    // At x = 1 an 8-pixel picture reaches one column past an 8-pixel target. It is refused whole,
    // not clipped.
    EXPECT_EQ(LoadPcxMemory(good.data(), target, 0, 1, 0, (uint32_t)good.size()), nullptr);
    EXPECT_EQ(Pixels(target), BYTES(32, 9));
    FreePicture(target);
}

// Pictures of other depths, as converters and paint programs write them, each refused with one
// line on standard output that names what the reader does not take; nothing is drawn.
TEST_F(PcxTest, RefusalsSayWhatIsWrong) {
    using namespace outside;
    MakeScreen();
    BYTES unmarked = Pcx8Picture(), version3 = Pcx8Picture();
    // 769 bytes from the end is the place of the palette's marker, which should be 12.
    unmarked[unmarked.size() - 769] = 0;
    version3[1] = 3;
    BYTES rgbLines; // three planes of 4 bytes a line, as 24-bit pictures are written
    for (int line = 0; line < 2; ++line)
        for (uint8_t v : {0x10, 0x20, 0x30})
            rgbLines.insert(rgbLines.end(), {0xC4, v});
    const struct {
        const char* what;
        BYTES file;
        std::string line;
    } cases[] = {
        {"24-bit", BuildPcxFile(4, 2, 8, 3, 4, rgbLines),
         "only 8-bit single-plane pictures are read (this one: 24-bit in 3 planes)"},
        {"1-bit", BuildPcxFile(16, 2, 1, 1, 2, PcxRunLines(2, 2, 0x5A)),
         "only 8-bit single-plane pictures are read (this one: 1-bit)"},
        {"4-bit packed", BuildPcxFile(4, 2, 4, 1, 2, PcxRunLines(2, 2, 0x12)),
         "only 8-bit single-plane pictures are read (this one: 4-bit)"},
        {"4-bit in planes", BuildPcxFile(8, 2, 1, 4, 2, PcxRunLines(8, 2, 0x0F)),
         "only 8-bit single-plane pictures are read (this one: 4-bit in 4 planes)"},
        {"no palette marker", unmarked, "no palette at the end (the byte before it is 0, not 12)"},
        {"version 3", version3, "version 3 is not read (only 5 and 6)"},
    };
    PICTURE* target = CreatePicture(16, 4, 9);
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        uint8_t* palette = LoadPcxMemory(c.file.data(), target, 0, 0, 0, (uint32_t)c.file.size());
        // Both captures end before the first check, because a failure message printed during a
        // capture would be swallowed by it.
        const std::string why = testing::internal::GetCapturedStderr();
        const std::string said = testing::internal::GetCapturedStdout();
        EXPECT_EQ(palette, nullptr) << c.what;
        MemFree(palette);
        EXPECT_EQ(said, "PCX file error: " + c.line + "\n") << c.what;
        // The reason belongs on standard output alone, so standard error must stay empty.
        EXPECT_EQ(why, "") << c.what;
        EXPECT_EQ(Pixels(target), BYTES(64, 9)) << c.what;
    }
    // The same header with 8 bits, one plane and its marked palette is read.
    BYTES good = Pcx8Picture();
    // The control case: it shows that the refusals come from the changed fields and not from the
    // header the files share.
    uint8_t* palette = LoadPcxMemory(good.data(), target, 0, 0, 0, (uint32_t)good.size());
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette[5], 5 >> 2);
    EXPECT_EQ(Pixels(target)[3], 7);
    // The target is 16 pixels wide, so index 16 + 3 is column 3 of the second row. The picture has
    // two rows; the third keeps its 9.
    EXPECT_EQ(Pixels(target)[16 + 3], 7);
    EXPECT_EQ(Pixels(target)[2 * 16], 9);
    MemFree(palette);
    FreePicture(target);
}

TEST(BmpImage, WithAndWithoutAColourTable) {
    BYTES pal = MasterPalette();
    BYTES px = {1, 2, 3, 4, 5, 6};
    BYTES file = BuildBmp8(Image(3, 2, px), pal.data(), 256);
    BMPIMAGE bmp(file.data(), (uint32_t)file.size());
    ASSERT_NE(bmp.GetInfo(), nullptr);
    EXPECT_EQ(bmp.GetWidth(), 3);
    EXPECT_EQ(bmp.GetHeight(), 2);
    EXPECT_EQ(bmp.GetColourCount(), 256u);
    // The pixels follow the 40-byte info header and 256 colours of 4 bytes. With 16 colours the
    // table shrinks to 64 bytes, and a 24-bit picture has none.
    EXPECT_EQ(bmp.GetBits() - bmp.GetInfo(), 40 + 1024);
    EXPECT_EQ(bmp.GetBits()[0], 4); // bottom row first
    // Colours are stored as blue, green, red and a spare byte, so byte 2 is the red of entry 0:
    // the master palette's 63, widened to 255.
    EXPECT_EQ(bmp.GetColourTable()[2], 255);

    BYTES small = BuildBmp8(Image(3, 2, px), pal.data(), 16);
    BMPIMAGE sixteen(small.data(), (uint32_t)small.size());
    EXPECT_EQ(sixteen.GetColourCount(), 16u);
    EXPECT_EQ(sixteen.GetBits() - sixteen.GetInfo(), 40 + 64);

    BYTES deep = BuildBmp24(2, 1, {10, 20, 30, 40, 50, 60});
    BMPIMAGE rgb(deep.data(), (uint32_t)deep.size());
    EXPECT_EQ(rgb.GetColourCount(), 0u);
    EXPECT_EQ(rgb.GetBits() - rgb.GetInfo(), 40);
    // The builder takes its pixels as red, green, blue, while the file stores blue first; the
    // first pixel 10, 20, 30 thus begins with 30.
    EXPECT_EQ(rgb.GetBits()[0], 30);
}

// Each refusal keeps one line, handed out in place of the rows, that says what is wrong.
TEST(BmpImage, FilesThatLieAboutTheirSizesGiveAnEmptyImageAndTheirReason) {
    // This file is 1086 bytes: 14 of file header, 40 of info header, 1024 of colours, and two rows
    // of 3 pixels padded to 4 bytes. The numbers in the expected lines follow from that layout.
    BYTES good = BuildBmp8(Image(3, 2, {1, 2, 3, 4, 5, 6}), MasterPalette().data(), 256);
    BYTES wrongSign = good, tallImage = good, hugeHeader = good, manyColours = good, oldSize = good;
    wrongSign[0] = 'X';
    // Byte 22 is the height. 200 rows of 4 bytes need 800 bytes, and 8 are there.
    tallImage[22] = 200;
    // Bytes 14 and 15 are the low half of the info header's size, which becomes 65535. Behind the
    // 14-byte file header only 1086 - 14 = 1072 bytes remain.
    hugeHeader[14] = 0xFF;
    hugeHeader[15] = 0xFF;
    // The count of colours becomes 0x0201 = 513, more than the 256 that 8 bits can select.
    manyColours[46] = 0x01;
    manyColours[47] = 0x02;
    oldSize[14] = 16;
    const std::string damaged = "BMP entry is damaged: ";
    // A lone 'B' is reported as damaged and not as a foreign file, since the one byte there is
    // does match; 'B' followed by 'A' fails on its second letter.
    const struct {
        BYTES file;
        std::string line;
    } cases[] = {
        {BYTES{}, "not a BMP (it does not start with \"BM\")"},
        {wrongSign, "not a BMP (it does not start with \"BM\")"},
        {BYTES{'B', 'A'}, "not a BMP (it does not start with \"BM\")"},
        {BYTES{'B'}, damaged + "its 1 bytes hold no info header"},
        {BYTES(good.begin(), good.begin() + 16), damaged + "its 16 bytes hold no info header"},
        {BYTES(good.begin(), good.begin() + 30),
         damaged +
             "its info header of 40 bytes runs past its end (16 bytes after the file header)"},
        {hugeHeader,
         damaged +
             "its info header of 65535 bytes runs past its end (1072 bytes after the file header)"},
        {oldSize, damaged + "an info header of 16 bytes is not read (only 12, or 40 and more)"},
        {manyColours, damaged + "513 colours for 8 bits a pixel"},
        {BYTES(good.begin(), good.begin() + 600),
         damaged + "its colour table ends at byte 1078, past its end (600 bytes)"},
        {tallImage, damaged + "its pixel offset 1078 leaves 8 bytes for 800 bytes of rows"},
        {BYTES(good.begin(), good.end() - 1),
         damaged + "its pixel offset 1078 leaves 7 bytes for 8 bytes of rows"},
    };
    for (const auto& c : cases) {
        // The constructor must print nothing. It keeps its reason, and DecodeRows hands it out
        // later.
        testing::internal::CaptureStderr();
        BMPIMAGE bmp(c.file.data(), (uint32_t)c.file.size());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.line;
        EXPECT_EQ(bmp.GetInfo(), nullptr);
        EXPECT_EQ(bmp.GetBits(), nullptr);
        EXPECT_EQ(bmp.GetWidth(), 0);
        // Starts with old content on purpose: a refusal must empty the rows, so that a caller
        // cannot take stale pixels for the picture.
        std::vector<uint8_t> rows(3, 1);
        char why[BMP_REFUSAL_SIZE] = "";
        EXPECT_EQ(bmp.DecodeRows(&rows, why, sizeof why), 0);
        EXPECT_EQ(why, c.line);
        EXPECT_TRUE(rows.empty());
    }
}

// The older 12-byte header, with 16-bit sides and a table of 3-byte entries, as converters write
// it: its rows read as the other BMPs' do, and its table is handed out in 4-byte entries.
TEST(BmpImage, TheOlderHeaderReadsAsTheOthers) {
    using namespace outside;
    // The gap puts unused bytes between colour table and pixels, so this case passes only if the
    // file header's pixel offset is followed.
    BMPLAYOUT gap = CoreHeader(PlainPicture(7, 2));
    gap.gap = 10;
    // None of the widths is a multiple of 4, so the rows carry padding that must not reach the
    // result: 53 pixels are stored in 56 bytes, 1 in 4 and 641 in 644.
    const BMPLAYOUT cases[] = {CoreHeader(PlainPicture(53, 31)), CoreHeader(PlainPicture(1, 1)),
                               CoreHeader(PlainPicture(641, 2)), gap};
    for (const BMPLAYOUT& c : cases) {
        const BYTES file = BuildBmpFile(c);
        BMPIMAGE bmp(file.data(), (uint32_t)file.size());
        std::vector<uint8_t> rows;
        char why[BMP_REFUSAL_SIZE] = "";
        ASSERT_EQ(bmp.DecodeRows(&rows, why, sizeof why), 1) << c.width << ": " << why;
        EXPECT_EQ(rows, ConverterRows(c.width, c.height)) << c.width;
        EXPECT_EQ(bmp.GetWidth(), c.width);
        EXPECT_EQ(bmp.GetHeight(), c.height);
        EXPECT_EQ(bmp.GetBitsPerPixel(), 8);
        ASSERT_EQ(bmp.GetColourCount(), 256u);
        // The file's entries have 3 bytes, so the reader has to build a table of its own, with a
        // zero as fourth byte. The first, one early and the last entry are compared; a wrong
        // stride would already show at entry 7.
        const uint8_t* table = bmp.GetColourTable();
        for (int i : {0, 7, 255})
            EXPECT_EQ(BYTES(table + 4 * i, table + 4 * i + 4),
                      (BYTES{(uint8_t)i, (uint8_t)(255 - i), (uint8_t)(3 * i), 0}))
                << c.width << " colour " << i;
    }
    // Its refusals are the others'.
    BMPLAYOUT deep = CoreHeader(PlainPicture(2, 2));
    deep.bits = 24;
    deep.colours = 0;
    // Two rows of 2 pixels at 3 bytes are 6 bytes each, padded to 8, so 16 bytes are the right
    // amount. Only the depth is left to refuse, and that line does not call the entry damaged.
    deep.data.assign(16, 7);
    BMPLAYOUT cut = CoreHeader(PlainPicture(5, 3)), inside = CoreHeader(PlainPicture(5, 3));
    // Rows of 5 pixels take 8 bytes, so three need 24. The pixels start at 14 + 12 + 256 x 3 =
    // 794, and 20 bytes are left after that.
    cut.data.resize(20);
    // The pixels start at 14 + 12 + 200 x 3 = 626, but the table counts as 256 entries long and
    // reaches to 794.
    inside.colours = 200; // a short table: the header names no count, so 256 entries are read
    const struct {
        BMPLAYOUT layout;
        std::string line;
    } refused[] = {
        {deep, "BMP: only 8-bit pictures are read (this one: 24-bit)"},
        {cut, "BMP entry is damaged: its pixel offset 794 leaves 20 bytes for 24 bytes of rows"},
        {inside, "BMP entry is damaged: its pixel offset 626 points inside its headers and colour "
                 "table, which end at byte 794"},
    };
    for (const auto& c : refused) {
        const BYTES file = BuildBmpFile(c.layout);
        BMPIMAGE bmp(file.data(), (uint32_t)file.size());
        std::vector<uint8_t> rows;
        char why[BMP_REFUSAL_SIZE] = "";
        EXPECT_EQ(bmp.DecodeRows(&rows, why, sizeof why), 0) << c.line;
        EXPECT_EQ(why, c.line);
    }
}

// Writers that leave a gap before the pixels, or write a longer colour table than they use,
// say in the file header where the pixels start.
TEST(BmpImage, PixelsStartWhereTheFileHeaderSays) {
    using namespace outside;
    BMPLAYOUT gap = PlainPicture(53, 31), longTable = PlainPicture(641, 37);
    BMPLAYOUT codedGap = ConverterRle8(71, 5);
    gap.gap = 64;
    // The info header names 200 colours while 256 are written. A reader that worked out the start
    // of the pixels from the count would begin 56 x 4 = 224 bytes too early.
    longTable.colours = 200;
    longTable.tableEntries = 256;
    // Compressed rows have no fixed length, so the gap is also tried with run-length codes, which
    // turn to nonsense when read from the wrong byte.
    codedGap.gap = 6;
    const struct {
        const char* what;
        BMPLAYOUT layout;
        uint32_t colours;
    } cases[] = {
        {"a gap of 64 bytes", gap, 64},
        {"200 colours used of 256 written", longTable, 200},
        {"run-length codes after a gap", codedGap, 64},
    };
    for (const auto& c : cases) {
        const BYTES file = BuildBmpFile(c.layout);
        BMPIMAGE bmp(file.data(), (uint32_t)file.size());
        std::vector<uint8_t> rows;
        char why[200] = "";
        ASSERT_EQ(bmp.DecodeRows(&rows, why, sizeof why), 1) << c.what << ": " << why;
        // Plain and run-length pictures are held against the same expected rows, so both ways
        // through the decoder must agree.
        EXPECT_EQ(rows, ConverterRows(c.layout.width, c.layout.height)) << c.what;
        EXPECT_EQ(bmp.GetColourCount(), c.colours) << c.what;
    }
}

TEST(BmpImage, APixelOffsetOutsideItsPlaceIsRefusedWithALineNamingIt) {
    using namespace outside;
    // Two rows of 5 pixels padded to 8 make 16 bytes, so the file ends at 326 and 310 is the only
    // offset that is neither too low nor too high.
    const BYTES good = BuildBmpFile(PlainPicture(5, 2)); // pixels at 14 + 40 + 256 = 310
    // 54 is the first byte of the colour table and 309 its last; 311 is one byte too late for the
    // rows; 327 is just past the end. The largest value does not fit in a signed 32-bit number,
    // where it would turn negative and slip under a plain upper limit.
    const struct {
        uint32_t offset;
        const char* line;
    } cases[] = {
        {54, "its pixel offset 54 points inside its headers and colour table, which end at byte "
             "310"},
        {309, "its pixel offset 309 points inside its headers and colour table, which end at byte "
              "310"},
        {0, "its pixel offset 0 points inside its headers and colour table, which end at byte "
            "310"},
        {311, "its pixel offset 311 leaves 15 bytes for 16 bytes of rows"},
        {327, "its pixel offset 327 lies past its end (326 bytes)"},
        {4000000000u, "its pixel offset 4000000000 lies past its end (326 bytes)"},
    };
    for (const auto& c : cases) {
        BYTES file = good;
        // The pixel offset is stored in bytes 10 to 13 of the file header, low byte first.
        for (int i = 0; i < 4; ++i)
            file[(size_t)10 + i] = (uint8_t)(c.offset >> (8 * i));
        BMPIMAGE bmp(file.data(), (uint32_t)file.size());
        EXPECT_EQ(bmp.GetInfo(), nullptr) << c.offset;
        char why[BMP_REFUSAL_SIZE] = "";
        // The reason can be asked for without a place for the rows.
        EXPECT_EQ(bmp.DecodeRows(nullptr, why, sizeof why), 0);
        EXPECT_EQ(why, std::string("BMP entry is damaged: ") + c.line);
    }
}

class PcxFileTest : public PackTest {};

TEST_F(PcxFileTest, ReadsAFileOfTheDataDirectory) {
    // Written and opened with different capitals: the name must be found without regard to case.
    Write("Logo.PCX", BuildPcx(Image(2, 2, {1, 2, 3, 4}), MasterPalette().data()));
    PICTURE* p = NewPictureRecord();
    uint8_t* palette = LoadPcxFile("logo.pcx", p, 0, 0, 0);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(Pixels(p), (BYTES{1, 2, 3, 4}));
    MemFree(palette);
    // The record already holds the first picture here. A failed load returns null, and the picture
    // is still freed once, below.
    EXPECT_EQ(LoadPcxFile("missing.pcx", p, 0, 0, 0), nullptr);
    FreePicture(p);
}

class PackPictureTest : public PackTest {
protected:
    void TearDown() override {
        delete g_Screen;
        g_Screen = nullptr;
        // Checked after the screen is gone, so a surface that is still counted belongs to a
        // picture the test or a loader failed to release.
        EXPECT_EQ(PlatSurfaceCount(), 0);
    }
};

TEST_F(PackPictureTest, PicturesPcxAndBmpFromAPack) {
    g_Screen = new SCREENOBJ();
    ASSERT_EQ(g_Screen->Init(0, 40, 0), 1);
    BYTES sprite = {255, 1, 2, 255};
    BYTES pcxPixels = Noise(5, 3);
    // The entries by index: 0 is a run-length picture with the position 3, -4, 1 is a PCX, 2 is a
    // BMP, and 3 is three bytes that are no picture at all.
    WritePack("bitmaps.dat",
              {BuildImageEntry(Image(2, 2, sprite), IMAGE_ENTRY_RLE, true, 3, -4),
               BuildPcx(Image(5, 3, pcxPixels), MasterPalette().data()),
               BuildBmp8(Image(2, 2, sprite), MasterPalette().data()), BYTES{1, 2, 3}},
              PACKOPTIONS{true, true});
    RESPACK pack;
    ASSERT_EQ(pack.Open("bitmaps.dat", 1 << 20, 0), 1);
    // The top bit is a request and not part of the index: entry 0 is loaded as a picture in
    // memory. Without the bit, the same entry gives the PIC_RLE kind below.
    PICTURE* mem = LoadPackPicture(&pack, 0x80000000u);
    ASSERT_NE(mem, nullptr);
    EXPECT_EQ(mem->kind, PIC_RLE_MEMORY);
    EXPECT_EQ(mem->y, -4);
    PICTURE* surf = LoadPackPicture(&pack, 0);
    ASSERT_NE(surf, nullptr);
    EXPECT_EQ(surf->kind, PIC_RLE);
    EXPECT_EQ(Pixels(surf), sprite);
    // Two ways to fail: entry 3 exists but is too short to be a picture, and there is no entry 9.
    EXPECT_EQ(LoadPackPicture(&pack, 3), nullptr);
    EXPECT_EQ(LoadPackPicture(&pack, 9), nullptr);
    PICTURE* pcx = LoadPcxPicture(&pack, 1);
    ASSERT_NE(pcx, nullptr);
    EXPECT_EQ(Pixels(pcx), pcxPixels);
    // The loaders do not stand in for each other: the PCX loader refuses the run-length entry, and
    // the BMP reader below stays empty on the PCX one.
    EXPECT_EQ(LoadPcxPicture(&pack, 0), nullptr);
    BMPIMAGE bmp(&pack, 2);
    EXPECT_EQ(bmp.GetWidth(), 2);
    BMPIMAGE none(&pack, 1);
    EXPECT_EQ(none.GetInfo(), nullptr);
    // Must happen before TearDown, which deletes the screen and then expects no surface to be
    // left.
    for (PICTURE* p : {mem, surf, pcx})
        FreePicture(p);
}
} // namespace
