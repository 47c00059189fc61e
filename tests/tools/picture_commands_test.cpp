// The builder's picture commands as whole programs: a PCX and a run-length sprite of a pack
// shown headless through the game's screen and captured, and pictures rendered to PNG.
#include <cstdio>
#include <gtest/gtest.h>
#include <initializer_list>
#include <png.h>
#include <string>
#include <sys/wait.h>

#include "tests/support/outside_pictures.h"
#include "tests/support/program_runner.h"
#include "tools/image_writer.h"
#include "tools/pack_writer.h"

namespace {
using BYTES = std::vector<uint8_t>;

// Runs the builder through the shell, with env as variable assignments before the command. Error
// output is merged into standard output and appended to *out, so a caller that compares the text
// needs an empty string. Returns the exit code, or -1 when the command could not be started or did
// not exit normally.
int Tool(const std::string& env, const std::string& args, std::string* out) {
    std::string cmd = env + " '" PELMUTTO_BUILD_DIR "/pelmutto-data' " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t n;
    // Reads to the end before pclose, so the program can finish writing however much it prints.
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out->append(buf, n);
    int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A picture as palette indices, one byte a pixel and top row first, to be compared directly with
// IMAGE8 pixels.
struct PNGIMAGE {
    int width = 0, height = 0;
    BYTES pixels;
    BYTES palette; // 256 x rgb
};

// Reads an 8-bit palette PNG as written by the program.
bool ReadPng(const std::string& path, PNGIMAGE* out) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Without handlers of its own, libpng reports an error by jumping back here. The reader and
    // the file are then released and the caller sees false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    out->width = (int)png_get_image_width(png, info);
    out->height = (int)png_get_image_height(png, info);
    png_colorp colours = nullptr;
    int count = 0;
    // The colours belong to libpng's info structure and are gone after the destroy call, hence the
    // copy.
    png_get_PLTE(png, info, &colours, &count);
    for (int i = 0; i < count; ++i)
        out->palette.insert(out->palette.end(),
                            {colours[i].red, colours[i].green, colours[i].blue});
    // One byte a pixel is enough only because the PNG has 8-bit indices; wider pixels would not
    // fit these rows.
    out->pixels.resize((size_t)out->width * out->height);
    for (int y = 0; y < out->height; ++y)
        png_read_row(png, out->pixels.data() + (size_t)y * out->width, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    fclose(f);
    return true;
}

// Makes indices that rarely repeat side by side: pixels 0 to 3 are 55, 1, 2 and 58. The largest
// possible is 199 + 55 = 254, at pixel 399, so 255, the index sprites leave undrawn, appears only
// where a test sets it.
IMAGE8 Picture(int width, int height) {
    IMAGE8 image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i)
        image.pixels.push_back((uint8_t)(i % 200 + (i % 3 ? 0 : 55)));
    return image;
}

// Components are 6-bit, 0 to 63: byte 9 is 63, byte 10 wraps round to 70 - 64 = 6.
BYTES Palette() {
    BYTES p(768);
    for (int i = 0; i < 768; ++i)
        p[i] = (uint8_t)((i * 7) % 64);
    return p;
}

// 200 colours used, 256 written, as some converters write the table.
outside::BMPLAYOUT LongTable(outside::BMPLAYOUT l) {
    l.colours = 200;
    l.tableEntries = 256;
    return l;
}

// Gives each test its own folder; everything else passes through files and the program's exit code
// and output, as it would for a person at the command line.
class PictureCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = MakeTestDir(std::string("picture-commands.") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_FALSE(dir.empty());
    }
    std::string dir;
};

