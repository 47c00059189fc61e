// A whole run from the title into a new board game: board game, New game, one seat joins and
// confirms, the computer fills the other three, map select, a length of one year, and the first
// frame of the play scene; the captures of player select and map select are kept for a person.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/builder_tool.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"

namespace {
// Key set 1 (seat 2): Q is button 1, D is right. Each await holds the lines after it until its
// scene comes and counts their frames from the scene's first frame.
const char* const kScript = "80 press Q\n"  // the title prompt
                            "220 press Q\n" // Board game
                            "0 await 110\n"
                            "120 press Q\n" // New game
                            "0 await 220\n"
                            "30 press Q\n" // seat 2 joins
                            "40 press D\n" // and moves on to the next character
                            "60 capture %s/player-select.png\n"
                            "70 press Q\n" // confirms
                            "90 capture %s/ready-prompt.png\n"
                            "100 press Q\n" // accepts; the computer takes the other seats
                            "140 capture %s/computer-seats.png\n"
                            "0 await 240\n"
                            "100 capture %s/map-select.png\n"
                            "150 press Q\n" // this map
                            "200 capture %s/game-length.png\n"
                            "230 press Q\n" // one year
                            "0 await 260\n"
                            "2 capture %s/play-scene.png\n"
                            "4 quit\n";

// The pixels of a sprite2 picture (through the builder's renderer, the game's own reader) that
// are not transparent, and how many of them the capture shows at (x, y) unchanged.
struct INPLACE {
    int shown = 0, drawn = 0;
};
INPLACE PictureInPlace(const std::string& home, const PNGIMAGE& capture, int id, int x, int y) {
    std::string out = home + "/sprite2-" + std::to_string(id) + ".png";
    BUILDERRUN run = RunBuilderTool(
        home + "/builder", "render '" + std::string(PELMUTTO_BUILD_DIR) + "/data/sprite2.dat' " +
                               std::to_string(id) + " '" + out + "'");
    INPLACE in;
    PNGIMAGE picture;
    if (run.code != 0 || !ReadPng8(out, &picture)) return in;
    for (int j = 0; j < picture.height; ++j)
        for (int i = 0; i < picture.width; ++i) {
            uint8_t v = picture.pixels[(size_t)j * picture.width + i];
            int cx = x + i, cy = y + j;
            if (v == 255 || cx < 0 || cy < 0 || cx >= capture.width || cy >= capture.height)
                continue;
            ++in.drawn;
            in.shown += capture.pixels[(size_t)cy * capture.width + cx] == v;
        }
    return in;
}

std::string Script(const std::string& dir) {
    std::string script = kScript;
    for (size_t at; (at = script.find("%s")) != std::string::npos;)
        script.replace(at, 2, dir);
    return script;
}

TEST(NewGameProgram, FromTheTitleThroughTheSeatsAndTheMapsIntoTheGame) {
    std::string home =
        MakeTestDir("NewGameProgram.FromTheTitleThroughTheSeatsAndTheMapsIntoTheGame");
    ProgramRunner program(home);
    program.AddArg("-w");
    program.SetEnv("PELMUTTO_SEED", "5");
    program.SetEnv("PELMUTTO_DATE", "2031-03-28");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "3000");
    program.SetScript(Script(home));
    PROGRAMRUN result = program.Run();
    ASSERT_EQ(result.exitCode, 0) << "the play scene was never entered\n" << result.stderrText;

    PNGIMAGE select, prompt, computers, maps, length;
    ASSERT_TRUE(ReadPng8(home + "/player-select.png", &select));
    ASSERT_TRUE(ReadPng8(home + "/ready-prompt.png", &prompt));
    ASSERT_TRUE(ReadPng8(home + "/computer-seats.png", &computers));
    ASSERT_TRUE(ReadPng8(home + "/map-select.png", &maps));
    ASSERT_TRUE(ReadPng8(home + "/game-length.png", &length));
    // Each step changed the screen: the prompt came, the computer seats filled, the maps came,
    // the length panel rose.
    EXPECT_NE(select.pixels, prompt.pixels);
    EXPECT_NE(prompt.pixels, computers.pixels);
    EXPECT_NE(computers.pixels, maps.pixels);
    EXPECT_NE(maps.pixels, length.pixels);

    // The scenes' own pictures stand where they belong: player select's title and the lock of
    // the character still locked, map select's title.
    const struct {
        const PNGIMAGE* capture;
        int id, x, y;
    } kInPlace[] = {{&select, 498, 5, 7}, {&select, 507, 303, 247}, {&maps, 348, 169, 18}};
    for (const auto& c : kInPlace) {
        INPLACE in = PictureInPlace(home, *c.capture, c.id, c.x, c.y);
        EXPECT_GT(in.drawn, 100) << "sprite2 " << c.id;
        EXPECT_EQ(in.shown, in.drawn) << "sprite2 " << c.id;
    }
}
} // namespace
