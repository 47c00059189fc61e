// The board commands of the data builder on a small map: the viewer scrolled by a script
// captures what `board --origin --frames` draws, the whole board is pasted from its views, and a
// map that cannot be read ends the command with code 1 and says why.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/game_counts.h"
#include "engine/wave_image.h"
#include "platform/audio_headless.h"
#include "tests/support/builder_tool.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"
#include "tools/check_readers.h"
#include "tools/map_fixture.h"
#include "tools/pack_writer.h"
#include "tools/picture_decode.h"
#include "tools/sample_sounds.h"

namespace {
class BoardCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTestDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        MAPWGRID grid = PlainGrid(30, 30);
        for (uint32_t y = 0; y < 30; ++y)
            for (uint32_t x = 0; x < 30; ++x)
                grid.At(x, y, 0).tile = (uint16_t)((x + 2 * y) % FIX_TILES);
        grid.At(12, 6, 0) = {0, 3, 7, 1, 0, 0}; // a building
        grid.At(11, 4, 0) = {0, 3, 6, 2, 0, 0}; // an animation of four frames
        grid.originX = 5;
        grid.originY = 3;
        // A play area as wide as the game's: the view moves across it.
        MAPWHEADER header = PlainHeader(30, 30);
        header.regions[0] = {0, 0, 0, 29, 0, 0};
        ASSERT_TRUE(WriteBytesFile(dir_ + "/map0003.dat", BuildMapPack(grid, {}, header, {})));
        ASSERT_TRUE(WriteBytesFile(dir_ + "/mapElem0000.dat", BuildMapElements(FixtureElements())));
    }
    BUILDERRUN Run(const std::string& args, const std::string& env = "") {
        return RunBuilderTool(dir_ + "/home", args, "PELMUTTO_DATA='" + dir_ + "' " + env);
    }
    // The viewer headless on the sample set's town, seeded, with the script RUN.txt and the
    // audio log RUN.log.
    BUILDERRUN ViewSampleTown(const std::string& args, const std::string& run, int seed) {
        return RunBuilderTool(
            dir_ + "/home", "board-view 0 " + args,
            "PELMUTTO_DATA='" + std::string(PELMUTTO_BUILD_DIR) +
                "/data' PELMUTTO_VIDEO=headless PELMUTTO_SEED=" + std::to_string(seed) +
                " PELMUTTO_SCRIPT='" + run + ".txt' PELMUTTO_AUDIO_LOG='" + run + ".log'");
    }
    std::string dir_;
};

TEST_F(BoardCommandsTest, TheViewerScrolledByAScriptShowsWhatBoardDraws) {
    WriteTextFile(dir_ + "/view.txt",
                  "2 press Right\n6 press Up\n10 capture " + dir_ + "/viewer.png\n12 quit\n");
    BUILDERRUN view =
        Run("board-view 3", "PELMUTTO_VIDEO=headless PELMUTTO_SCRIPT='" + dir_ + "/view.txt'");
    ASSERT_EQ(view.code, 0) << view.out;
    // Right, then Up: from (5, 3) to (6, 2) and (5, 1); frame 10 follows eleven board steps.
    BUILDERRUN board =
        Run("board '" + dir_ + "/map0003.dat' '" + dir_ + "/board.png' --origin 5 1 --frames 11");
    ASSERT_EQ(board.code, 0) << board.out;
    PNGIMAGE drawn, seen;
    ASSERT_TRUE(ReadPng8(dir_ + "/board.png", &drawn));
    ASSERT_TRUE(ReadPng8(dir_ + "/viewer.png", &seen));
    EXPECT_EQ(drawn.width, 640);
    EXPECT_TRUE(drawn.pixels == seen.pixels);
    EXPECT_EQ(drawn.palette, seen.palette);
    std::set<int> colours(drawn.pixels.begin(), drawn.pixels.end());
    EXPECT_TRUE(colours.count(153) && colours.count(203)) << "the building and the animation";
}

TEST_F(BoardCommandsTest, TheWholeBoardIsPastedFromItsViews) {
    ASSERT_EQ(Run("board 3 '" + dir_ + "/whole.png' --whole").code, 0);
    PNGIMAGE whole;
    ASSERT_TRUE(ReadPng8(dir_ + "/whole.png", &whole));
    EXPECT_EQ(whole.width % 640, 0);
    EXPECT_EQ(whole.height % 480, 0);
    EXPECT_GT(whole.width, 640);
    std::set<int> colours(whole.pixels.begin(), whole.pixels.end());
    for (int tile = 0; tile < FIX_TILES; ++tile)
        EXPECT_TRUE(colours.count(10 + tile)) << tile;
}