TEST_F(PictureCommandsTest, HeadlessShowCapturesAPcxFromAPackThroughTheScreen) {
    IMAGE8 image = Picture(200, 100);
    BYTES pal = Palette();
    IMAGE8 sprite;
    sprite.width = 3;
    sprite.height = 1;
    // The outer pixels are index 255, so only the middle one should reach the screen.
    sprite.pixels = {255, 9, 255};
    ASSERT_TRUE(WriteBytesFile(
        dir + "/bitmaps.dat",
        BuildPack({BuildImageEntry(sprite, IMAGE_ENTRY_RLE), BuildPcx(image, pal.data())},
                  PACKOPTIONS{true, true})));
    // Each script line is a frame number and a command; the picture is captured at frame 2, before
    // the quit at frame 3.
    WriteTextFile(dir + "/script.txt", "2 capture " + dir + "/shot.png\n3 quit\n");
    std::string env = "PELMUTTO_VIDEO=headless PELMUTTO_MAX_FRAMES=50 PELMUTTO_HOME='" + dir +
                      "/home' PELMUTTO_SCRIPT='" + dir + "/script.txt'";
    std::string out;
    ASSERT_EQ(Tool(env, "show '" + dir + "/bitmaps.dat' 1", &out), 0) << out;
    PNGIMAGE shot;
    ASSERT_TRUE(ReadPng(dir + "/shot.png", &shot));
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    // Centred: (220, 190); black around it.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // (640 - 200) / 2 = 220 and (480 - 100) / 2 = 190, so the picture ends before column
            // 420 and row 290.
            bool inside = x >= 220 && x < 420 && y >= 190 && y < 290;
            uint8_t want = inside ? image.pixels[(size_t)(y - 190) * 200 + (x - 220)] : 0;
            ASSERT_EQ(shot.pixels[(size_t)y * 640 + x], want) << x << "," << y;
        }
    ASSERT_EQ(shot.palette.size(), 768u);
    for (int i = 0; i < 768; ++i) {
        // The file holds v x 4 (63 as 255); the screen shows the 6-bit value x 4.
        uint8_t v6 = pal[i];
        // The two scalings differ at the top of the range: byte 9 of the palette, 63, is 252 on
        // the screen but 255 in the file.
        ASSERT_EQ(shot.palette[i], (uint8_t)(v6 * 4)) << i;
    }

    // A run-length sprite held in memory is drawn by its runs only, centred at (318, 239).
    WriteTextFile(dir + "/script.txt", "1 capture " + dir + "/sprite.png\n1 quit\n");
    out.clear();
    ASSERT_EQ(Tool(env, "show '" + dir + "/bitmaps.dat' 0", &out), 0) << out;
    ASSERT_TRUE(ReadPng(dir + "/sprite.png", &shot));
    // The sprite's ends keep the screen's 0; a plain copy of its pixels would leave 255 there.
    EXPECT_EQ(shot.pixels[239 * 640 + 318], 0);
    EXPECT_EQ(shot.pixels[239 * 640 + 319], 9);
    EXPECT_EQ(shot.pixels[239 * 640 + 320], 0);

    out.clear();
    // The pack has two entries, so there is no entry 7.
    EXPECT_EQ(Tool(env, "show '" + dir + "/bitmaps.dat' 7", &out), 1) << out;
}

