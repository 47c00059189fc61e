// A whole challenge run, headless and seeded, in a fresh user directory: the mini-game menu's
// challenge, seat 0 joins and the computer takes the other three seats; from the challenge's
// first frame a beat of Delete every 30 frames confirms seat 0, ends each results wait, says
// "Go on" on every board and passes the champion; in the challenge records it opens seat 0's
// name entry, where its presses type "AAA" (the cursor then stands on End) and a fourth ends
// it; the mini-game menu comes back and the run quits there. The registry record then holds
// seat 0's total at its rank with "AAA", seat 0 and its character, and the entries below it one
// lower. A capture every 25 frames is kept for a person (each game, its board, the champion),
// and the records, the grid and the menu after; a second run with the seed repeats every capture
// and the audio log. The name entry's first capture shows the total in the score box and the
// cursor's frame round the key "A".
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/reg_record.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "tests/program/run_logs.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"

namespace {
const char* const kToTheChallenge = "80 press Delete\n" // the title prompt
                                    "220 press Down\n"
                                    "230 press Delete\n" // Mini-games
                                    "0 await 120\n"
                                    "130 press Delete\n" // Challenge
                                    "0 await 220\n"
                                    "30 press Delete\n"  // seat 0 joins
                                    "70 press Delete\n"  // confirms
                                    "100 press Delete\n" // accepts; the computer takes the rest
                                    "0 await 420\n";
const int kBeat = 30, kCaptureEvery = 25, kChallengeFrames = 36000;

std::string Script(const std::string& dir) {
    std::string s = kToTheChallenge;
    for (int frame = 0; frame <= kChallengeFrames; frame += 5) {
        if (frame % kBeat == 0) s += std::to_string(frame) + " press Delete\n";
        if (frame % kCaptureEvery == 0) {
            char name[32];
            snprintf(name, sizeof name, "/challenge-%05d.png", frame);
            s += std::to_string(frame) + " capture " + dir + name + "\n";
        }
    }
    // The beat goes on: in the records it opens seat 0's name entry, where it types "AAA" (the
    // cursor stays on A), which leaves the cursor on End, and then ends it.
    return s + "0 await 430\n" + "20 capture " + dir + "/records.png\n" + "0 await 440\n" +
           "10 capture " + dir + "/grid.png\n" + "0 await 120\n" + "5 capture " + dir +
           "/menu.png\n" + "6 quit\n";
}

struct CHALLENGERUN {
    PROGRAMRUN result;
    std::string home, audio;
};

CHALLENGERUN RunChallenge(const std::string& name) {
    CHALLENGERUN run;
    run.home = MakeTestDir(name);
    ProgramRunner program(run.home);
    program.AddArg("-w");
    program.SetEnv("PELMUTTO_SEED", "11");
    program.SetEnv("PELMUTTO_DATE", "2031-03-28");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "60000");
    program.SetEnv("PELMUTTO_AUDIO_LOG", run.home + "/audio.log");
    program.SetScript(Script(run.home));
    run.result = program.Run();
    run.audio = ReadFile(run.home + "/audio.log");
    return run;
}

// The palette entry nearest to a colour.
uint8_t Nearest(const PNGIMAGE& image, int r, int g, int b) {
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i < (int)image.palette.size() / 3; ++i) {
        const int dr = image.palette[3 * i] - r, dg = image.palette[3 * i + 1] - g,
                  db = image.palette[3 * i + 2] - b;
        if (dr * dr + dg * dg + db * db < bestDistance)
            best = i, bestDistance = dr * dr + dg * dg + db * db;
    }
    return (uint8_t)best;
}

