// A whole debugging run in which the tester picks the events: E held makes every walk meet an
// event on its first step, and "Select Event" gives the cards kinds 8 (cash), 22 (shrinking),
// 27 (collapse) and 30 (carried to site 3) in turn; the dialog log, the sounds and the saved
// game tell what happened, and the captures of each card and its effect are kept for a person.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/program/run_logs.h"
#include "tests/program/seat_zero_game.h"
#include "tests/support/builder_tool.h"
#include "tests/support/program_runner.h"

namespace event_selection_program {
const int kKinds[4] = {8, 22, 27, 30};
const int kPickSound = 82; // the event scene's card pick

// Seat 0 says its opening line and rolls as a person; E and 3 are held from then on (every walk
// draws an event, every lot a player stops beside becomes its level-2 house) and F11 gives the
// seat to the computer from its next turn. The first turn's build question is still the
// person's: Delete builds.
const char* const kStart =
    DEBUG_EVENT_SELECTION_SETUP_LINES SEAT_ZERO_GAME_LINES "30 press Delete\n"  // the opening line
                                                           "120 press Delete\n" // roll
                                                           "125 down E\n"
                                                           "126 down 3\n"
                                                           "130 down F11\n";

// What a person should see of each pick, in frames from the dialog's first frame.
struct SHOT {
    int kind, frame;
    const char* name;
};
const SHOT kShots[] = {
    {8, 115, "card-8"},        {8, 225, "money-label-8"}, {22, 180, "card-22"},
    {22, 313, "small-22"},     {27, 175, "card-27"},      {27, 290, "collapse-27"},
    {27, 330, "collapsed-27"}, {30, 205, "card-30"},      {30, 350, "site3-30"},
};

// One dialog's lines: Tab twice to the list, Down once per kind, Return (OK), then the captures
// and, for the first pick, the build question of the person's turn.
std::string PickLines(int kind, const std::string& dir) {
    std::vector<std::pair<int, std::string>> lines = {{5, "press Tab"}, {10, "press Tab"}};
    int frame = 15;
    for (int i = 0; i < kind; ++i, frame += 4)
        lines.push_back({frame, "press Down"});
    lines.push_back({frame + 5, "press Return"});
    if (kind == 8) lines.push_back({760, "press Delete"});
    for (const SHOT& s : kShots)
        if (s.kind == kind) lines.push_back({s.frame, "capture " + dir + "/" + s.name + ".png"});
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text = "0 await SELECTEVENT\n";
    for (const auto& l : lines)
        text += std::to_string(l.first) + " " + l.second + "\n";
    return text;
}

TEST(EventSelectionProgram, TheTesterPicksFourEventsAndEachActs) {
    std::string home = MakeTestDir("EventSelectionProgram.FourPickedEvents");
    std::string script = kStart;
    for (int kind : kKinds)
        script += PickLines(kind, home);
    // The fifth walk's dialog comes once the four have acted and the day's round has ended.
    script += "0 await SELECTEVENT\n5 quit\n";
    ProgramRunner program(home);
    program.AddArg("-setup");
    program.SetEnv("PELMUTTO_SEED", "3");
    program.SetEnv("PELMUTTO_DATE", "2031-03-28");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "30000");
    program.SetEnv("PELMUTTO_DIALOG_LOG", home + "/dialogs.log");
    program.SetEnv("PELMUTTO_AUDIO_LOG", home + "/audio.log");
    program.SetScript(script);
    PROGRAMRUN result = program.Run();
    ASSERT_EQ(result.exitCode, 0) << "a walk never met its event\n" << result.stderrText;

    // Each pick was taken (OK, the kind selected, asked again next time) and none refused: a
    // refused kind would have opened the dialog again for the same card.
    std::vector<std::string> closes;
    for (const std::string& line : Lines(ReadFile(home + "/dialogs.log")))
        if (line.rfind("close SELECTEVENT", 0) == 0) closes.push_back(line);
    ASSERT_EQ(closes.size(), 5u) << ReadFile(home + "/dialogs.log");
    for (int i = 0; i < 4; ++i) {
        std::string sel = "1001 combo sel " + std::to_string(kKinds[i]) + " [";
        EXPECT_EQ(closes[i].rfind("close SELECTEVENT result 1 |", 0), 0u) << closes[i];
        EXPECT_NE(closes[i].find(sel), std::string::npos) << closes[i];
        EXPECT_NE(closes[i].find("1009 check 0"), std::string::npos) << closes[i];
    }
    // Five cards were picked, the four and the next day's, each with its sound (which other
    // moments of the game share).
    uint32_t pick = EffectHash(kPickSound, "EventSelectionProgram.Sounds");
    ASSERT_NE(pick, 0u);
    EXPECT_GE(PlaysOf(ReadFile(home + "/audio.log"), pick), 5);

    // The round end after the four kept slot 5: everyone shrank for five days (one lasting
    // event each) and got the bank's 1000, which a seat that bought nothing still holds.
    BUILDERRUN info = RunBuilderTool(home + "/builder", "save-info '" + home + "/Save0005.dat'");
    ASSERT_EQ(info.code, 0) << info.out;
    EXPECT_NE(info.out.find("every check passed"), std::string::npos) << info.out;
    int seats = 0;
    for (const std::string& line : Lines(info.out)) {
        if (line.rfind("seat ", 0) != 0 || line.find(": character") == std::string::npos) continue;
        ++seats;
        EXPECT_NE(line.find(", 1 events"), std::string::npos) << line;
        if (line.find(", 0 lots") != std::string::npos) {
            EXPECT_NE(line.find("cash 2000,"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(seats, 4) << info.out;

    PNGIMAGE shot[sizeof kShots / sizeof kShots[0]];
    for (size_t i = 0; i < sizeof kShots / sizeof kShots[0]; ++i)
        ASSERT_TRUE(ReadPng8(home + "/" + kShots[i].name + ".png", &shot[i])) << kShots[i].name;
    // The four cards' texts differ.
    const PNGIMAGE* cards[4] = {&shot[0], &shot[2], &shot[4], &shot[7]};
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_GT(Differ(*cards[a], *cards[b], 268, 28, 496, 80), 200)
                << kKinds[a] << " " << kKinds[b];
}
} // namespace event_selection_program