TEST_F(PictureCommandsTest, RenderDrawsEntriesPcxAndBmpIntoPngs) {
    IMAGE8 image = Picture(13, 7);
    BYTES pal = Palette();
    // Puts the undrawn index into the picture, so the keyed and run-length forms have a gap to
    // bring back as 255.
    image.pixels[5] = 255;
    ASSERT_TRUE(WriteBytesFile(dir + "/a.pcx", BuildPcx(image, pal.data())));
    ASSERT_TRUE(WriteBytesFile(dir + "/a.bmp", BuildBmp8(image, pal.data())));
    ASSERT_TRUE(WriteBytesFile(dir + "/bank.dat",
                               BuildPack({BuildImageEntry(image, IMAGE_ENTRY_KEYED),
                                          BuildImageEntry(image, IMAGE_ENTRY_RLE, true, 1, 1)},
                                         PACKOPTIONS{})));
    const std::string cases[] = {"'" + dir + "/a.pcx'", "'" + dir + "/a.bmp'",
                                 "'" + dir + "/bank.dat' 0 --palette '" + dir + "/a.pcx'",
                                 "'" + dir + "/bank.dat' 1"};
    for (const std::string& c : cases) {
        std::string out;
        ASSERT_EQ(Tool("", "render " + c + " '" + dir + "/out.png'", &out), 0) << c << out;
        PNGIMAGE png;
        ASSERT_TRUE(ReadPng(dir + "/out.png", &png));
        EXPECT_EQ(png.width, 13);
        EXPECT_EQ(png.pixels, image.pixels) << c;
        // Entry 1 is rendered without --palette, so the test's colours cannot be expected of it.
        if (c.find("bank.dat' 1") == std::string::npos) {
            // Byte 7 is the green of colour 2: 49 in the palette, 49 * 4 = 196 in the PNG.
            EXPECT_EQ(png.palette[7], (uint8_t)(pal[7] * 4)) << c;
        }
        // Removed so that the next case cannot pass on the picture of this one.
        remove((dir + "/out.png").c_str());
    }
    std::string out;
    EXPECT_EQ(Tool("", "render '" + dir + "/nothing.pcx' '" + dir + "/out.png'", &out), 1);
    EXPECT_EQ(Tool("", "render", &out), 2);
}
// BMPs as converters and paint programs write them render as their codes say, with their
// table; the kinds that are not read, and damaged BMPs and PCXs, are refused with one line, the
// one the printer gives too.
TEST_F(PictureCommandsTest, RenderReadsRunLengthAndTopDownBmps) {
    using namespace outside;
    // Each layout stands with the size and the indices it must render to, top row first, however
    // the file orders its rows.
    const struct {
        const char* name;
        BMPLAYOUT layout;
        int width, height;
        BYTES pixels;
    } cases[] = {
        {"rle.bmp", Rle8Picture(), 7, 4, Rle8PictureRows()},
        {"rle4header.bmp", Rle8Picture(108), 7, 4, Rle8PictureRows()},
        {"short.bmp", ShortRlePicture(), 40, 3, ShortRlePictureRows()},
        {"topdown.bmp", TopDownPicture(), 3, 2, {1, 2, 3, 4, 5, 6}},
        {"padded.bmp", PaddedRle8Picture(), 5, 3, PaddedRle8PictureRows()},
        {"wide.bmp", ConverterRle8(71, 2), 71, 2, ConverterRows(71, 2)},
        {"table.bmp", LongTable(PlainPicture(37, 3)), 37, 3, ConverterRows(37, 3)},
        {"core.bmp", CoreHeader(PlainPicture(53, 5)), 53, 5, ConverterRows(53, 5)},
    };
    for (const auto& c : cases) {
        const std::string file = dir + "/" + c.name, png = dir + "/" + c.name + ".png";
        ASSERT_TRUE(WriteBytesFile(file, BuildBmpFile(c.layout)));
        std::string out;
        ASSERT_EQ(Tool("", "render '" + file + "' '" + png + "'", &out), 0) << c.name << out;
        PNGIMAGE image;
        ASSERT_TRUE(ReadPng(png, &image));
        EXPECT_EQ(image.width, c.width) << c.name;
        EXPECT_EQ(image.height, c.height) << c.name;
        EXPECT_EQ(image.pixels, c.pixels) << c.name;
        // Colour 7 takes bytes 21 to 23, so eight colours must be there before they are read.
        ASSERT_GE(image.palette.size(), 3u * 8);
        EXPECT_EQ(BYTES(image.palette.begin() + 21, image.palette.begin() + 24),
                  (BYTES{21, 248, 7})) // colour 7 of the table
            << c.name;
    }
    BMPLAYOUT fields = {4, 2, 16, 3, 0, 40, BYTES(28, 0)};
    // A jump in run-length data is four bytes: 0, 2, the step across and the step up. This one
    // starts at byte 26, where the refusal points, so byte 29 is its step in rows: from row 2, a
    // step of 4 gives the 6 in the message.
    BMPLAYOUT jump = Rle8Picture();
    jump.data[29] = 4; // the jump of the third row now leaves the picture
    // Rows are padded to four bytes, so 5 pixels take 8 and three rows 24; 20 are left below. The
    // other layout has a width of 0.
    BMPLAYOUT cut = PlainPicture(5, 3), wide = Layout(0, 2, 0, 16);
    cut.data.resize(20);
    BYTES version3 = Pcx8Picture();
    // The second byte of a PCX is its version.
    version3[1] = 3;
    BYTES cutHeader = Pcx8Picture();
    // A PCX header is 128 bytes long, so 60 end inside it.
    cutHeader.resize(60);
    const struct {
        const char* name;
        BYTES file;
        std::string line;
    } refused[] = {
        {"fields.bmp", BuildBmpFile(fields), "BMP: compression 3 is not read"},
        {"jump.bmp", BuildBmpFile(jump),
         "BMP: damaged run-length data at byte 26: a jump to (3, 6) leaves the picture of 7 x 4"},
        {"cut.bmp", BuildBmpFile(cut),
         "BMP entry is damaged: its pixel offset 310 leaves 20 bytes for 24 bytes of rows"},
        {"none.bmp", BuildBmpFile(wide), "BMP entry is damaged: a picture of 0 x 2 pixels"},
        {"v3.pcx", version3, "PCX: version 3 is not read (only 5 and 6)"},
        // Cut in their headers: named by the reader of the kind their first bytes name.
        {"header.pcx", cutHeader, "PCX: 60 bytes hold no header"},
        {"byte.pcx", BYTES{10}, "PCX: 1 bytes hold no header"},
        {"v0.pcx", BYTES{10, 0, 1}, "PCX: 3 bytes hold no header"},
        {"byte.bmp", BYTES{'B'}, "BMP entry is damaged: its 1 bytes hold no info header"},
    };
    // One line each, and nothing on standard output.
    for (const auto& c : refused) {
        const std::string file = dir + "/" + c.name;
        ASSERT_TRUE(WriteBytesFile(file, c.file));
        std::string out;
        EXPECT_EQ(Tool("", "render '" + file + "' '" + dir + "/no.png'", &out), 1) << c.name;
        // Compares the whole output, both streams together, so a second line or a message from
        // elsewhere fails too. The string is new for each case because Tool appends.
        EXPECT_EQ(out, "render: " + c.line + "\n") << c.name;
    }
}

