// The builder's movie and animation tools: the sample logo movie read back through the game's
// reader, its frames written as PNG files, an animation entry drawn as a labelled strip, and a
// companion's sets of the sample data on one sheet.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim_seq.h"
#include "engine/res_pack.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/builder_tool.h"
#include "tests/support/outside_movies.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"
#include "tools/anim_strip.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/movie_frames.h"
#include "tools/pack_writer.h"
#include "tools/picture_decode.h"
#include "tools/sample_logo_movie.h"

namespace {
using BYTES = std::vector<uint8_t>;

// Each test gets a folder of its own. Packs, movies and pictures are written there, the builder
// runs as a separate program with its home in a subfolder, and the files it leaves are read back.
// The headless platform set up here serves the parts that call the engine's readers inside the
// test process.
class BuilderToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        dir = MakeTestDir(std::string("builder-tools.") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A fatal failure in SetUp keeps gtest from running the test body, so no test writes to
        // paths built on an empty folder name.
        ASSERT_FALSE(dir.empty());
        // The test folder becomes the platform's data directory, which lets the strip test open
        // "anim.dat" and "images.dat" by bare name.
        PlatSetDirs(dir.c_str(), (dir + "/home").c_str());
    }
    // An animation pack of one three-frame entry with a marker and a sound, and its images.
    void WriteAnimation(const BYTES& entry) {
        // Each image is one solid colour, so counting pixels of that colour tells which image a
        // frame drew: image 0 is 6 x 5 in colour 30, image 1 is 10 x 5 in colour 31.
        std::vector<BYTES> images;
        for (int i = 0; i < 2; ++i) {
            IMAGE8 im;
            im.width = 6 + 4 * i;
            im.height = 5;
            im.pixels.assign((size_t)im.width * im.height, (uint8_t)(30 + i));
            images.push_back(BuildImageEntry(im, IMAGE_ENTRY_RLE, true, 0, 0));
        }
        // A fatal assertion in a helper leaves only the helper; the calling test goes on, and its
        // next command then fails on the pack that was not written.
        ASSERT_TRUE(WriteBytesFile(dir + "/anim.dat", BuildPack({entry}, {})));
        ASSERT_TRUE(WriteBytesFile(dir + "/images.dat", BuildPack(images, {})));
    }
    std::string dir;
};

// A part's arguments are its frame, an index into imageIds and its x and y. Image 0 stands at (0,
// 0) in frame 0 and at (4, 2) in frame 2, image 1 at (2, 1) in frame 1. The box around them is
// therefore 2 + 10 = 12 wide because of frame 1 and 2 + 5 = 7 high because of frame 2.
BYTES ThreeFrames() {
    ANIMWRITEENTRY e;
    e.frameCount = 3;
    e.imageIds = {0, 1};
    e.records = {AnimPart(0, 0, 0, 0), AnimPart(1, 1, 2, 1), AnimMarker(1, 111),
                 AnimPart(2, 0, 4, 2), AnimSound(2, 7, 0)};
    return AnimWriteEntry(e);
}

// Writer and reader run in this process without a file between them. The drawn frames hold palette
// indices and the read ones three bytes a pixel, so index i of one is matched with byte 3 * i of
// the other, both in the same row order.
TEST_F(BuilderToolsTest, TheSampleMovieReadsBackAsDrawn) {
    const AVIWRITEMOVIE m = SampleLogoMovie();
    MOVIEFRAMES frames;
    std::string error;
    ASSERT_TRUE(ReadMovieFrames(AviWriteMovie(m), &frames, &error)) << error;
    ASSERT_EQ((size_t)SAMPLE_LOGO_FRAMES, frames.rgb.size());
    EXPECT_TRUE(frames.hasAudio);
    EXPECT_EQ(15u, frames.rate / frames.scale);
    // A sample is enough: steps of 11 reach frames 0, 11, 22, 33 and 44, the last of the 45. The
    // pixel step of 97 does not divide the 640 wide row, so the columns looked at shift from row
    // to row.
    for (size_t f = 0; f < frames.rgb.size(); f += 11) {
        for (size_t i = 0; i < m.frames[f].size(); i += 97) {
            const PLATRGB c = m.palette[m.frames[f][i]];
            // Through 5-6-5 and back: the top bits of each component survive.
            EXPECT_EQ(c.r >> 3, frames.rgb[f][3 * i] >> 3);
            EXPECT_EQ(c.g >> 2, frames.rgb[f][3 * i + 1] >> 2);
            EXPECT_EQ(c.b >> 3, frames.rgb[f][3 * i + 2] >> 3);
        }
    }
}

