// A whole free-play run, headless and seeded: the mini-game menu's free play, seat 0 (the
// arrows, Delete as button 1, PageDown as button 2) joins and the computer takes the other
// three seats, the picker, game 0 with seat 0 confirming, walking by a fixed script and holding
// its button through the results, the picker again (the same capture, colours and all, as the
// one before the game), button 2 back to player select, back to the mini-game menu and the
// title, and Exit. The captures are kept for a person; a second run with the seed repeats every
// capture, one every 25 frames of the game, and the audio log. Every other built game runs the
// same way from its own card, seat 0 playing it by a few frames of input, and is followed by
// the picker as it was before the game too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/program/run_logs.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"
#include "tools/iso_canvas.h"
#include "tools/sample_mgame03.h"
#include "tools/sample_palette.h"

namespace free_play_program {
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
                                 "40 capture %s/picker.png\n";

// From the game's first frame: button 1 held from its start (the seat's confirm) to the
// picker's return (the results' wait), and a fixed walk.
const char* const kGame = "5 down Delete\n"
                          "400 down Left\n"
                          "460 up Left\n"
                          "520 down Right\n"
                          "640 up Right\n";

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

// The picker's moves to a card, a press each, and button 1 on it.
std::string ToTheCard(const std::vector<const char*>& moves) {
    std::string s;
    int frame = 50;
    for (const char* key : moves) {
        s += std::to_string(frame) + " press " + key + "\n";
        frame += 6;
    }
    return s + std::to_string(frame + 10) + " press Delete\n0 await 410\n";
}

// The whole run: to the picker, to the card, the game's input (frames from the game's first
// frame; it ends with a button held, which the picker's return lets go), the shots of the game
// and a capture every 25 frames, and back to the title and Exit.
std::string Script(const std::string& dir, const std::vector<const char*>& moves,
                   const std::vector<SHOT>& shots, const std::string& game) {
    std::string s = Fill(kToThePicker, dir) + ToTheCard(moves);
    for (const SHOT& shot : shots)
        s += std::to_string(shot.frame) + " capture " + dir + "/" + shot.name + ".png\n";
    for (int frame = 0; frame <= kRepeatUntil; frame += kRepeatEvery)
        s += std::to_string(frame) + " capture " + dir + "/repeat-" + std::to_string(frame) +
             ".png\n";
    return s + game + "0 await 400\n" + Fill(kBack, dir);
}

struct FREEPLAYRUN {
    PROGRAMRUN result;
    std::string home, audio;
};

FREEPLAYRUN RunFreePlay(const std::string& name, const std::vector<const char*>& moves = {},
                        const std::vector<SHOT>& shots = {std::begin(kShots), std::end(kShots)},
                        const std::string& game = kGame) {
    FREEPLAYRUN run;
    run.home = MakeTestDir(name);
    ProgramRunner program(run.home);
    program.AddArg("-w");
    program.SetEnv("PELMUTTO_SEED", "7");
    program.SetEnv("PELMUTTO_DATE", "2031-03-28");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "12000");
    program.SetEnv("PELMUTTO_AUDIO_LOG", run.home + "/audio.log");
    program.SetScript(Script(run.home, moves, shots, game));
    run.result = program.Run();
    run.audio = ReadFile(run.home + "/audio.log");
    return run;
}

// The second run has the first one's captures, byte for byte, and its audio log; the number of
// captures.
size_t ExpectTheSameRun(const FREEPLAYRUN& first, const FREEPLAYRUN& second) {
    const std::set<std::string> shots = PngFiles(first.home);
    EXPECT_EQ(shots, PngFiles(second.home));
    for (const std::string& shot : shots)
        EXPECT_EQ(ReadFile(first.home + "/" + shot), ReadFile(second.home + "/" + shot)) << shot;
    EXPECT_EQ(first.audio, second.audio);
    return shots.size();
}

// The palette entries in which two captures differ, each with its colour in both ("248
// a8,90,30 c8,00,fc"), or "".
std::string EntriesThatDiffer(const PNGIMAGE& a, const PNGIMAGE& b) {
    std::string out;
    char text[40];
    for (size_t i = 0; i + 3 <= a.palette.size() && i + 3 <= b.palette.size(); i += 3) {
        const uint8_t* x = &a.palette[i];
        const uint8_t* y = &b.palette[i];
        if (x[0] == y[0] && x[1] == y[1] && x[2] == y[2]) continue;
        snprintf(text, sizeof text, "%zu %02x,%02x,%02x %02x,%02x,%02x; ", i / 3, x[0], x[1], x[2],
                 y[0], y[1], y[2]);
        out += text;
    }
    return out;
}

