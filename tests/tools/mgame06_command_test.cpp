// The symbol ladder played through pelmutto-data minigame headless: seat 0 a person pressing
// Left and Right in turn, the other seats the computer's. Captures of the ladder mid-scroll, a
// lit tile, a stumble and the results are kept for a person to look at; a second run of the same
// seed and script repeats every 25th frame and the audio log exactly.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/builder_tool.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"
#include "tools/iso_canvas.h"
#include "tools/sample_palette.h"

namespace mgame06_command {
// Play runs from about frame 270 to 870; the results wait for the person's button.
enum : int { PLAY_FROM = 300, PLAY_TO = 900, LAST_FRAME = 1250, EVERY = 25 };
// Frames of the named captures: seat 0's first answer scrolls its ladder, a later one lands
// right and lights its tile, the one before it stumbles.
enum : int { SHOT_SCROLL = 303, SHOT_LIT = 470, SHOT_MISS = 313, SHOT_RESULTS = 1000 };
enum : int { SHOTS = 5 };

struct SHOT {
    int frame;
    const char* name;
};
const SHOT kShots[SHOTS] = {{SHOT_SCROLL, "scroll"},
                            {SHOT_LIT, "lit"},
                            {SHOT_MISS, "miss"},
                            {SHOT_RESULTS, "results"},
                            {SHOT_MISS - 1, "miss-hidden"}};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Button 1 confirms the seat, Left and Right in turn through the play, button 1 ends the results.
std::string Script(const std::string& dir) {
    std::string s = "150 down Delete\n200 up Delete\n";
    bool left = true;
    for (int f = PLAY_FROM; f < PLAY_TO; f += 13, left = !left)
        s += std::to_string(f) + (left ? " press Left\n" : " press Right\n");
    s += "1150 down Delete\n1160 up Delete\n";
    for (const SHOT& shot : kShots)
        s += std::to_string(shot.frame) + " capture " + dir + "/" + shot.name + ".png\n";
    for (int f = EVERY; f < LAST_FRAME; f += EVERY)
        s += std::to_string(f) + " capture " + dir + "/every" + std::to_string(f) + ".png\n";
    return s;
}

BUILDERRUN Play(const std::string& dir) {
    WriteTextFile(dir + "/run.txt", Script(dir));
    return RunBuilderTool(dir, "minigame 6 --people 1",
                          "PELMUTTO_VIDEO=headless PELMUTTO_AUDIO=headless PELMUTTO_SEED=6 "
                          "PELMUTTO_MAX_FRAMES=3000 PELMUTTO_SCRIPT='" +
                              dir + "/run.txt' PELMUTTO_AUDIO_LOG='" + dir + "/audio.log'");
}

TEST(MGame06Command, APersonClimbsTheLadderAndASecondRunRepeatsIt) {
    const std::string first = MakeTestDir("MGame06Command.First");
    const std::string second = MakeTestDir("MGame06Command.Second");
    BUILDERRUN a = Play(first);
    ASSERT_EQ(a.code, 0) << a.out;
    BUILDERRUN b = Play(second);
    ASSERT_EQ(b.code, 0) << b.out;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out.find("seat 0 prize "), std::string::npos) << a.out;
    EXPECT_EQ(a.out.find("seat 0 prize 0 "), std::string::npos) << "the person scored\n" << a.out;
    for (int f = EVERY; f < LAST_FRAME; f += EVERY) {
        const std::string name = "/every" + std::to_string(f) + ".png";
        const std::string shot = ReadAll(first + name);
        ASSERT_FALSE(shot.empty()) << name;
        EXPECT_EQ(shot, ReadAll(second + name)) << name;
    }
    const std::string audio = ReadAll(first + "/audio.log");
    EXPECT_FALSE(audio.empty());
    EXPECT_EQ(audio, ReadAll(second + "/audio.log"));
    PNGIMAGE shots[SHOTS], before;
    for (int i = 0; i < SHOTS; ++i)
        ASSERT_TRUE(ReadPng8(first + "/" + kShots[i].name + ".png", &shots[i])) << kShots[i].name;
    ASSERT_TRUE(ReadPng8(first + "/every300.png", &before));
    // Seat 0's lane: scrolled against the frame before its answer, a lit tile of its own.
    EXPECT_GT(Differ(before, shots[0], 18, 0, 176, 336), 5000) << "the ladder scrolls";
    EXPECT_GT(ColourCount(shots[1], Shade(SeatColour(0), 145), 18, 0, 176, 336), 1000)
        << "a lit tile";
    EXPECT_GT(Differ(shots[1], shots[3], 0, 0, 640, 480), 640 * 480 / 4) << "the results";
    // The stumble is drawn on odd frames only: gone in the frame before.
    EXPECT_GT(Differ(shots[2], shots[4], 18, 190, 176, 280), 100) << "the flashing stumble";
}
} // namespace mgame06_command