TEST_F(BuilderToolsTest, AMovieWithPaletteChangesReadsBackInEachFramesPalette) {
    // Two run-length frames of one row, colours 0 1 2; entry 1 turns blue between them.
    AVIWRITEMOVIE m;
    m.width = 3;
    m.height = 1;
    // These values fill all the bits that 5-6-5 keeps, 0xF8 for red and blue and 0xFC for green,
    // and so they come back as a full 0xFF below.
    m.palette[0] = {0xF8, 0, 0}, m.palette[1] = {0, 0xFC, 0}, m.palette[2] = {0xF8, 0xFC, 0xF8};
    m.frames = {{0, 1, 2}, {0, 1, 2}};
    // The change starts at palette entry 1 and carries one colour. As the first in the list it
    // belongs between frames 0 and 1.
    m.paletteChanges = {AviPaletteChange(1, {{0, 0, 0xF8}})};
    MOVIEFRAMES frames;
    std::string error;
    ASSERT_TRUE(ReadMovieFrames(AviWriteMovie(m), &frames, &error)) << error;
    ASSERT_EQ(2u, frames.rgb.size()) << "the palette change is no frame";
    const std::vector<uint8_t> first = {0xFF, 0, 0, 0, 0xFF, 0, 0xFF, 0xFF, 0xFF};
    const std::vector<uint8_t> second = {0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(first, frames.rgb[0]);
    // Both frames hold the same indices, so only the palette can turn the middle pixel from green
    // to blue. The first frame keeping its green shows that the change does not reach back.
    EXPECT_EQ(second, frames.rgb[1]);
}

TEST_F(BuilderToolsTest, MovieCommandsWriteTheMovieAndItsFrames) {
    BUILDERRUN r = RunBuilderTool(dir + "/home", "logo-movie '" + dir + "/svlogo.avi'");
    ASSERT_EQ(0, r.code) << r.out;
    // The output folder is made beforehand here; the next test leaves that to the command.
    std::filesystem::create_directories(dir + "/frames");
    r = RunBuilderTool(dir + "/home", "movie-frames '" + dir + "/svlogo.avi' '" + dir + "/frames'");
    ASSERT_EQ(0, r.code) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("45 frames of 640x480 at 15/1"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/frames/frame0000.png"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/frames/frame0044.png"));
    // File numbers start at 0, so 45 frames end at frame0044.
    EXPECT_FALSE(std::filesystem::exists(dir + "/frames/frame0045.png"));
    // Parentheses make this 100 bytes of value 7; braces would make two bytes, 100 and 7.
    ASSERT_TRUE(WriteBytesFile(dir + "/bad.avi", BYTES(100, 7)));
    r = RunBuilderTool(dir + "/home", "movie-frames '" + dir + "/bad.avi' '" + dir + "/frames'");
    EXPECT_EQ(1, r.code);
    EXPECT_NE(std::string::npos, r.out.find("bad.avi: not a readable AVI file: its headers are "
                                            "not those of an AVI movie\n"))
        << r.out;
}