// The picker is drawn again as it was before the game, the cursor back on game 0 and at the
// same step of its blink, 40 frames after each start: the capture is the same file, the colours
// of every palette entry too (the game's colour cycles have given back each entry they turned).
void ExpectThePickerAsBefore(const std::string& home) {
    PNGIMAGE picker, again;
    ASSERT_TRUE(ReadPng8(home + "/picker.png", &picker));
    ASSERT_TRUE(ReadPng8(home + "/again.png", &again));
    EXPECT_EQ(Differ(picker, again, 0, 0, 640, 214), 0);
    EXPECT_EQ(Differ(picker, again, 0, 318, 640, 480), 0);
    EXPECT_EQ(Differ(picker, again, 185, 214, 640, 318), 0);
    EXPECT_EQ(Differ(picker, again, 0, 0, 640, 480), 0) << "the cursor at the same step";
    EXPECT_EQ(EntriesThatDiffer(picker, again), "");
    EXPECT_TRUE(ReadFile(home + "/picker.png") == ReadFile(home + "/again.png"))
        << "the picker's captures before and after the game differ";
}

// The CD tracks the run played, in order.
std::vector<long> Tracks(const std::string& audio) {
    std::vector<long> tracks;
    for (const std::string& line : Lines(audio)) {
        AUDIOLINE a = SplitAudioLine(line);
        if (a.kind == "cd-play") tracks.push_back(std::stol(a.value));
    }
    return tracks;
}

TEST(FreePlayProgram, APersonPlaysGameZeroFromThePickerAndIsBackInThePicker) {
    FREEPLAYRUN run = RunFreePlay("FreePlayProgram.Run");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.stderrText;

    // Each seat confirmed once; the free-play track, the results' track, then the picker's.
    uint32_t confirm = EffectHash(73, "FreePlayProgram.Sounds");
    ASSERT_NE(confirm, 0u);
    EXPECT_EQ(PlaysOf(run.audio, confirm), 4);
    const std::vector<long> tracks = Tracks(run.audio);
    auto five = std::find(tracks.begin(), tracks.end(), 5L);
    ASSERT_NE(five, tracks.end()) << "free play's track";
    auto eleven = std::find(five, tracks.end(), 11L);
    ASSERT_NE(eleven, tracks.end()) << "the results' track";
    ASSERT_NE(eleven + 1, tracks.end());
    EXPECT_EQ(eleven[1], 2L) << "the picker's track after the game";

    PNGIMAGE picker, cover, results;
    ASSERT_TRUE(ReadPng8(run.home + "/picker.png", &picker));
    ASSERT_TRUE(ReadPng8(run.home + "/cover.png", &cover));
    ASSERT_TRUE(ReadPng8(run.home + "/results.png", &results));
    const int all = 640 * 480;
    EXPECT_GT(Differ(picker, cover, 0, 0, 640, 480), all / 2) << "the tiles cover the picker";
    EXPECT_GT(Differ(picker, results, 0, 0, 640, 480), all / 2) << "the game's screens";
    ExpectThePickerAsBefore(run.home);
}

TEST(FreePlayProgram, ASecondRunWithTheSeedRepeatsTheCapturesAndTheSounds) {
    FREEPLAYRUN first = RunFreePlay("FreePlayProgram.First");
    FREEPLAYRUN second = RunFreePlay("FreePlayProgram.Second");
    ASSERT_EQ(first.result.exitCode, 0) << first.result.stderrText;
    ASSERT_EQ(second.result.exitCode, 0) << second.result.stderrText;
    EXPECT_GT(ExpectTheSameRun(first, second), 40u);
}

// Seat 0's input in a game, in frames from its first frame: buttons 1 and 2 in turn a frame
// each, button 1 down and up, or held from a frame on (it confirms the results; the picker's
// return lets it go).
std::string Alternate(int from, int to) {
    std::string s;
    for (int f = from; f < to; ++f)
        s += std::to_string(f) + (f % 2 ? " up Delete\n" : " up PageDown\n") + std::to_string(f) +
             (f % 2 ? " down PageDown\n" : " down Delete\n");
    return s + std::to_string(to) + " up Delete\n" + std::to_string(to) + " up PageDown\n";
}
std::string Button(int down, int up) {
    return std::to_string(down) + " down Delete\n" + std::to_string(up) + " up Delete\n";
}
std::string HeldFrom(int frame) {
    return std::to_string(frame) + " down Delete\n";
}

// Each game seat 0 plays as a person would: the leader copied by standing still, the race
// and the ladders by both buttons in turn, the duel by stepping its choice and throwing, the
// symbol ladder by Left and Right in turn.
std::string CopyTheLeader() {
    return Button(100, 200) + HeldFrom(1400);
}
std::string MashingRace() {
    return Alternate(100, 800) + HeldFrom(850);
}
std::string AlternatePresses() {
    return Alternate(100, 680) + HeldFrom(700);
}
std::string SymbolDuel() {
    std::string s = Button(100, 140);
    for (int k = 0; k < 38; ++k) {
        const int f = 300 + 34 * k;
        if (k % 3 != 1) s += std::to_string(f - 12) + " press PageDown\n";
        s += std::to_string(f) + " press Delete\n";
    }
    return s + HeldFrom(1700);
}
std::string SymbolLadder() {
    std::string s = Button(150, 200);
    for (int f = 300, k = 0; f < 880; f += 13, ++k)
        s += std::to_string(f) + (k % 2 ? " press Right\n" : " press Left\n");
    return s + HeldFrom(1000);
}