TEST_F(BoardCommandsTest, TheOverviewIsFourPixelsASquare) {
    ASSERT_EQ(Run("board 3 '" + dir_ + "/overview.png' --overview").code, 0);
    PNGIMAGE overview;
    ASSERT_TRUE(ReadPng8(dir_ + "/overview.png", &overview));
    EXPECT_EQ(overview.width, 120);
    EXPECT_EQ(overview.height, 120);
    // Squares inside the play area's diamond are dots; (10, 20) lies beyond it and stays clear.
    EXPECT_EQ(overview.pixels[1 * 120 + 4 * 10 + 1], 2);
    EXPECT_EQ(overview.pixels[(4 * 20 + 1) * 120 + 4 * 10 + 1], 255);
}

// A seeded headless walk on the sample town: the figure, its followers, the ambient figures and
// the chooser all draw from the one seeded generator, so two runs capture and sound the same.
TEST_F(BoardCommandsTest, ASeededWalkOnTheSampleTownRepeatsExactly) {
    std::string runs[2];
    for (int i = 0; i < 2; ++i) {
        std::string run = dir_ + "/walk" + std::to_string(i);
        WriteTextFile(run + ".txt", "60 capture " + run + "-a.png\n75 press Tab\n90 press Right\n" +
                                        "100 capture " + run + "-b.png\n120 quit\n");
        BUILDERRUN walk = ViewSampleTown("--walk 3 --followers 2", run, 7);
        ASSERT_EQ(walk.code, 0) << walk.out;
        PNGIMAGE a, b;
        ASSERT_TRUE(ReadPng8(run + "-a.png", &a));
        ASSERT_TRUE(ReadPng8(run + "-b.png", &b));
        EXPECT_FALSE(a.pixels == b.pixels) << "the figure walked and the chooser opened";
        std::ifstream log(run + ".log");
        runs[i] = std::string(a.pixels.begin(), a.pixels.end()) +
                  std::string(b.pixels.begin(), b.pixels.end()) +
                  std::string(std::istreambuf_iterator<char>(log), {});
    }
    EXPECT_TRUE(runs[0] == runs[1]);
}

// A picture of a sample pack, decoded as the program reads it.
IMAGE8 SamplePicture(const std::string& pack, uint32_t id) {
    std::vector<uint8_t> file, bytes;
    PACKVIEW view;
    DECODEDPICTURE picture;
    std::string error;
    if (!ReadBytesFile(std::string(PELMUTTO_BUILD_DIR) + "/data/" + pack, &file) ||
        !ReadPack(file.data(), (uint32_t)file.size(), &view) || id >= view.members.size() ||
        !DecodeMember(view.members[id], view.compressed, &bytes) ||
        !DecodePicture(bytes, &picture, &error))
        return IMAGE8{};
    return picture.image;
}

// Four characters seated on the sample town and their status page once it has settled: each
// column shows its seat's portrait of its character, and the cash of the one character who
// starts with 2,000 reads apart from the three who start with 1,000.
TEST_F(BoardCommandsTest, TheSeatsStatusPageShowsEachColumnsPortraitAndCash) {
    std::string run = dir_ + "/seats";
    WriteTextFile(run + ".txt", "10 capture " + run + "-board.png\n20 press S\n90 capture " + run +
                                    "-page.png\n100 quit\n");
    BUILDERRUN seats = ViewSampleTown("--seats 0,3,4,5", run, 5);
    ASSERT_EQ(seats.code, 0) << seats.out;
    PNGIMAGE board, page;
    ASSERT_TRUE(ReadPng8(run + "-board.png", &board));
    ASSERT_TRUE(ReadPng8(run + "-page.png", &page));
    IMAGE8 sheet = SamplePicture("bitmaps.dat", 118);
    ASSERT_GT(sheet.width, 0);
    const int left = (640 - sheet.width) / 2, top = (480 - sheet.height) / 2;
    const int characters[SEAT_COUNT] = {0, 3, 4, 5};
    std::vector<uint8_t> cash[SEAT_COUNT];
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        SCOPED_TRACE(seat);
        IMAGE8 face = SamplePicture("sprite2.dat", 433u + 7u * seat + characters[seat]);
        ASSERT_GT(face.width, 0);
        const int fx = left + seat * 160 + 7, fy = top + 294;
        int differ = 0;
        for (int y = 0; y < face.height; ++y)
            for (int x = 0; x < face.width; ++x) {
                uint8_t want = face.pixels[(size_t)y * face.width + x];
                if (want != 255 && fx + x < 640 && fy + y < 480)
                    differ += page.pixels[(size_t)(fy + y) * 640 + fx + x] != want;
            }
        EXPECT_EQ(differ, 0) << "the column's portrait";
        for (int y = top + 427; y < top + 447 && y < 480; ++y)
            for (int x = left + seat * 160 + 48; x < left + seat * 160 + 150; ++x)
                cash[seat].push_back(page.pixels[(size_t)y * 640 + x]);
    }
    EXPECT_TRUE(cash[0] == cash[1] && cash[1] == cash[3]) << "1000 in each";
    EXPECT_FALSE(cash[2] == cash[0]) << "Tobik's 2000";
}