// A recording cut off inside a chunk writes its complete frames, into a folder made for them,
// and says where it stops; a frame larger than its format allows is named and left out.
TEST_F(BuilderToolsTest, MovieFramesMakesItsFolderAndNamesACutAndAnOversizeFrame) {
    using namespace outside_movies;
    DELTAMOVIE m;
    m.streamed = true;
    m.cutChunk = 14; // inside frame 7
    // A chunk opens with 8 bytes of id and size, so the cut falls 5 bytes into its data, not
    // between two chunks.
    m.cutInto = 8 + 5;
    // The oversize frame lies before the cut, so one run has to report both. It still counts among
    // the 7 complete frames and gets its file, frame0006.png: only its data is left out.
    m.oversizeFrame = 6;
    size_t cutAt = 0;
    ASSERT_TRUE(WriteBytesFile(dir + "/cut.avi", BuildDeltaMovie(m, &cutAt)));
    BUILDERRUN r =
        RunBuilderTool(dir + "/home", "movie-frames '" + dir + "/cut.avi' '" + dir + "/a/b'");
    // Both findings are notes in the output, not failures; the command still exits 0.
    ASSERT_EQ(0, r.code) << r.out;
    EXPECT_NE(std::string::npos,
              r.out.find("cut.avi: frame 6 is 204 bytes, more than a 8x6 frame can take (110); it "
                         "is left out\n"))
        << r.out;
    EXPECT_NE(std::string::npos,
              r.out.find("cut.avi: the movie stops inside a chunk at byte " +
                         std::to_string(cutAt) +
                         ", as a recording cut off does; its 7 complete frames play\n"))
        << r.out;
    EXPECT_NE(std::string::npos, r.out.find("7 frames of 8x6 at 15/1")) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/a/b/frame0006.png"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/a/b/frame0007.png"));
}

// An oversize first frame leaves nothing in the chunk buffer to decode: its read fails, and
// what it claims is not decoded from the buffer sized for nothing.
TEST_F(BuilderToolsTest, MovieFramesLeavesOutAnOversizeFirstFrame) {
    // Even with frame 0 left out the movie keeps its 10 frames and their numbers, ending at
    // frame0009.
    outside_movies::DELTAMOVIE m;
    m.oversizeFrame = 0;
    ASSERT_TRUE(WriteBytesFile(dir + "/first.avi", outside_movies::BuildDeltaMovie(m, nullptr)));
    BUILDERRUN r =
        RunBuilderTool(dir + "/home", "movie-frames '" + dir + "/first.avi' '" + dir + "/f'");
    ASSERT_EQ(0, r.code) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("first.avi: frame 0 is ")) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("10 frames of 8x6 at 15/1")) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/f/frame0009.png"));
}

