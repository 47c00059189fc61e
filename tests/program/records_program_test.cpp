// Whole runs through the records: browsing seven records, printing one through the run's own
// print spooler (or, without one, into the user directory) and deleting records, also where the
// user folder refuses the delete.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "game/result_file.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "tests/program/run_logs.h"
#include "tests/support/png_reader.h"
#include "tests/support/print_spooler.h"
#include "tests/support/program_runner.h"

namespace {
// Title prompt, Board game, then Records (the menu's third item); frames count from the scene.
const char* const kToRecords = "0 await 100\n"
                               "80 press Delete\n"
                               "220 press Delete\n"
                               "0 await 110\n"
                               "100 press Down\n"
                               "110 press Down\n"
                               "120 press Delete\n"
                               "0 await 320\n";

// Seven records, one of each character, seat k % 4, written by the game's own writer.
std::vector<RESULTRECORD> WriteRecords(const std::string& home, int count) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatSetDirs(nullptr, home.c_str());
    std::vector<RESULTRECORD> made;
    for (int k = 0; k < count; ++k) {
        PLAYERRESULT result = {(uint32_t)k % CHARACTER_COUNT,
                               (uint32_t)k % SEAT_COUNT,
                               43210.9f + 1000.0f * (float)k,
                               {(uint32_t)k, 7, 12, 0, 1}};
        std::string name = "Winner" + std::to_string(k);
        made.push_back(MakeResultRecord(result, 60u + (uint32_t)k, (const uint8_t*)name.data(),
                                        (uint32_t)name.size()));
        EXPECT_TRUE(AppendResultRecord(made.back()));
    }
    return made;
}

struct RGBPAGE {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    bool White(int x, int y) const {
        const uint8_t* p = &rgb[((size_t)y * (size_t)width + (size_t)x) * 3];
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    }
};

// The page at 36 dots per inch (half a pixel a point), read from pdftoppm's PPM.
RGBPAGE RenderPage(const std::string& pdf) {
    std::string ppm = CommandOutput("pdftoppm -r 36 -singlefile '" + pdf + "'");
    RGBPAGE page;
    int maxValue = 0, used = 0;
    if (sscanf(ppm.c_str(), "P6 %d %d %d%n", &page.width, &page.height, &maxValue, &used) != 3)
        return page;
    page.rgb.assign(ppm.begin() + used + 1, ppm.end());
    if (page.rgb.size() < (size_t)page.width * (size_t)page.height * 3)
        page.width = page.height = 0;
    return page;
}

void ExpectRecordsInOrder(const std::vector<RESULTRECORD>& expected) {
    std::vector<RESULTRECORD> read = ReadResultFile();
    ASSERT_EQ(read.size(), expected.size());
    for (size_t i = 0; i < read.size(); ++i) {
        uint8_t a[RESULT_RECORD_SIZE], b[RESULT_RECORD_SIZE];
        EncodeResultRecord(read[i], a);
        EncodeResultRecord(expected[i], b);
        EXPECT_EQ(std::string((char*)a, sizeof a), std::string((char*)b, sizeof b)) << i;
    }
}
} // namespace

TEST(RecordsProgram, BrowsePrintThroughTheSpoolerAndDelete) {
    TESTSPOOLER spooler;
    if (!FindTestSpooler(&spooler))
        GTEST_SKIP() << "no print spooler of the run's own (scripts/test starts one)";
    const SPOOLERLOCK held(spooler);
    const char* out = spooler.page.c_str();
    const std::string home = MakeTestDir("home");
    std::vector<RESULTRECORD> made = WriteRecords(home, 7);
    ProgramRunner run(home);
    run.SetEnv("CUPS_SERVER", spooler.server);
    run.SetEnv("PELMUTTO_MAX_FRAMES", "3000");
    run.SetScript(std::string(kToRecords) + "20 capture " + home +
                  "/first.png\n"
                  "30 press Down\n40 press Down\n50 press Down\n60 press Down\n70 press Down\n"
                  "80 press Down\n"
                  "100 capture " +
                  home +
                  "/last.png\n"
                  "110 press Up\n120 press Up\n130 press Up\n140 press Up\n150 press Up\n"
                  "160 press Up\n"
                  "180 press Delete\n" // open the first record
                  "230 press Delete\n" // print: the printer rises, then the offer
                  "300 press Delete\n" // yes, print it
                  "320 press Delete\n" // yes, enough copies
                  "380 press Right\n"
                  "390 press Delete\n"   // delete at once
                  "450 press PageDown\n" // back to the menu
                  "0 await 110\n"
                  "60 quit\n");
    PROGRAMRUN r = run.Run();
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    const RESULTRECORD printed = made[0];
    made.erase(made.begin());
    ExpectRecordsInOrder(made);

    // The seventh record (seat 2) alone in the top row: it has the colour of the third row of
    // the first look, and the row below it is empty.
    PNGIMAGE first, last;
    ASSERT_TRUE(ReadPng8(home + "/first.png", &first));
    ASSERT_TRUE(ReadPng8(home + "/last.png", &last));
    auto at = [](const PNGIMAGE& p, int x, int y) { return p.pixels[(size_t)y * 640 + (size_t)x]; };
    EXPECT_EQ(at(last, 256, 190), at(first, 256, 330));
    EXPECT_NE(at(last, 256, 260), at(first, 256, 260));
    EXPECT_NE(at(last, 256, 260), at(first, 256, 190));

    ASSERT_TRUE(WaitForPdf(out)) << r.stderrText;
    const std::string info = CommandOutput(std::string("pdfinfo '") + out + "'");
    int pages = 0;
    EXPECT_EQ(sscanf(info.c_str() + info.find("Pages:"), "Pages: %d", &pages), 1) << info;
    EXPECT_EQ(pages, 1);
    EXPECT_NE(info.find("pts (A4)"), std::string::npos) << info; // the destination's media
    const std::string text = CommandOutput(std::string("pdftotext '") + out + "' -");
    char code[16];
    FormatResultCode(printed, code, sizeof code);
    for (const char* word : {"Winner0", "00", "07", "12", "60", "43210", "No:", (const char*)code})
        EXPECT_NE(text.find(word), std::string::npos) << word << " in " << text;

    // The background over the printable height (half an inch top and bottom), centred across.
    RGBPAGE page = RenderPage(out);
    ASSERT_NEAR(page.width, 298, 1);
    ASSERT_NEAR(page.height, 421, 1);
    const int y = 200;
    int left = 0, right = page.width - 1;
    while (left < page.width && page.White(left, y))
        ++left;
    while (right > 0 && page.White(right, y))
        --right;
    EXPECT_GT(left, 9); // past the quarter-inch margin
    EXPECT_LE(std::abs(left - (page.width - 1 - right)), 1) << left << " " << right;
    EXPECT_TRUE(page.White(page.width / 2, 14));
    EXPECT_FALSE(page.White(page.width / 2, 22));
    EXPECT_FALSE(page.White(page.width / 2, 399));
    EXPECT_TRUE(page.White(page.width / 2, 408));
}

