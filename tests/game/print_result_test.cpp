// The printed result on recording printers of several resolutions and page widths, the values
// it prints, its stamp, the PDF it draws, and a page kept in the user directory.
#include "game/print_result.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "game/print_bitmap.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "tests/support/program_runner.h"

namespace {
// Prints result records on recording, PDF-in-memory and PDF-file printers of the headless
// platform, then inspects what arrived. Expected pictures are loaded from the same bitmap pack
// that the printing code uses and compared by hash, while positions and texts are worked out again
// from the record and the printer's size. The pack, the printer list and g_PrinterDC are global,
// so the fixture sets up the platform and pack for each test and takes them down again. A test
// that prints several times on a recorder resets the printers first, so that page 0 is the latest
// one.
class PrintResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        home = MakeTestDir("home");
        PlatSetDirs(PELMUTTO_BUILD_DIR "/data", home.c_str());
        PlatResetPrinters();
        g_BitmapsPack = new RESPACK();
        // The directories are set before the pack is opened by its bare name. A failure here skips
        // the test body, but TearDown still runs.
        ASSERT_NE(g_BitmapsPack->Open("bitmaps.dat", 1 << 21, 0), 0) << "the sample set is missing";
    }
    void TearDown() override {
        delete g_BitmapsPack;
        // The pointer is global, so it is cleared to keep the next test from reaching the deleted
        // pack.
        g_BitmapsPack = nullptr;
        PlatResetPrinters();
        PlatShutdown();
    }
    std::string home;
};

// The name must fit r.name, since its length is not checked; the longest one used here has 40
// characters. The check byte is given as 12, not computed, so that the printed code is a fixed
// 05070912.
RESULTRECORD Record(uint32_t character, uint32_t seat, float assets, uint32_t days,
                    const std::string& name) {
    RESULTRECORD r{};
    r.result = {character, seat, assets, {0, 7, 12, 1, 3}};
    r.days = days;
    r.nameLength = (uint32_t)name.size();
    memcpy(r.name, name.data(), name.size());
    const uint8_t code[4] = {5, 7, 9, 12};
    memcpy(r.random, code, 3);
    r.check = code[3];
    return r;
}

// 32-bit FNV-1a over the row bytes alone; size and palette do not enter. It must stay the same
// calculation as the recorder's pixelHash, or each picture comparison fails.
uint32_t Hash(const PRINTBITMAP& b) {
    uint32_t hash = 2166136261u;
    for (uint8_t v : b.rows)
        hash = (hash ^ v) * 16777619u;
    return hash;
}

PRINTBITMAP Entry(int index) {
    PRINTBITMAP b{};
    // An ASSERT cannot be used in a function that returns a value, so a failed load is reported
    // and the picture is returned as it stands.
    EXPECT_TRUE(LoadPrintBitmap(g_BitmapsPack, index, "test", &b)) << index;
    return b;
}
} // namespace