// Every PCX goes to the PCX reader, whose line names the version it does not read.
TEST_F(PictureCommandsTest, RenderNamesAPcxVersionItDoesNotRead) {
    for (uint8_t version : {0, 2, 3, 4}) {
        // A fresh copy each time, so the version byte is the only difference from a PCX that is
        // otherwise whole.
        BYTES file = outside::Pcx8Picture();
        file[1] = version;
        const std::string name = dir + "/v" + std::to_string(version) + ".pcx";
        ASSERT_TRUE(WriteBytesFile(name, file));
        std::string out;
        EXPECT_EQ(Tool("", "render '" + name + "' '" + dir + "/no.png'", &out), 1);
        EXPECT_EQ(out, "render: PCX: version " + std::to_string(version) +
                           " is not read (only 5 and 6)\n");
    }
}

// Goes round in a circle: a PCX is rendered to a PNG, the PNG is turned into each form, and each
// form is rendered to a PNG again. The indices must survive all of it, 255 included.
TEST_F(PictureCommandsTest, IndexedPngSourcesBecomeEveryForm) {
    IMAGE8 image = Picture(9, 5);
    image.pixels[3] = 255;
    BYTES pal = Palette();
    ASSERT_TRUE(WriteBytesFile(dir + "/a.pcx", BuildPcx(image, pal.data())));
    std::string out;
    ASSERT_EQ(Tool("", "render '" + dir + "/a.pcx' '" + dir + "/a.png'", &out), 0) << out;
    for (const char* form : {"plain", "keyed", "rle", "pcx", "bmp"}) {
        std::string file = dir + "/b." + form;
        // Only the run-length form is given --hot, its first number negative; the pixels must come
        // back the same all the same.
        std::string extra = std::string(form) == "rle" ? " --hot -3 4" : "";
        ASSERT_EQ(
            Tool("", std::string("picture ") + form + " '" + dir + "/a.png' '" + file + "'" + extra,
                 &out),
            0)
            << out;
        // The form is not passed on, so render has to work it out from the file it is given.
        ASSERT_EQ(Tool("", "render '" + file + "' '" + dir + "/b.png'", &out), 0) << out;
        PNGIMAGE png;
        ASSERT_TRUE(ReadPng(dir + "/b.png", &png));
        EXPECT_EQ(png.pixels, image.pixels) << form;
    }
    // A PCX is no source for this command and fails with 1; an unknown form is a wrong command
    // line and gives 2.
    EXPECT_EQ(Tool("", "picture plain '" + dir + "/a.pcx' '" + dir + "/c'", &out), 1);
    EXPECT_EQ(Tool("", "picture fancy '" + dir + "/a.png' '" + dir + "/c'", &out), 2);
}
} // namespace
