// A whole free-play run, headless and seeded: the mini-game menu's free play, seat 0 (the
// arrows, Delete as button 1, PageDown as button 2) joins and the computer takes the other
// three seats, the picker, game 0 with seat 0 confirming, walking by a fixed script and holding
// its button through the results, the picker again, button 2 back to player select, back to the
// mini-game menu and the title, and Exit. The captures are kept for a person; a second run with
// the seed repeats every capture, one every 25 frames of the game, and the audio log.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/program/run_logs.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"

namespace {
const char* const kToThePicker = "80 press Delete\n" // the title prompt
                                 "220 press Down\n"
                                 "230 press Delete\n" // Mini-games
                                 "0 await 120\n"
                                 "120 press Down\n"
                                 "130 press Delete\n" // Free play
                                 "0 await 220\n"
                                 "30 press Delete\n"  // seat 0 joins
                                 "70 press Delete\n"  // confirms
                                 "100 press Delete\n" // accepts; the computer takes the rest
                                 "0 await 400\n"
                                 "40 capture %s/picker.png\n"
                                 "60 press Delete\n" // game 0
                                 "0 await 410\n";

// From the game's first frame: button 1 held from its start (the seat's confirm) to the
// picker's return (the results' wait), and a fixed walk.
const char* const kGame = "5 down Delete\n"
                          "400 down Left\n"
                          "460 up Left\n"
                          "520 down Right\n"
                          "640 up Right\n"
                          "0 await 400\n";

const char* const kBack = "2 up Delete\n"
                          "40 capture %s/again.png\n"
                          "60 press PageDown\n" // back to player select
                          "0 await 220\n"
                          "60 press PageDown\n" // every seat open: back to the menu
                          "0 await 120\n"
                          "120 press PageDown\n" // back to the title
                          "0 await 100\n"
                          "120 press Down\n"
                          "130 press Down\n"
                          "140 press Down\n"
                          "150 press Down\n"
                          "170 press Delete\n"; // Exit

// Captures of the game for a person, in frames from its first frame.
struct SHOT {
    int frame;
    const char* name;
};
const SHOT kShots[] = {{40, "cover"}, {300, "play"}, {600, "clock"}, {800, "results"}};
const int kRepeatEvery = 25, kRepeatUntil = 3000;

std::string Fill(std::string script, const std::string& dir) {
    for (size_t at; (at = script.find("%s")) != std::string::npos;)
        script.replace(at, 2, dir);
    return script;
}

std::string Script(const std::string& dir) {
    std::string s = Fill(kToThePicker, dir);
    for (const SHOT& shot : kShots)
        s += std::to_string(shot.frame) + " capture " + dir + "/" + shot.name + ".png\n";
    for (int frame = 0; frame <= kRepeatUntil; frame += kRepeatEvery)
        s += std::to_string(frame) + " capture " + dir + "/repeat-" + std::to_string(frame) +
             ".png\n";
    return s + kGame + Fill(kBack, dir);
}

struct FREEPLAYRUN {
    PROGRAMRUN result;
    std::string home, audio;
};

FREEPLAYRUN RunFreePlay(const std::string& name) {
    FREEPLAYRUN run;
    run.home = MakeTestDir(name);
    ProgramRunner program(run.home);
    program.AddArg("-w");
    program.SetEnv("PELMUTTO_SEED", "7");
    program.SetEnv("PELMUTTO_DATE", "2031-03-28");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "12000");
    program.SetEnv("PELMUTTO_AUDIO_LOG", run.home + "/audio.log");
    program.SetScript(Script(run.home));
    run.result = program.Run();
    run.audio = ReadFile(run.home + "/audio.log");
    return run;
}

TEST(FreePlayProgram, APersonPlaysGameZeroFromThePickerAndIsBackInThePicker) {
    FREEPLAYRUN run = RunFreePlay("FreePlayProgram.Run");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.stderrText;

    // Each seat confirmed once; the free-play track, the results' track, then the picker's.
    uint32_t confirm = EffectHash(73, "FreePlayProgram.Sounds");
    ASSERT_NE(confirm, 0u);
    EXPECT_EQ(PlaysOf(run.audio, confirm), 4);
    std::vector<long> tracks;
    for (const std::string& line : Lines(run.audio)) {
        AUDIOLINE a = SplitAudioLine(line);
        if (a.kind == "cd-play") tracks.push_back(std::stol(a.value));
    }
    auto five = std::find(tracks.begin(), tracks.end(), 5L);
    ASSERT_NE(five, tracks.end()) << "free play's track";
    auto eleven = std::find(five, tracks.end(), 11L);
    ASSERT_NE(eleven, tracks.end()) << "the results' track";
    ASSERT_NE(eleven + 1, tracks.end());
    EXPECT_EQ(eleven[1], 2L) << "the picker's track after the game";

    PNGIMAGE picker, again, cover, results;
    ASSERT_TRUE(ReadPng8(run.home + "/picker.png", &picker));
    ASSERT_TRUE(ReadPng8(run.home + "/again.png", &again));
    ASSERT_TRUE(ReadPng8(run.home + "/cover.png", &cover));
    ASSERT_TRUE(ReadPng8(run.home + "/results.png", &results));
    const int all = 640 * 480;
    EXPECT_GT(Differ(picker, cover, 0, 0, 640, 480), all / 2) << "the tiles cover the picker";
    EXPECT_GT(Differ(picker, results, 0, 0, 640, 480), all / 2) << "the game's screens";
    // The picker is drawn again as it was, the cursor back on game 0; only the cursor's blink
    // may differ, inside the frame round card 0.
    EXPECT_EQ(Differ(picker, again, 0, 0, 640, 214), 0);
    EXPECT_EQ(Differ(picker, again, 0, 318, 640, 480), 0);
    EXPECT_EQ(Differ(picker, again, 185, 214, 640, 318), 0);
}

TEST(FreePlayProgram, ASecondRunWithTheSeedRepeatsTheCapturesAndTheSounds) {
    FREEPLAYRUN first = RunFreePlay("FreePlayProgram.First");
    FREEPLAYRUN second = RunFreePlay("FreePlayProgram.Second");
    ASSERT_EQ(first.result.exitCode, 0) << first.result.stderrText;
    ASSERT_EQ(second.result.exitCode, 0) << second.result.stderrText;
    const std::set<std::string> shots = PngFiles(first.home);
    EXPECT_EQ(shots, PngFiles(second.home));
    EXPECT_GT(shots.size(), 40u);
    for (const std::string& shot : shots)
        EXPECT_EQ(ReadFile(first.home + "/" + shot), ReadFile(second.home + "/" + shot)) << shot;
    EXPECT_EQ(first.audio, second.audio);
}
} // namespace