// Character 3 in seat 0 says its opening line, then picks a seat with seat 2 out of the game: the
// window, the chooser and the board after each are captured, the log names line 1's voice.
TEST_F(BoardCommandsTest, SeatZeroSpeaksAndChoosesAnotherSeat) {
    std::string run = dir_ + "/speak";
    // The window is typed by frame 60; Delete closes it. In the chooser, Right twice passes
    // the greyed seat 2 and Delete picks seat 3.
    const std::string script = "60 capture " + run + "-window.png\n" + "90 press Delete\n" +
                               "110 capture " + run + "-board.png\n" + "115 press P\n" +
                               "140 capture " + run + "-chooser.png\n" + "145 press Right\n" +
                               "150 press Right\n" + "155 press Delete\n" + "200 capture " + run +
                               "-chosen.png\n" + "210 quit\n";
    WriteTextFile(run + ".txt", script);
    BUILDERRUN speak = ViewSampleTown("--seats 3,0,4,5 --speak 1 --out 2", run, 3);
    ASSERT_EQ(speak.code, 0) << speak.out;
    EXPECT_NE(speak.out.find("seat 0 chose seat 3"), std::string::npos) << speak.out;
    PNGIMAGE window, board, chooser, chosen; // the board's ambient figures move between them
    ASSERT_TRUE(ReadPng8(run + "-window.png", &window));
    ASSERT_TRUE(ReadPng8(run + "-board.png", &board));
    ASSERT_TRUE(ReadPng8(run + "-chooser.png", &chooser));
    ASSERT_TRUE(ReadPng8(run + "-chosen.png", &chosen));
    EXPECT_FALSE(window.pixels == board.pixels) << "the window closed";
    EXPECT_FALSE(chooser.pixels == board.pixels);
    std::vector<uint8_t> voice = SampleVoice(3, 0, 0);
    WAVEIMAGE wave{};
    ASSERT_EQ(ParseWaveImage(voice.data(), voice.size(), &wave), WAVE_PARSE_OK);
    char hash[16];
    snprintf(hash, sizeof hash, " %08x", PlatAudioHash(wave.samples, wave.length));
    std::ifstream log(run + ".log");
    bool spoken = false;
    for (std::string line; std::getline(log, line);)
        spoken = spoken || (line.find(" play ") != std::string::npos && line.size() > 9 &&
                            line.substr(line.size() - 9) == hash);
    EXPECT_TRUE(spoken) << "line 1 of character 3";
}

TEST_F(BoardCommandsTest, SeatZeroHoldsToolsAndEventsOfBothGroups) {
    // Each event's badge comes in with its own animation, so the view opens late.
    PNGIMAGE shots[2];
    for (int effects = 0; effects < 2; ++effects) {
        std::string run = dir_ + "/effects" + std::to_string(effects);
        WriteTextFile(run + ".txt", "400 capture " + run + ".png\n405 quit\n");
        BUILDERRUN view =
            ViewSampleTown(std::string("--seats 0,2,4,5") + (effects ? " --effects" : ""), run, 3);
        ASSERT_EQ(view.code, 0) << view.out;
        ASSERT_TRUE(ReadPng8(run + ".png", &shots[effects]));
    }
    // The two columns' top rows and the fan beside the portrait differ from the plain view.
    auto differs = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (shots[0].pixels[(size_t)y * shots[0].width + x] !=
                    shots[1].pixels[(size_t)y * shots[1].width + x])
                    return true;
        return false;
    };
    EXPECT_TRUE(differs(5, 16, 60, 60)) << "the good events' column";
    EXPECT_TRUE(differs(587, 16, 640, 60)) << "the bad events' column";
    EXPECT_TRUE(differs(470, 290, 560, 420)) << "the fan of tools";
}

TEST_F(BoardCommandsTest, AMapThatCannotBeReadEndsWithCodeOne) {
    BUILDERRUN missing = Run("board 7 '" + dir_ + "/none.png'");
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.out.find("map0007.dat"), std::string::npos) << missing.out;
    ASSERT_TRUE(WriteBytesFile(dir_ + "/map0004.dat", std::vector<uint8_t>{1, 2, 3}));
    BUILDERRUN broken = Run("board-view 4", "PELMUTTO_VIDEO=headless");
    EXPECT_EQ(broken.code, 1) << broken.out;
    EXPECT_EQ(Run("board").code, 2);
}
} // namespace
