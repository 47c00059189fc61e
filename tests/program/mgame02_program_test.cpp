// The mashing race played whole through `pelmutto-data minigame 2` headless, seeded: seat 0 a
// person who holds Delete and Page Down in turn, a frame each, against three computer runners.
// Captures of the start, the signposts and roadside, the faces of runners left below the view,
// the finish line and the results are kept for a person to look at; a second run repeats the
// captures every 25 frames and the audio log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program/run_logs.h"
#include "tests/support/builder_tool.h"
#include "tests/support/program_runner.h"

namespace mgame02_program {
const int kFootstep = 42;
const int kFirstKey = 100, kLastKey = 1400, kEvery = 25;

struct SHOT {
    int frame;
    const char* name;
};
const SHOT kShots[] = {
    {150, "start"}, {300, "markers"}, {500, "faces"}, {650, "finish"}, {950, "results"},
};

std::string Script(const std::string& dir) {
    std::string s;
    for (int f = kFirstKey; f < kLastKey; ++f) {
        const bool one = f % 2 == 0;
        s += std::to_string(f) + (one ? " down Delete\n" : " up Delete\n");
        s += std::to_string(f) + (one ? " up PageDown\n" : " down PageDown\n");
    }
    for (const SHOT& shot : kShots)
        s += std::to_string(shot.frame) + " capture " + dir + "/" + shot.name + ".png\n";
    for (int f = kEvery; f < kLastKey; f += kEvery)
        s += std::to_string(f) + " capture " + dir + "/every" + std::to_string(f) + ".png\n";
    return s;
}

BUILDERRUN Play(const std::string& dir) {
    WriteTextFile(dir + "/script.txt", Script(dir));
    return RunBuilderTool(dir + "/home", "minigame 2",
                          "PELMUTTO_VIDEO=headless PELMUTTO_AUDIO=headless PELMUTTO_SEED=4 "
                          "PELMUTTO_MAX_FRAMES=5000 PELMUTTO_SCRIPT='" +
                              dir + "/script.txt' PELMUTTO_AUDIO_LOG='" + dir + "/audio.log'");
}

TEST(MGame02Program, APersonMashesUpTheCourseAndTheRunRepeatsFrameForFrame) {
    const std::string first = MakeTestDir("MGame02Program.First");
    const std::string second = MakeTestDir("MGame02Program.Second");
    BUILDERRUN a = Play(first);
    ASSERT_EQ(a.code, 0) << a.out;
    EXPECT_NE(a.out.find("seat 0 prize "), std::string::npos) << a.out;
    const uint32_t step = EffectHash(kFootstep, "MGame02Program.Sounds");
    ASSERT_NE(step, 0u);
    const std::string audio = ReadFile(first + "/audio.log");
    EXPECT_GT(PlaysOf(audio, step), 10) << "the runners' footsteps";

    PNGIMAGE shot[sizeof kShots / sizeof kShots[0]];
    for (size_t i = 0; i < sizeof kShots / sizeof kShots[0]; ++i)
        ASSERT_TRUE(ReadPng8(first + "/" + kShots[i].name + ".png", &shot[i])) << kShots[i].name;
    const int field = 640 * 336;
    EXPECT_GT(Differ(shot[0], shot[1], 0, 0, 640, 336), field / 4) << "the view has moved on";
    EXPECT_GT(Differ(shot[1], shot[2], 0, 0, 640, 336), field / 4);
    EXPECT_GT(Differ(shot[2], shot[3], 0, 0, 640, 336), field / 4) << "the finish in view";
    EXPECT_GT(Differ(shot[3], shot[4], 0, 0, 640, 336), field / 2) << "the results";

    BUILDERRUN b = Play(second);
    ASSERT_EQ(b.code, 0) << b.out;
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(audio, ReadFile(second + "/audio.log")) << "the same sounds at the same times";
    std::string differing;
    EXPECT_GT(CompareCaptures(first, second, kEvery, kLastKey, &differing), 30);
    EXPECT_EQ(differing, "");
}
} // namespace mgame02_program
