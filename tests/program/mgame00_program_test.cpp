// The catching game through the data builder's mini-game run, headless and seeded: seat 0 a
// person's who confirms, walks by a fixed script and ends the results, three computer seats.
// The audio log has the game's track, each seat's confirmation, the landings of coins and
// bombs and the results' track; captures of each screen are kept for a person to look at, and
// a second run repeats every 25th frame and the audio log exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_counts.h"
#include "tests/program/run_logs.h"
#include "tests/support/builder_tool.h"
#include "tests/support/program_runner.h"
#include "tools/sample_palette.h"

namespace mgame00_program {
struct SHOT {
    int frame;
    const char* name;
};
const SHOT kShots[] = {
    {30, "cover"},      {140, "catchers"}, {700, "items"},
    {1300, "breaking"}, {1560, "finish"},  {1830, "results"},
};
const int kLastFrame = 2200;

std::string Script(const std::string& dir) {
    std::string s = "100 down Delete\n140 up Delete\n";
    // Walks: left, right a long way, left again, with stops between.
    const struct {
        int down, up;
        const char* key;
    } walks[] = {{300, 340, "Left"},  {400, 560, "Right"}, {620, 700, "Left"},
                 {760, 900, "Right"}, {980, 1100, "Left"}, {1200, 1400, "Right"}};
    for (const auto& w : walks)
        s += std::to_string(w.down) + " down " + w.key + "\n" + std::to_string(w.up) + " up " +
             w.key + "\n";
    for (int f = 1840; f < kLastFrame; f += 40)
        s += std::to_string(f) + " press Delete\n";
    for (const SHOT& shot : kShots)
        s += std::to_string(shot.frame) + " capture " + dir + "/" + shot.name + ".png\n";
    for (int f = 0; f < kLastFrame; f += 25)
        s += std::to_string(f) + " capture " + dir + "/every" + std::to_string(f) + ".png\n";
    return s;
}

// One run in a folder of its own; its output.
BUILDERRUN RunGame(const std::string& dir) {
    WriteTextFile(dir + "/run.txt", Script(dir));
    return RunBuilderTool(dir, "minigame 0",
                          "PELMUTTO_VIDEO=headless PELMUTTO_AUDIO=headless PELMUTTO_SEED=7 "
                          "PELMUTTO_MAX_FRAMES=5000 PELMUTTO_SCRIPT='" +
                              dir + "/run.txt' PELMUTTO_AUDIO_LOG='" + dir + "/audio.log'");
}

int CountColour(const PNGIMAGE& image, uint8_t colour, int y1) {
    int n = 0;
    for (int y = 0; y < y1; ++y)
        for (int x = 0; x < image.width; ++x)
            n += image.pixels[(size_t)y * image.width + x] == colour;
    return n;
}

TEST(MGame00Program, APersonPlaysThreeComputersAndTheRunRepeats) {
    const std::string first = MakeTestDir("MGame00Program.First");
    BUILDERRUN run = RunGame(first);
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("seat 0 prize "), std::string::npos) << run.out;

    const std::string audio = ReadFile(first + "/audio.log");
    std::vector<long> tracks;
    for (const std::string& line : Lines(audio)) {
        AUDIOLINE a = SplitAudioLine(line);
        // A repeating track starts again at its end.
        if (a.kind == "cd-play" && (tracks.empty() || tracks.back() != std::stol(a.value)))
            tracks.push_back(std::stol(a.value));
    }
    EXPECT_EQ(tracks, (std::vector<long>{5, 11}));
    const struct {
        int effect, atLeast, atMost;
    } effects[] = {{73, 4, 4}, {104, 1, 1000}, {103, 1, 1000}};
    for (const auto& e : effects) {
        uint32_t hash = EffectHash(e.effect, "MGame00Program.Sounds");
        ASSERT_NE(hash, 0u);
        EXPECT_GE(PlaysOf(audio, hash), e.atLeast) << e.effect;
        EXPECT_LE(PlaysOf(audio, hash), e.atMost) << e.effect;
    }

    PNGIMAGE shot[sizeof kShots / sizeof kShots[0]];
    for (size_t i = 0; i < sizeof kShots / sizeof kShots[0]; ++i)
        ASSERT_TRUE(ReadPng8(first + "/" + kShots[i].name + ".png", &shot[i])) << kShots[i].name;
    // Every seat's catcher stands on the field in its colour, and walks.
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        EXPECT_GT(CountColour(shot[1], SeatColour(seat), 336), 800) << seat;
        EXPECT_GT(CountColour(shot[2], SeatColour(seat), 336), 800) << seat;
    }
    EXPECT_GT(Differ(shot[1], shot[2], 0, 0, 640, 336), 2000) << "catchers and items move";
    EXPECT_GT(Differ(shot[2], shot[3], 0, 336, 150, 480), 500) << "the clock's frame breaks";
    EXPECT_GT(Differ(shot[2], shot[5], 0, 0, 640, 480), 640 * 480 / 4) << "the ranked rows";

    const std::string second = MakeTestDir("MGame00Program.Second");
    run = RunGame(second);
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(ReadFile(second + "/audio.log"), audio);
    for (int f = 0; f < kLastFrame; f += 25) {
        const std::string name = "/every" + std::to_string(f) + ".png";
        const std::string a = ReadFile(first + name), b = ReadFile(second + name);
        if (a.empty()) break; // the run had ended
        EXPECT_EQ(a == b, true) << "frame " << f;
    }
}
} // namespace mgame00_program
