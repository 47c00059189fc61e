// pelmutto-data minigame 1 headless and seeded: seat 0 a person who confirms and then stays
// still, so that it drops at the leader's first real pose and wins nothing, three computer
// seats; the run exits 0 after the closed results. Captures of the stage, the poses, the drop
// and the results are kept for a person; a second run repeats every capture, taken every 25
// frames, and the audio log.
#include <gtest/gtest.h>

#include <string>

#include "tests/program/run_logs.h"
#include "tests/support/builder_tool.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"
#include "tools/pack_writer.h"

namespace mgame01_command {
enum : int { LAST_FRAME = 2900, EVERY = 25 };

struct SHOT {
    int frame;
    const char* name;
};
const SHOT kShots[] = {{250, "stage"}, {325, "drop"}, {470, "poses"}, {2225, "results"}};

std::string Script(const std::string& dir) {
    std::string s = "100 down Delete\n200 up Delete\n2250 down Delete\n";
    for (int f = EVERY; f <= LAST_FRAME; f += EVERY)
        s += std::to_string(f) + " capture " + dir + "/f" + std::to_string(f) + ".png\n";
    for (const SHOT& shot : kShots)
        s += std::to_string(shot.frame) + " capture " + dir + "/" + shot.name + ".png\n";
    return s;
}

BUILDERRUN Play(const std::string& dir) {
    WriteTextFile(dir + "/run.txt", Script(dir));
    return RunBuilderTool(dir + "/home", "minigame 1 --people 1",
                          "PELMUTTO_VIDEO=headless PELMUTTO_AUDIO=headless PELMUTTO_SEED=7 "
                          "PELMUTTO_MAX_FRAMES=5000 PELMUTTO_SCRIPT='" +
                              dir + "/run.txt' PELMUTTO_AUDIO_LOG='" + dir + "/audio.log'");
}

TEST(MGame01Command, APersonWhoStaysStillDropsAndTheRunRepeats) {
    const std::string a = MakeTestDir("MGame01Command.First");
    const std::string b = MakeTestDir("MGame01Command.Again");
    const BUILDERRUN first = Play(a), again = Play(b);
    ASSERT_EQ(first.code, 0) << first.out;
    ASSERT_EQ(again.code, 0) << again.out;
    EXPECT_NE(first.out.find("seat 0 prize 0 bonus 0\n"), std::string::npos) << first.out;
    EXPECT_EQ(first.out, again.out);
    std::vector<uint8_t> audioA, audioB;
    ASSERT_TRUE(ReadBytesFile(a + "/audio.log", &audioA));
    ASSERT_TRUE(ReadBytesFile(b + "/audio.log", &audioB));
    EXPECT_FALSE(audioA.empty());
    EXPECT_TRUE(audioA == audioB) << "the audio log repeats";
    int compared = 0;
    for (int f = EVERY; f <= LAST_FRAME; f += EVERY) {
        std::vector<uint8_t> pa, pb;
        const std::string name = "/f" + std::to_string(f) + ".png";
        if (!ReadBytesFile(a + name, &pa)) break; // the run has ended
        ASSERT_TRUE(ReadBytesFile(b + name, &pb)) << name;
        EXPECT_TRUE(pa == pb) << "frame " << f;
        ++compared;
    }
    EXPECT_GT(compared, 80);
    PNGIMAGE shot[sizeof kShots / sizeof kShots[0]];
    for (size_t i = 0; i < sizeof kShots / sizeof kShots[0]; ++i)
        ASSERT_TRUE(ReadPng8(a + "/" + kShots[i].name + ".png", &shot[i])) << kShots[i].name;
    EXPECT_GT(Differ(shot[0], shot[1], 30, 170, 130, 336), 500) << "seat 0's figure falls";
    EXPECT_GT(Differ(shot[0], shot[2], 245, 50, 345, 166), 50) << "the leader's arms";
    EXPECT_GT(Differ(shot[0], shot[3], 0, 0, 640, 336), 640 * 336 / 2) << "the results";
}
} // namespace mgame01_command
