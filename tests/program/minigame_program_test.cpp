// A whole debugging run into a board mini-game: seat 0 a person, E held so that the first walk
// meets an event, "Select Event" gives the mini-game event and "Select Mini. Game" game 3; the
// person confirms its seat, alternates its two buttons through the play and ends the results with
// button 1. The audio log and the dialog log tell what happened; captures of every screen of the
// frame are kept for a person to look at; the game's own palette is gone once the board is back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/program/run_logs.h"
#include "tests/program/seat_zero_game.h"
#include "tests/support/program_runner.h"

namespace minigame_program {
const int kMiniGameEvent = 11;
const int kGame = 3;
const int kConfirmSound = 73;

// The set-up dialog with debugging, event selection and game selection on; then the title.
#define DEBUG_BOTH_SELECTIONS_SETUP_LINES                                                          \
    DEBUG_MODE_LINES                                                                               \
    "28 press Tab\n"                                                                               \
    "31 press Space\n" /* event selection on */                                                    \
    "34 press Tab\n"                                                                               \
    "37 press Space\n" /* game selection on */                                                     \
    "42 press Return\n"                                                                            \
    "0 await 100\n"

// Seat 0 says its opening line and rolls; E held makes the walk meet an event. Seat 0 is a
// person's, so it closes the event hall's two messages and picks a card itself.
const char* const kStart = DEBUG_BOTH_SELECTIONS_SETUP_LINES SEAT_ZERO_GAME_LINES
    "30 press Delete\n" // the opening line
    "115 capture %s/board.png\n"
    "120 press Delete\n" // roll
    "125 down E\n"
    "330 press Delete\n"  // welcome to the event hall
    "630 press Delete\n"  // pick one of the cards
    "800 press Delete\n"; // this card

// The captures of the game, in frames from the first frame of "Select Mini. Game".
struct SHOT {
    int frame;
    const char* name;
};
const SHOT kShots[] = {
    {60, "covered"},   {140, "players"}, {230, "panels"},
    {420, "breaking"}, {960, "ranked"},  {1150, "back"},
};

std::string Script(const std::string& dir) {
    char start[2048];
    snprintf(start, sizeof start, kStart, dir.c_str());
    std::string s = start;
    s += "0 await SELECTEVENT\n5 press Tab\n10 press Tab\n";
    int frame = 15;
    for (int i = 0; i < kMiniGameEvent; ++i, frame += 4)
        s += std::to_string(frame) + " press Down\n";
    s += std::to_string(frame + 5) + " press Return\n";
    s += "65 up E\n";
    s += "260 press Delete\n"; // time for a mini-game
    s += "0 await SELECTGAME\n5 press Tab\n10 press Tab\n15 press Home\n";
    frame = 20;
    for (int i = 0; i < kGame; ++i, frame += 4)
        s += std::to_string(frame) + " press Down\n";
    s += std::to_string(frame + 5) + " press Return\n";
    // Button 1 of seat 0 while its marker bobs, and again while the results wait.
    s += "150 down Delete\n190 up Delete\n";
    // Game 3: buttons 1 and 2 in turn through its play.
    for (int f = 300; f < 700; ++f)
        s += std::to_string(f) + (f % 2 ? " up Delete\n" : " up PageDown\n") + std::to_string(f) +
             (f % 2 ? " down PageDown\n" : " down Delete\n");
    s += "700 up Delete\n700 up PageDown\n";
    s += "1000 down Delete\n1010 up Delete\n";
    for (const SHOT& shot : kShots)
        s += std::to_string(shot.frame) + " capture " + dir + "/" + shot.name + ".png\n";
    s += "1200 quit\n";
    return s;
}

TEST(MiniGameProgram, ABoardSquareShowsEveryScreenOfTheFrameAndPays) {
    std::string home = MakeTestDir("MiniGameProgram.EveryScreen");
    ProgramRunner program(home);
    program.AddArg("-setup");
    program.SetEnv("PELMUTTO_SEED", "3");
    program.SetEnv("PELMUTTO_DATE", "2031-03-28");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "30000");
    program.SetEnv("PELMUTTO_DIALOG_LOG", home + "/dialogs.log");
    program.SetEnv("PELMUTTO_AUDIO_LOG", home + "/audio.log");
    program.SetScript(Script(home));
    PROGRAMRUN result = program.Run();
    ASSERT_EQ(result.exitCode, 0) << result.stderrText;

