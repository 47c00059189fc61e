// The race under the flyer played whole through `pelmutto-data minigame 4` headless, seeded:
// seat 0 a person who presses and lets go of Delete frame by frame and now and then holds
// Page Down to guard, against three computer runners. Captures of the start, the signposts, the
// airship crossing, items falling, the finish line and the results are kept for a person to look
// at; a second run repeats the captures every 25 frames and the audio log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program/run_logs.h"
#include "tests/support/builder_tool.h"
#include "tests/support/program_runner.h"

namespace mgame04_program {
const int kFootstep = 42;
const int kFirstKey = 100, kLastKey = 1400, kEvery = 25;

struct SHOT {
    int frame;
    const char* name;
};
const SHOT kShots[] = {
    {150, "start"}, {300, "markers"}, {450, "flyer"},
    {470, "items"}, {700, "finish"},  {900, "results"},
};

std::string Script(const std::string& dir) {
    std::string s;
    for (int f = kFirstKey; f < kLastKey; ++f) {
        s += std::to_string(f) + (f % 2 == 0 ? " down Delete\n" : " up Delete\n");
        if (f % 60 == 30) s += std::to_string(f) + " down PageDown\n";
        if (f % 60 == 40) s += std::to_string(f) + " up PageDown\n";
    }
    for (const SHOT& shot : kShots)
        s += std::to_string(shot.frame) + " capture " + dir + "/" + shot.name + ".png\n";
    for (int f = kEvery; f < kLastKey; f += kEvery)
        s += std::to_string(f) + " capture " + dir + "/every" + std::to_string(f) + ".png\n";
    return s;
}

BUILDERRUN Play(const std::string& dir) {
    WriteTextFile(dir + "/script.txt", Script(dir));
    return RunBuilderTool(dir + "/home", "minigame 4",
                          "PELMUTTO_VIDEO=headless PELMUTTO_AUDIO=headless PELMUTTO_SEED=4 "
                          "PELMUTTO_MAX_FRAMES=5000 PELMUTTO_SCRIPT='" +
                              dir + "/script.txt' PELMUTTO_AUDIO_LOG='" + dir + "/audio.log'");
}

TEST(MGame04Program, APersonRacesUnderTheFlyerAndTheRunRepeatsFrameForFrame) {
    const std::string first = MakeTestDir("MGame04Program.First");
    const std::string second = MakeTestDir("MGame04Program.Second");
    BUILDERRUN a = Play(first);
    ASSERT_EQ(a.code, 0) << a.out;
    EXPECT_NE(a.out.find("seat 0 prize "), std::string::npos) << a.out;
    const uint32_t step = EffectHash(kFootstep, "MGame04Program.Sounds");
    ASSERT_NE(step, 0u);
    const std::string audio = ReadFile(first + "/audio.log");
    EXPECT_GT(PlaysOf(audio, step), 10) << "the runners' footsteps";

    const size_t shots = sizeof kShots / sizeof kShots[0];
    PNGIMAGE shot[shots];
    for (size_t i = 0; i < shots; ++i)
        ASSERT_TRUE(ReadPng8(first + "/" + kShots[i].name + ".png", &shot[i])) << kShots[i].name;
    const int field = 640 * 336;
    for (size_t i = 0; i + 1 < shots; ++i)
        EXPECT_GT(Differ(shot[i], shot[i + 1], 0, 0, 640, 336), field / 4)
            << kShots[i].name << " to " << kShots[i + 1].name;

    BUILDERRUN b = Play(second);
    ASSERT_EQ(b.code, 0) << b.out;
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(audio, ReadFile(second + "/audio.log")) << "the same sounds at the same times";
    std::string differing;
    EXPECT_GT(CompareCaptures(first, second, kEvery, kLastKey, &differing), 30);
    EXPECT_EQ(differing, "");
}
} // namespace mgame04_program