TEST_F(PrintResultTest, ThePageScalesToEachPrinter) {
    struct CASE {
        int32_t horz, vert, dpi;
        int sans, serif;
    };
    // The font heights fit 80 k and 60 k with k = dpi / 150 - 1: 600 dpi gives k = 3, so 240 and
    // 180.
    const CASE cases[] = {
        {1200, 1650, 150, 0, 0},   // k = 0: the printer's own size
        {2400, 3300, 300, 80, 60}, // wider than the page: margins on both sides
        {2000, 3300, 300, 80, 60}, // narrower: x0 below 0 crops both sides
        {4800, 6600, 600, 240, 180},
    };
    const RESULTRECORD r = Record(3, 2, 54321.7f, 100, "Anna");
    // Pages lie four to a character, one for each seat: character 3, seat 2 is the entry 14 after
    // the first.
    const PRINTBITMAP page = Entry(PRINT_PAGE_FIRST + 4 * 3 + 2);
    // 54321.7 over 100 days is about 543 a day, which is rank 2.
    const PRINTBITMAP stamp = Entry(PRINT_STAMP_BASE + 2);
    for (const CASE& c : cases) {
        PlatResetPrinters();
        PLATPRINTER printer = {"Recorder", c.horz, c.vert, c.dpi, c.dpi, PLATPRINTER_RECORDING,
                               0,          0,      0,      0};
        EXPECT_EQ(PrintResultOn(&printer, r, nullptr), PLATPRINT_DONE);
        ASSERT_EQ(PlatPrintedPages().size(), 1u);
        const PLATPRINTEDPAGE& p = PlatPrintedPages()[0];
        // The height alone sets the scale, so the page always fills the paper from top to bottom
        // and only its sides gain margins or are cropped.
        const double s = (double)c.vert / page.height;
        const int w = (int)(page.width * s), x0 = (c.horz - w) / 2;
        // One spare dot would halve to 0 and fail here, so a wider case needs at least two.
        EXPECT_EQ(x0 > 0, c.horz > w);
        ASSERT_EQ(p.pictures.size(), 2u);
        const PLATPRINTEDPICTURE& bg = p.pictures[0];
        EXPECT_EQ(std::vector<int>({bg.x, bg.y, bg.w, bg.h}), std::vector<int>({x0, 0, w, c.vert}));
        EXPECT_EQ(bg.pixelHash, Hash(page));
        const PLATPRINTEDPICTURE& st = p.pictures[1];
        const int at = (int)(102 * s);
        EXPECT_EQ(std::vector<int>({st.x, st.y, st.w, st.h}),
                  std::vector<int>({at + x0, at, (int)(stamp.width * s), (int)(stamp.height * s)}));
        EXPECT_EQ(st.pixelHash, Hash(stamp));
        ASSERT_EQ(p.texts.size(), 10u);
        const int points[10][2] = {{502, 166}, {353, 181}, {353, 272}, {353, 353}, {353, 434},
                                   {353, 515}, {301, 235}, {453, 203}, {790, 80},  {790, 150}};
        for (int i = 0; i < 10; ++i) {
            const PLATPRINTEDTEXT& t = p.texts[(size_t)i];
            // The scaled point is cut to a whole number before x0 is added. With a negative x0 the
            // order matters: 10.5 and -20 give -10 this way, but -9 if the sum is cut.
            EXPECT_EQ(t.x, (int)(points[i][0] * s) + x0) << i;
            EXPECT_EQ(t.y, (int)(points[i][1] * s)) << i;
            EXPECT_EQ(t.escapement, 2700);
            // The first eight texts are the name and the values; the last two, "No:" and the code,
            // use the serif font.
            EXPECT_EQ(t.height, i < 8 ? c.sans : c.serif) << c.dpi;
            EXPECT_EQ(t.family, i < 8 ? "Arial" : "Times New Roman");
        }
    }
}

TEST_F(PrintResultTest, TheTextsAndTheStampFollowTheRecord) {
    struct CASE {
        float assets;
        uint32_t days;
        const char* name;
        const char* assetsText;
        int stamp;
    };
    // Ranks 1, 2 and 5 take stamps 165, 166 and 169, but rank 0 comes after them at 170. Assets
    // are cut towards zero, and an empty name still counts as one of the ten texts.
    const CASE cases[] = {
        {-1234.9f, 10, "Bo", "-1234", 169},
        {90000.0f, 100, "", "90000", 170},
        {50000.0f, 100, "Forty characters of a name filled to end", "50000", 166},
        {65000.0f, 100, "Cy", "65000", 165},
    };
    PLATPRINTER printer = {"Recorder", 600, 825, 75, 75, PLATPRINTER_RECORDING, 0, 0, 0, 0};
    for (const CASE& c : cases) {
        PlatResetPrinters();
        const RESULTRECORD r = Record(1, 0, c.assets, c.days, c.name);
        EXPECT_EQ(PrintStampEntry(r), c.stamp);
        PrintResultOn(&printer, r, nullptr);
        ASSERT_EQ(PlatPrintedPages().size(), 1u);
        const PLATPRINTEDPAGE& p = PlatPrintedPages()[0];
        ASSERT_EQ(p.texts.size(), 10u);
        std::vector<std::string> texts;
        for (const PLATPRINTEDTEXT& t : p.texts)
            texts.push_back(t.text);
        EXPECT_EQ(texts, (std::vector<std::string>{c.name, "00", "07", "12", "01", "03",
                                                   std::to_string(c.days), c.assetsText,
                                                   "No:", "05070912"}));
        ASSERT_EQ(p.pictures.size(), 2u);
        EXPECT_EQ(p.pictures[1].pixelHash, Hash(Entry(c.stamp)));
    }
}

