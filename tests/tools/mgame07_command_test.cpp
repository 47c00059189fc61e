// The high bounce played through pelmutto-data minigame headless: seat 0 a person pressing the
// springboard button late in its landings and the action button now and then, the other seats
// the computer's. Captures of the jumpers low, high above a scrolled lane, grabbing, and the
// results are kept for a person to look at; a second run of the same seed and script repeats
// every 25th frame and the audio log exactly.
#include <gtest/gtest.h>

#include <string>

#include "tests/program/run_logs.h"
#include "tests/support/builder_tool.h"
#include "tools/sample_mgame07.h"

namespace mgame07_command {
// Play runs from about frame 270 to 1620; the results wait for the person's button.
enum : int { PLAY_FROM = 280, PLAY_TO = 1600, LAST_FRAME = 2000, EVERY = 25 };
enum : int { SHOT_LOW = 300, SHOT_HIGH = 1210, SHOT_RESULTS = 1750 };
enum : int { SHOTS = 3 };

struct SHOT {
    int frame;
    const char* name;
};
const SHOT kShots[SHOTS] = {{SHOT_LOW, "low"}, {SHOT_HIGH, "high"}, {SHOT_RESULTS, "results"}};

// Button 1 confirms the seat; through the play button 1 every 17 frames (some land late in a
// landing) and button 2 every 40; button 1 ends the results.
std::string Script(const std::string& dir) {
    std::string s = "150 down Delete\n200 up Delete\n";
    for (int f = PLAY_FROM; f < PLAY_TO; f += 17)
        s += std::to_string(f) + " press Delete\n";
    for (int f = PLAY_FROM + 5; f < PLAY_TO; f += 40)
        s += std::to_string(f) + " press PageDown\n";
    s += "1900 down Delete\n1910 up Delete\n";
    for (const SHOT& shot : kShots)
        s += std::to_string(shot.frame) + " capture " + dir + "/" + shot.name + ".png\n";
    for (int f = EVERY; f < LAST_FRAME; f += EVERY)
        s += std::to_string(f) + " capture " + dir + "/every" + std::to_string(f) + ".png\n";
    return s;
}

BUILDERRUN Play(const std::string& dir) {
    WriteTextFile(dir + "/run.txt", Script(dir));
    return RunBuilderTool(dir, "minigame 7 --people 1",
                          "PELMUTTO_VIDEO=headless PELMUTTO_AUDIO=headless PELMUTTO_SEED=7 "
                          "PELMUTTO_MAX_FRAMES=4000 PELMUTTO_SCRIPT='" +
                              dir + "/run.txt' PELMUTTO_AUDIO_LOG='" + dir + "/audio.log'");
}

TEST(MGame07Command, APersonBouncesAndASecondRunRepeatsIt) {
    const std::string first = MakeTestDir("MGame07Command.First");
    const std::string second = MakeTestDir("MGame07Command.Second");
    BUILDERRUN a = Play(first);
    ASSERT_EQ(a.code, 0) << a.out;
    BUILDERRUN b = Play(second);
    ASSERT_EQ(b.code, 0) << b.out;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out.find("seat 0 prize "), std::string::npos) << a.out;
    EXPECT_EQ(a.out.find("seat 0 prize 0 "), std::string::npos) << "the person scored\n" << a.out;
    for (int f = EVERY; f < LAST_FRAME; f += EVERY) {
        const std::string name = "/every" + std::to_string(f) + ".png";
        const std::string shot = ReadFile(first + name);
        ASSERT_FALSE(shot.empty()) << name;
        EXPECT_EQ(shot, ReadFile(second + name)) << name;
    }
    const std::string audio = ReadFile(first + "/audio.log");
    EXPECT_FALSE(audio.empty());
    EXPECT_EQ(audio, ReadFile(second + "/audio.log"));
    EXPECT_GT(PlaysOf(audio, EffectHash(MG07_SAMPLE_BOING_EFFECT, "MGame07Command.Effects")), 10)
        << "the springboards boing";
    PNGIMAGE shots[SHOTS];
    for (int i = 0; i < SHOTS; ++i)
        ASSERT_TRUE(ReadPng8(first + "/" + kShots[i].name + ".png", &shots[i])) << kShots[i].name;
    // High up the lanes have scrolled away from the ground; the results cover the field.
    EXPECT_GT(Differ(shots[0], shots[1], 65, 0, 569, 336), 20000) << "the lanes scroll";
    EXPECT_GT(Differ(shots[1], shots[2], 0, 0, 640, 480), 640 * 480 / 4) << "the results";
}
} // namespace mgame07_command