// The race under the flyer: button 1 down and up frame by frame, button 2 held now and then.
std::string FlyerRace() {
    std::string s;
    for (int f = 100; f < 800; ++f) {
        s += std::to_string(f) + (f % 2 == 0 ? " down Delete\n" : " up Delete\n");
        if (f % 60 == 30) s += std::to_string(f) + " down PageDown\n";
        if (f % 60 == 40) s += std::to_string(f) + " up PageDown\n";
    }
    return s + std::to_string(800) + " up Delete\n" + HeldFrom(850);
}
// The high bounce: button 1 every 17 frames (some land late in a landing), button 2 every 40.
std::string HighBounce() {
    std::string s = Button(150, 200);
    for (int f = 280; f < 1600; f += 17)
        s += std::to_string(f) + " press Delete\n";
    for (int f = 285; f < 1600; f += 40)
        s += std::to_string(f) + " press PageDown\n";
    return s + HeldFrom(1700);
}

// A built game reached through the picker: the presses to its card, seat 0's input, a frame
// of its play, and there a colour of its own field that covers a good part of a rectangle of
// the screen (the picker shows little of it).
struct GAMEROW {
    uint32_t game;
    std::vector<const char*> moves;
    std::string (*input)();
    int playFrame;
    uint8_t fieldColour;
    int x0, y0, x1, y1;
};

void PrintTo(const GAMEROW& row, std::ostream* out) {
    *out << "game " << row.game;
}

class FreePlayGame : public testing::TestWithParam<GAMEROW> {};

TEST_P(FreePlayGame, PlaysToItsEndFromThePickerAndASecondRunRepeats) {
    const GAMEROW& row = GetParam();
    const std::string name = "FreePlayGame." + std::to_string(row.game);
    const std::vector<SHOT> shots = {{row.playFrame, "play"}};
    FREEPLAYRUN first = RunFreePlay(name + ".First", row.moves, shots, row.input());
    ASSERT_EQ(first.result.exitCode, 0) << first.result.stderrText;
    const std::vector<long> tracks = Tracks(first.audio);
    auto eleven = std::find(tracks.begin(), tracks.end(), 11L);
    ASSERT_NE(eleven, tracks.end()) << "the results' track";
    ASSERT_NE(eleven + 1, tracks.end());
    EXPECT_EQ(eleven[1], 2L) << "the picker's track after the game";

    PNGIMAGE picker, play;
    ASSERT_TRUE(ReadPng8(first.home + "/picker.png", &picker));
    ASSERT_TRUE(ReadPng8(first.home + "/play.png", &play));
    const int area = (row.x1 - row.x0) * (row.y1 - row.y0);
    EXPECT_GT(ColourCount(play, row.fieldColour, row.x0, row.y0, row.x1, row.y1), area / 3)
        << "the game's own field";
    EXPECT_LT(ColourCount(picker, row.fieldColour, row.x0, row.y0, row.x1, row.y1), area / 10);
    ExpectThePickerAsBefore(first.home);

    FREEPLAYRUN second = RunFreePlay(name + ".Second", row.moves, shots, row.input());
    ASSERT_EQ(second.result.exitCode, 0) << second.result.stderrText;
    EXPECT_GT(ExpectTheSameRun(first, second), 30u);
}

INSTANTIATE_TEST_SUITE_P(
    BuiltGames, FreePlayGame,
    testing::Values(
        GAMEROW{1, {"Right"}, CopyTheLeader, 470, SampleColour(140, 20, 40), 0, 0, 640, 336},
        GAMEROW{2, {"Right", "Right"}, MashingRace, 300, SampleColour(190, 90, 60), 0, 0, 640, 336},
        GAMEROW{3,
                {"Right", "Right", "Right"},
                AlternatePresses,
                450,
                MG03_SUNSET_FIRST + 1,
                0,
                30,
                640,
                60},
        GAMEROW{4, {"Down"}, FlyerRace, 300, SampleColour(190, 90, 60), 0, 0, 640, 336},
        GAMEROW{5, {"Down", "Right"}, SymbolDuel, 400, SampleColour(30, 70, 70), 0, 0, 640, 336},
        GAMEROW{6,
                {"Down", "Right", "Right"},
                SymbolLadder,
                500,
                Shade(SeatColour(0), 60),
                20,
                0,
                176,
                336},
        GAMEROW{7,
                {"Down", "Right", "Right", "Right"},
                HighBounce,
                500,
                SampleColour(110, 170, 235),
                65,
                0,
                185,
                280}));
} // namespace free_play_program