TEST(RecordsProgram, WithoutASpoolerThePrintIsKeptInTheUserDirectory) {
    const std::string home = MakeTestDir("home");
    const std::vector<RESULTRECORD> made = WriteRecords(home, 2);
    ProgramRunner run(home); // its CUPS_SERVER names no server
    // No "enough copies?" follows a kept page: the view is back for button 2 at once.
    run.SetScript(std::string(kToRecords) + "30 press Delete\n"    // open the first record
                                            "80 press Delete\n"    // print
                                            "150 press Delete\n"   // yes
                                            "230 press PageDown\n" // close the view
                                            "260 press PageDown\n" // back to the menu
                                            "0 await 110\n"
                                            "60 quit\n");
    PROGRAMRUN r = run.Run();
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    char code[16];
    FormatResultCode(made[0], code, sizeof code);
    const std::string kept = home + "/result-" + code + ".pdf";
    EXPECT_EQ(ReadFile(kept).rfind("%PDF-", 0), 0u) << r.stderrText;
    EXPECT_NE(r.stderrText.find("[message box] Print: The result was not printed. It is kept as\n" +
                                kept),
              std::string::npos)
        << r.stderrText;
    EXPECT_TRUE(ReadFile(home + "/result-" + code + "-2.pdf").empty()) << "printed once";
    ExpectRecordsInOrder(made);
}

TEST(RecordsProgram, DeletingTheOnlyRecordGoesToTheTitle) {
    const std::string home = MakeTestDir("home");
    WriteRecords(home, 1);
    ProgramRunner run(home);
    run.SetScript(std::string(kToRecords) + "30 press Delete\n" // open it
                                            "80 press Right\n"
                                            "90 press Delete\n" // delete
                                            "0 await 100\n"
                                            "60 quit\n");
    PROGRAMRUN r = run.Run();
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_FALSE(PlatFileExists("result.dat"));
}

// The user folder refuses the rewrite: as root a folder's permissions stop no write, so a folder
// stands where the rewrite's temporary file goes. The record stays in the file and in the list,
// a box tells the player why, and standard error names the file the player knows.
TEST(RecordsProgram, ADeleteTheFolderRefusesKeepsTheRecordAndSaysWhy) {
    const std::string home = MakeTestDir("home");
    const std::vector<RESULTRECORD> made = WriteRecords(home, 2);
    ASSERT_EQ(mkdir((home + "/result.dat.tmp").c_str(), 0755), 0);
    ProgramRunner run(home);
    run.SetScript(std::string(kToRecords) + "20 capture " + home + "/before.png\n" +
                  "30 press Delete\n" // open the first record
                  "80 press Right\n"
                  "90 press Delete\n" // delete: refused
                  "200 capture " +
                  home + "/after.png\n" + "210 press PageDown\n" + // back to the menu
                  "0 await 110\n"
                  "60 quit\n");
    PROGRAMRUN r = run.Run();
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    ExpectRecordsInOrder(made);
    const std::string why = "result.dat cannot be written (" + std::string(strerror(EISDIR)) + ")";
    EXPECT_NE(r.stderrText.find("[message box] Records: The record was not deleted: " + why + "\n"),
              std::string::npos)
        << r.stderrText;
    EXPECT_NE(r.stderrText.find("result.dat: cannot be written (" + std::string(strerror(EISDIR)) +
                                "); the old file is kept\n"),
              std::string::npos)
        << r.stderrText;
    EXPECT_EQ(r.stderrText.find("result.dat.tmp"), std::string::npos) << r.stderrText;
    // Both rows are back as they were, inside the cursor's flashing outline.
    PNGIMAGE before, after;
    ASSERT_TRUE(ReadPng8(home + "/before.png", &before));
    ASSERT_TRUE(ReadPng8(home + "/after.png", &after));
    EXPECT_EQ(Differ(before, after, 64, 162, 580, 218), 0) << "the first row";
    EXPECT_EQ(Differ(before, after, 64, 232, 580, 288), 0) << "the second row";
    const uint8_t ground = after.pixels[(size_t)260 * 640 + 200];
    EXPECT_LT(ColourCount(after, ground, 64, 232, 580, 288), (580 - 64) * (288 - 232))
        << "the second row holds its record, not only its ground";
}