TEST_F(PrintResultTest, ThePdfHoldsOnePageWithTheLiberationFonts) {
    PLATPRINTER printer = PlatPdfMemoryPrinter(300);
    EXPECT_EQ(PrintResultOn(&printer, Record(0, 1, 4321.0f, 9, "Dora"), nullptr), PLATPRINT_DONE);
    const std::string& pdf = PlatLastPdf();
    // With a start position of 0, rfind matches only at the very beginning.
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    // The searches run over raw bytes, so the page tree and the font names must be stored
    // uncompressed.
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
    EXPECT_NE(pdf.find("LiberationSans"), std::string::npos);
    EXPECT_NE(pdf.find("LiberationSerif"), std::string::npos);
    // 595.27 points is the width of A4, 210 mm; the search leaves further decimals open.
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 595.27"), std::string::npos);
}

TEST_F(PrintResultTest, WithoutAPrinterThePageIsKeptAndNeverOverwritten) {
    g_PrinterDC = -1;
    const RESULTRECORD r = Record(0, 1, 4321.0f, 9, "Dora");
    std::vector<std::string> kept;
    // The same record gives the same file name each time, so the second and third pages must take
    // the suffixes -2 and -3.
    for (int i = 0; i < 3; ++i) {
        std::string path;
        EXPECT_EQ(PrintResultOn(PlatPdfFilePrinter(), r, &path), PLATPRINT_KEPT);
        kept.push_back(path);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{home + "/result-05070912.pdf",
                                              home + "/result-05070912-2.pdf",
                                              home + "/result-05070912-3.pdf"}));
    std::ifstream in(kept[0], std::ios::binary);
    // Preset to zero bytes, so a file shorter than five bytes cannot match.
    std::string head(5, '\0');
    in.read(&head[0], 5);
    EXPECT_EQ(head, "%PDF-");
    // This fourth page is written as well, as -4, but the result is false and a message box tells
    // the player the path.
    EXPECT_FALSE(PrintResult(r)) << "a kept page went to no printer";
    ASSERT_FALSE(PlatHeadlessMessageBoxes().empty());
    EXPECT_NE(PlatHeadlessMessageBoxes().back().text.find(home + "/result-05070912-4.pdf"),
              std::string::npos);
}

// Character 6 has no page of its own (its entries would be rank stamps): nothing is printed or
// kept, and a line says why.
TEST_F(PrintResultTest, ARecordOfCharacterSixIsNotPrinted) {
    PLATPRINTER printer = {"Recorder", 600, 825, 75, 75, PLATPRINTER_RECORDING, 0, 0, 0, 0};
    testing::internal::CaptureStderr();
    EXPECT_EQ(PrintResultOn(&printer, Record(6, 2, 4321.0f, 9, "Dora"), nullptr), PLATPRINT_FAILED);
    // The first call has a printer; from here the second would take the way that keeps a PDF. Both
    // must refuse the record before a page, a file or a message box comes of it.
    g_PrinterDC = -1;
    PrintResult(Record(6, 0, 4321.0f, 9, "Dora"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(PlatPrintedPages().empty());
    EXPECT_FALSE(PlatFileExists("result-05070912.pdf"));
    EXPECT_TRUE(PlatHeadlessMessageBoxes().empty());
    EXPECT_NE(err.find("character 6"), std::string::npos) << err;
}
