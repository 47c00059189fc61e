// The symbol duel as a whole program, headless and seeded, through `pelmutto-data minigame 5`:
// seat 0 a person's, who confirms, steps its choice with Page Down and throws with Delete by a
// fixed script, and closes the results; the three computer seats play by themselves. A tick, a
// cross and the results are captured for a person to look at, and a second run repeats the
// captures of every 25th frame and the audio log.
#include <gtest/gtest.h>

#include <string>

#include "tests/program/run_logs.h"
#include "tests/support/builder_tool.h"
#include "tests/support/program_runner.h"
#include "tools/sample_palette.h"

namespace mgame05_program {
enum : int {
    LAST_FRAME = 1900, // the run has ended by then
    TICK_FRAME = 320,  // seat 0's first throw has won
    CROSS_FRAME = 360, // its second has lost
    RESULTS_FRAME = 1745,
    LAMP_X = 82, // seat 0's lamp
    LAMP_Y = 12,
    LAMP_SIZE = 36,
};

struct SHOT {
    int frame;
    const char* name;
};
const SHOT kShots[] = {{TICK_FRAME, "tick"}, {CROSS_FRAME, "cross"}, {RESULTS_FRAME, "results"}};

std::string Script(const std::string& dir) {
    std::string s = "0 await 100\n100 down Delete\n140 up Delete\n";
    for (int k = 0; k < 40; ++k) {
        const int f = 300 + 34 * k;
        if (k % 3 != 1) s += std::to_string(f - 12) + " press PageDown\n";
        s += std::to_string(f) + " press Delete\n";
    }
    for (int f = 1750; f < LAST_FRAME; f += 40)
        s += std::to_string(f) + " press Delete\n"; // the results wait for the person
    for (int f = 0; f < LAST_FRAME; f += 25)
        s += std::to_string(f) + " capture " + dir + "/f" + std::to_string(f) + ".png\n";
    for (const SHOT& shot : kShots)
        s += std::to_string(shot.frame) + " capture " + dir + "/" + shot.name + ".png\n";
    return s;
}

BUILDERRUN Play(const std::string& dir) {
    WriteTextFile(dir + "/run.txt", Script(dir));
    return RunBuilderTool(dir, "minigame 5",
                          "PELMUTTO_VIDEO=headless PELMUTTO_AUDIO=headless PELMUTTO_SEED=7 "
                          "PELMUTTO_MAX_FRAMES=5000 PELMUTTO_SCRIPT='" +
                              dir + "/run.txt' PELMUTTO_AUDIO_LOG='" + dir + "/audio.log'");
}

// Pixels of seat 0's lamp in the colour.
int LampPixels(const PNGIMAGE& shot, uint8_t colour) {
    int n = 0;
    for (int y = LAMP_Y; y < LAMP_Y + LAMP_SIZE; ++y)
        for (int x = LAMP_X; x < LAMP_X + 92; ++x)
            n += shot.pixels[(size_t)y * shot.width + x] == colour;
    return n;
}

TEST(Mgame05Program, APersonThrowsSeesTickAndCrossAndTwoRunsRepeat) {
    const std::string first = MakeTestDir("Mgame05Program.First");
    const std::string second = MakeTestDir("Mgame05Program.Second");
    BUILDERRUN a = Play(first);
    ASSERT_EQ(a.code, 0) << a.out;
    EXPECT_NE(a.out.find("seat 0 prize "), std::string::npos) << a.out;
    EXPECT_EQ(a.out.find("seat 0 prize 0 "), std::string::npos) << "the person scored\n" << a.out;
    BUILDERRUN b = Play(second);
    ASSERT_EQ(b.code, 0) << b.out;
    EXPECT_EQ(a.out, b.out);

    PNGIMAGE tick, cross, results;
    ASSERT_TRUE(ReadPng8(first + "/tick.png", &tick));
    ASSERT_TRUE(ReadPng8(first + "/cross.png", &cross));
    ASSERT_TRUE(ReadPng8(first + "/results.png", &results));
    const uint8_t green = SampleColour(40, 210, 60), red = SampleColour(230, 40, 40);
    EXPECT_GT(LampPixels(tick, green), 200);
    EXPECT_EQ(LampPixels(tick, red), 0);
    EXPECT_GT(LampPixels(cross, red), 200);
    EXPECT_EQ(LampPixels(cross, green), 0);
    EXPECT_GT(Differ(tick, results, 0, 0, 640, 336), 640 * 336 / 4)
        << "the results cover the field";

    for (int f = 0; f < LAST_FRAME; f += 25) {
        const std::string name = "/f" + std::to_string(f) + ".png";
        PNGIMAGE one, two;
        const bool read = ReadPng8(first + name, &one);
        ASSERT_EQ(read, ReadPng8(second + name, &two)) << name;
        if (!read) continue;
        ASSERT_EQ(one.pixels, two.pixels) << name;
    }
    const std::string audio = ReadFile(first + "/audio.log");
    EXPECT_FALSE(audio.empty());
    EXPECT_EQ(audio, ReadFile(second + "/audio.log"));
}
} // namespace mgame05_program
