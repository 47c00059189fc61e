// pelmutto-data minigame 3, headless and seeded, as from the mini-game scenes: seat 0 a person
// alternating Delete and PageDown in every frame of play climbs to 99 points (10395 after the
// scenes' factor of 15); captures of the field, the ladders and the results are kept for a
// person, and a second run repeats the captures of every 25th frame and the audio log.
#include <gtest/gtest.h>

#include <string>

#include "tests/program/run_logs.h"
#include "tests/support/builder_tool.h"
#include "tests/support/png_reader.h"

namespace mgame03_command {
enum : int {
    ALTERNATE_FROM = 100, // seat 0 confirms with these presses, then plays with them
    ALTERNATE_TO = 680,
    RESULTS_PRESS = 900,
    LAST_FRAME = 950, // the captures end here, the run soon after
    EVERY = 25,
};

const struct {
    int frame;
    const char* name;
} kShots[] = {{200, "field"}, {450, "ladders"}, {650, "top"}, {820, "results"}};

std::string Script(const std::string& dir, bool named) {
    std::string s;
    for (int f = ALTERNATE_FROM; f < ALTERNATE_TO; ++f)
        s += std::to_string(f) + (f % 2 ? " up Delete\n" : " up PageDown\n") + std::to_string(f) +
             (f % 2 ? " down PageDown\n" : " down Delete\n");
    s += std::to_string(ALTERNATE_TO) + " up Delete\n" + std::to_string(ALTERNATE_TO) +
         " up PageDown\n";
    s += std::to_string(RESULTS_PRESS) + " press Delete\n";
    for (int f = EVERY; f < LAST_FRAME; f += EVERY)
        s += std::to_string(f) + " capture " + dir + "/frame" + std::to_string(f) + ".png\n";
    if (named)
        for (const auto& shot : kShots)
            s += std::to_string(shot.frame) + " capture " + dir + "/" + shot.name + ".png\n";
    return s;
}

BUILDERRUN Play(const std::string& dir, bool named) {
    WriteTextFile(dir + "/script.txt", Script(dir, named));
    return RunBuilderTool(dir + "/home", "minigame 3 --scenes --seats 2,5,0,6",
                          "PELMUTTO_VIDEO=headless PELMUTTO_AUDIO=headless PELMUTTO_SEED=7 "
                          "PELMUTTO_MAX_FRAMES=5000 PELMUTTO_SCRIPT='" +
                              dir + "/script.txt' PELMUTTO_AUDIO_LOG='" + dir + "/audio.log'");
}

TEST(Mgame03Command, AlternatingEveryFrameClimbsTo99AndARunRepeats) {
    const std::string first = MakeTestDir("Mgame03Command.First");
    const std::string second = MakeTestDir("Mgame03Command.Second");
    BUILDERRUN run = Play(first, true);
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("seat 0 prize 10395 bonus 0\n"), std::string::npos) << run.out;
    for (const auto& shot : kShots) {
        PNGIMAGE image;
        EXPECT_TRUE(ReadPng8(first + "/" + shot.name + ".png", &image)) << shot.name;
    }
    BUILDERRUN again = Play(second, false);
    ASSERT_EQ(again.code, 0) << again.out;
    EXPECT_EQ(again.out, run.out);
    for (int f = EVERY; f < LAST_FRAME; f += EVERY) {
        const std::string name = "/frame" + std::to_string(f) + ".png";
        const std::string a = ReadFile(first + name);
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_EQ(a, ReadFile(second + name)) << name;
    }
    const std::string log = ReadFile(first + "/audio.log");
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(log, ReadFile(second + "/audio.log"));
}
} // namespace mgame03_command