TEST_F(BuilderToolsTest, AnAnimationStripShowsEveryFrameWithItsCodes) {
    WriteAnimation(ThreeFrames());
    BUILDERRUN r = RunBuilderTool(dir + "/home", "anim-strip '" + dir + "/anim.dat' 0 '" + dir +
                                                     "/images.dat' '" + dir + "/strip.png'");
    ASSERT_EQ(0, r.code) << r.out;
    PNGIMAGE png;
    ASSERT_EQ(1, ReadPng8(dir + "/strip.png", &png));
    // The box of all frames is 12 x 7 (image 1 at (2, 1) is 10 x 5); labels make cells wider.
    ASSERT_EQ(0, png.width % 3);
    // The cells are equally wide, and a label may widen them beyond the 12 pixel box, so the width
    // is taken from the picture instead of being computed from the images.
    const int cell = png.width / 3;
    // Counts the pixels of one palette index inside cell f over the full height, wherever in the
    // cell the image lies.
    auto count = [&](int f, uint8_t colour) {
        int n = 0;
        for (int y = 0; y < png.height; ++y)
            for (int x = f * cell; x < (f + 1) * cell; ++x)
                n += png.pixels[(size_t)y * png.width + x] == colour;
        return n;
    };
    // The first number is a pixel count, the last a colour: 6 x 5 = 30 pixels of colour 30, 10 x 5
    // = 50 of colour 31, then image 0 once more.
    EXPECT_EQ(30, count(0, 30));
    EXPECT_EQ(50, count(1, 31));
    EXPECT_EQ(30, count(2, 30));

    RESPACK anims, bank;
    ASSERT_EQ(1, anims.Open("anim.dat", 65536, 0));
    ASSERT_EQ(1, bank.Open("images.dat", 65536, 0));
    // The sequence is given pointers to both packs, so they are declared before it and outlive it.
    ANIMSEQ seq(&anims, &bank, 0, nullptr, ANIM_FLAG_NOIMAGES);
    // A label is the frame number followed by its codes: M with the marker's 111, S with the
    // sound's 7, and E on frame 2, the last.
    EXPECT_EQ("0", AnimStripLabel(seq, 0));
    EXPECT_EQ("1 M111", AnimStripLabel(seq, 1));
    EXPECT_EQ("2 S7 E", AnimStripLabel(seq, 2));

    // The pack holds entry 0 alone.
    r = RunBuilderTool(dir + "/home", "anim-strip '" + dir + "/anim.dat' 5 '" + dir +
                                          "/images.dat' '" + dir + "/strip.png'");
    EXPECT_EQ(1, r.code) << "no entry 5";

    // Only frames 1 and 2: two cells, the first showing frame 1.
    r = RunBuilderTool(dir + "/home", "anim-strip '" + dir + "/anim.dat' 0 '" + dir +
                                          "/images.dat' '" + dir + "/part.png' --frames 1-2");
    ASSERT_EQ(0, r.code) << r.out;
    PNGIMAGE part;
    ASSERT_EQ(1, ReadPng8(dir + "/part.png", &part));
    ASSERT_EQ(0, part.width % 2);
    int frame1 = 0, frame2 = 0;
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x) {
            // Comparison binds tighter than +=, so each pixel adds 0 or 1 to its half's counter:
            // the left half counts colour 31 for frame 1, the right half colour 30 for frame 2.
            uint8_t c = part.pixels[(size_t)y * part.width + x];
            (x < part.width / 2 ? frame1 : frame2) += c == (x < part.width / 2 ? 31 : 30);
        }
    EXPECT_EQ(50, frame1);
    EXPECT_EQ(30, frame2);
    // In turn a range backwards, a single number without a dash, frames past the last one, 2, and
    // text that is no number.
    for (const char* bad : {"2-1", "1", "3-4", "a-b"}) {
        r = RunBuilderTool(dir + "/home", "anim-strip '" + dir + "/anim.dat' 0 '" + dir +
                                              "/images.dat' '" + dir + "/part.png' --frames " +
                                              bad);
        EXPECT_NE(0, r.code) << bad;
    }

    // In a PCX's palette: the pictures take its colours, the labels stay white.
    uint8_t palette[768] = {};
    // Red and blue differ, 10 against 30, so the checks below would notice the two being swapped.
    palette[3 * 30] = 10, palette[3 * 30 + 1] = 20, palette[3 * 30 + 2] = 30;
    // Gives the labels' colour a nearly black value in the PCX; it must still come out as 255.
    palette[3 * 254] = 1;
    // Only the palette of this PCX matters, so one pixel will do as its picture.
    IMAGE8 dot;
    dot.width = dot.height = 1;
    dot.pixels = {0};
    BYTES pcx = BuildPcx(dot, palette);
    ASSERT_TRUE(WriteBytesFile(dir + "/colours.pcx", pcx));
    r = RunBuilderTool(dir + "/home", "anim-strip '" + dir + "/anim.dat' 0 '" + dir +
                                          "/images.dat' '" + dir + "/lit.png' --palette '" + dir +
                                          "/colours.pcx'");
    ASSERT_EQ(0, r.code) << r.out;
    DECODEDPICTURE source;
    std::string error;
    ASSERT_TRUE(DecodePicture(pcx, &source, &error)) << error;
    PNGIMAGE lit;
    ASSERT_EQ(1, ReadPng8(dir + "/lit.png", &lit));
    // The palette option changes colours alone: every pixel index equals that of the first strip.
    EXPECT_EQ(png.pixels, lit.pixels);
    // Compared with what the decoder makes of the same PCX, so the test need not know how its
    // components are scaled.
    EXPECT_EQ(source.palette[30].r, lit.palette[3 * 30]);
    EXPECT_EQ(source.palette[30].b, lit.palette[3 * 30 + 2]);
    EXPECT_EQ(255, lit.palette[3 * 254]);
    r = RunBuilderTool(dir + "/home", "anim-strip '" + dir + "/anim.dat' 0 '" + dir +
                                          "/images.dat' '" + dir + "/lit.png' --palette '" + dir +
                                          "/images.dat'");
    EXPECT_EQ(1, r.code) << "a pack holds no palette";
}