    std::string dialogs = ReadFile(home + "/dialogs.log");
    EXPECT_NE(dialogs.find("close SELECTEVENT result 1 | 1001 combo sel 11 ["), std::string::npos)
        << dialogs;
    EXPECT_NE(dialogs.find("close SELECTGAME result 1"), std::string::npos) << dialogs;
    EXPECT_NE(dialogs.find("sel 3 ["), std::string::npos) << dialogs;

    // Each seat confirmed once; the mini-game's track, the results' and the board's again.
    uint32_t confirm = EffectHash(kConfirmSound, "MiniGameProgram.Sounds");
    ASSERT_NE(confirm, 0u);
    const std::string audio = ReadFile(home + "/audio.log");
    EXPECT_EQ(PlaysOf(audio, confirm), 4);
    std::vector<long> tracks;
    for (const std::string& line : Lines(audio)) {
        AUDIOLINE a = SplitAudioLine(line);
        if (a.kind == "cd-play") tracks.push_back(std::stol(a.value));
    }
    size_t at = 0;
    for (long track : {5L, 11L}) {
        while (at < tracks.size() && tracks[at] != track)
            ++at;
        EXPECT_LT(at, tracks.size()) << "track " << track;
    }
    ASSERT_LT(at + 1, tracks.size()) << "the board's track after the results";
    EXPECT_TRUE(tracks[at + 1] == 2 || tracks[at + 1] == 3) << tracks[at + 1];

    PNGIMAGE board, shot[sizeof kShots / sizeof kShots[0]];
    ASSERT_TRUE(ReadPng8(home + "/board.png", &board));
    for (size_t i = 0; i < sizeof kShots / sizeof kShots[0]; ++i)
        ASSERT_TRUE(ReadPng8(home + "/" + kShots[i].name + ".png", &shot[i])) << kShots[i].name;
    const int all = 640 * 480;
    EXPECT_GT(Differ(board, shot[0], 0, 0, 640, 480), all / 2) << "the tiles cover the board";
    // Portraits and markers, then the risen panels, then the broken clock change the panel.
    EXPECT_GT(Differ(shot[1], shot[2], 0, 336, 640, 480), 2000);
    EXPECT_GT(Differ(shot[2], shot[3], 0, 336, 150, 480), 500) << "the clock's frame breaks";
    EXPECT_GT(Differ(shot[3], shot[4], 0, 80, 640, 360), all / 4) << "the ranked rows";
    // The HUD is back over the board: the seat's portrait as before, its cash with the prize.
    EXPECT_LT(Differ(board, shot[5], 500, 300, 600, 400), 50) << "the portrait is back";
    EXPECT_GT(Differ(board, shot[5], 520, 436, 600, 456), 20) << "the cash has changed";
    EXPECT_GT(Differ(shot[4], shot[5], 0, 0, 640, 480), all / 2) << "the board is back";
    // The game's own palette while it plays; the board's colours are back after it (the static
    // ones: the board cycles 208 and on).
    auto statics = [](const PNGIMAGE& p) {
        return std::vector<uint8_t>(p.palette.begin(), p.palette.begin() + 208 * 3);
    };
    ASSERT_EQ(board.palette.size(), 768u);
    EXPECT_NE(statics(shot[3]), statics(board));
    EXPECT_EQ(statics(shot[5]), statics(board));
}
} // namespace minigame_program