// The name entry as it opens, the cursor on "A": the panel's score box carries the total's
// digits (not one plain colour), and the cursor's red frame rings the key "A" in the
// lower part of its cell (2..62 across, 38..62 down, from (9, 124)) and not the row gap above.
void ExpectNameEntryAtRest(const std::string& capture) {
    PNGIMAGE grid;
    ASSERT_EQ(ReadPng8(capture, &grid), 1) << capture;
    const int boxX0 = 255, boxY0 = 105, boxX1 = 375, boxY1 = 129;
    int counts[256] = {};
    for (int y = boxY0; y < boxY1; ++y)
        for (int x = boxX0; x < boxX1; ++x)
            ++counts[grid.pixels[(size_t)y * grid.width + x]];
    const int ground = *std::max_element(counts, counts + 256);
    EXPECT_GT((boxX1 - boxX0) * (boxY1 - boxY0) - ground, 40) << "the score box shows no digits";
    const uint8_t red = Nearest(grid, 230, 40, 30);
    int x0 = 640, y0 = 480, x1 = -1, y1 = -1;
    for (int y = 100; y < 200; ++y)
        for (int x = 0; x < 100; ++x)
            if (grid.pixels[(size_t)y * grid.width + x] == red)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x),
                y1 = std::max(y1, y);
    ASSERT_GE(x1, 0) << "no cursor frame";
    EXPECT_LE(x0, 9 + 2);
    EXPECT_GE(x1, 9 + 61);
    EXPECT_LE(y0, 124 + 38);
    EXPECT_GE(y1, 124 + 61);
    EXPECT_GE(y0, 124 + 30) << "the frame stands above its key, over the row gap";
    EXPECT_LE(y1, 124 + 70);
}

TEST(ChallengeProgram, EightGamesThenSeatZeroIsRankedWithItsSeatAndCharacter) {
    CHALLENGERUN run = RunChallenge("ChallengeProgram.Run");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.stderrText;
    EXPECT_EQ(run.result.stderrText.find("is not made"), std::string::npos)
        << run.result.stderrText;

    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", run.home.c_str());
    REGRECORD stored = {}, defaults = {};
    ASSERT_EQ(LoadRegRecord(&stored), 1);
    BuildDefaultRegRecord(&defaults);
    int rank = -1;
    for (int p = 0; p < (int)REGRECORD_TOP_COUNT; ++p)
        if (std::string((const char*)stored.topTen[p].name, 3) == "AAA") rank = p;
    ASSERT_GE(rank, 0) << "seat 0 is not in the table";
    const SCOREENTRY& e = stored.topTen[rank];
    EXPECT_EQ(e.seat, 0u);
    EXPECT_EQ(e.character, 0u) << "the select's first place";
    EXPECT_GT(e.score, defaults.topTen[rank].score);
    EXPECT_LE(e.score, rank ? defaults.topTen[rank - 1].score : ~0u);
    for (int p = 0; p < (int)REGRECORD_TOP_COUNT; ++p) {
        const SCOREENTRY& was = defaults.topTen[p < rank ? p : p - 1];
        if (p == rank) continue;
        EXPECT_EQ(stored.topTen[p].score, was.score) << p;
        EXPECT_EQ(std::string((const char*)stored.topTen[p].name, 3), "RVX") << p;
        EXPECT_EQ(stored.topTen[p].seat, was.seat) << p;
        EXPECT_EQ(stored.topTen[p].character, was.character) << p;
    }
    EXPECT_GT(PngFiles(run.home).size(), 200u);
    ExpectNameEntryAtRest(run.home + "/grid.png");
}

TEST(ChallengeProgram, ASecondRunWithTheSeedRepeatsTheCapturesAndTheSounds) {
    CHALLENGERUN first = RunChallenge("ChallengeProgram.First");
    CHALLENGERUN second = RunChallenge("ChallengeProgram.Second");
    ASSERT_EQ(first.result.exitCode, 0) << first.result.stderrText;
    ASSERT_EQ(second.result.exitCode, 0) << second.result.stderrText;
    const std::set<std::string> shots = PngFiles(first.home);
    EXPECT_EQ(shots, PngFiles(second.home));
    for (const std::string& shot : shots)
        EXPECT_EQ(ReadFile(first.home + "/" + shot), ReadFile(second.home + "/" + shot)) << shot;
    EXPECT_EQ(first.audio, second.audio);
}
} // namespace