// A companion's sets of the sample data on one sheet: the guard dog's 16 entries, each row the
// entry's own strip beside its number, the rows split by lines across the sheet.
TEST_F(BuilderToolsTest, ASheetOfACompanionsSetsRowsEachEntrysStrip) {
    // This test reads the sample packs from the build folder, which must have been built before it
    // runs.
    const std::string data = std::string(PELMUTTO_BUILD_DIR) + "/data/";
    // The trailing space lets the output path follow directly. The single-entry form cannot use
    // this string, because its entry number stands between the two packs.
    const std::string packs = "'" + data + "Tools.dat' '" + data + "sprite1.dat' ";
    BUILDERRUN r = RunBuilderTool(dir + "/home",
                                  "anim-strip " + packs + "'" + dir + "/dog.png' --entries 92-107");
    ASSERT_EQ(0, r.code) << r.out;
    PNGIMAGE sheet;
    ASSERT_EQ(1, ReadPng8(dir + "/dog.png", &sheet));
    // Top of the current row on the sheet. Each pass moves it by the strip's height and one more
    // for the dividing line.
    int y = 0;
    for (int entry = 92; entry <= 107; ++entry) {
        r = RunBuilderTool(dir + "/home", "anim-strip '" + data + "Tools.dat' " +
                                              std::to_string(entry) + " '" + data +
                                              "sprite1.dat' '" + dir + "/one.png'");
        ASSERT_EQ(0, r.code) << r.out;
        PNGIMAGE strip;
        ASSERT_EQ(1, ReadPng8(dir + "/one.png", &strip));
        // Row and dividing line must fit before any pixel is indexed; a sheet too short stops the
        // test here instead of being read past its end.
        ASSERT_LE(y + strip.height + 1, sheet.height) << entry;
        // The strip stands right of the number, from its first cell's line down the whole row.
        int left = 0;
        // Looks for the first column from 1 on that has the label colour down the whole row. Once
        // it is found, !line ends the loop before left is raised again. If none is found, left
        // stops at sheet.width - strip.width and the comparison below fails.
        for (bool line = false; !line && ++left < sheet.width - strip.width;) {
            line = true;
            for (int j = 0; j < strip.height; ++j)
                line &= sheet.pixels[(size_t)(y + j) * sheet.width + left] == ANIMSTRIP_LABEL;
        }
        int same = 0, label = 0;
        for (int j = 0; j < strip.height; ++j) {
            for (int i = 0; i < strip.width; ++i)
                same += sheet.pixels[(size_t)(y + j) * sheet.width + left + i] ==
                        strip.pixels[(size_t)j * strip.width + i];
            for (int i = 0; i < left; ++i)
                label += sheet.pixels[(size_t)(y + j) * sheet.width + i] == ANIMSTRIP_LABEL;
        }
        EXPECT_EQ(strip.width * strip.height, same) << "entry " << entry << "'s row";
        // Some label pixels left of the strip show that a number is drawn, without fixing its
        // shape.
        EXPECT_GT(label, 20) << "entry " << entry << "'s number";
        y += strip.height;
        for (int i = 0; i < sheet.width; ++i)
            ASSERT_EQ(ANIMSTRIP_LABEL, sheet.pixels[(size_t)y * sheet.width + i]) << entry;
        ++y;
    }
    // Nothing may follow the dividing line of the last row.
    EXPECT_EQ(sheet.height, y);

    // Past the pack's end, a range backwards, --frames with it, an entry number besides it.
    for (const std::string& bad : {packs + "'" + dir + "/x.png' --entries 280-290",
                                   packs + "'" + dir + "/x.png' --entries 9-2",
                                   packs + "'" + dir + "/x.png' --entries 1-4 --frames 0-1",
                                   "'" + data + "Tools.dat' 5 '" + data + "sprite1.dat' '" + dir +
                                       "/x.png' --entries 1-4"}) {
        // Any exit code but 0 counts as a refusal here.
        r = RunBuilderTool(dir + "/home", "anim-strip " + bad);
        EXPECT_NE(0, r.code) << bad;
    }
}

} // namespace
