// Three whole runs in one user directory: a new game played past a month's start and closed,
// whose round end keeps slot 5; the next run loads slot 5 from the board-game menu and plays on,
// its autosave ring starting again at the first file; a third run, slot 5 damaged, shows the
// message and never enters the play scene, so that no round writes the ring again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/program/run_logs.h"
#include "tests/support/program_runner.h"

namespace {
// Seat 0: the arrow keys, Delete as button 1. The new game of the whole-game run, handed to the
// computer by F11 on its first turn, in fast play; closed a while after the month's statement.
const char* const kFirstRun = "80 press Delete\n"
                              "220 press Delete\n" // Board game
                              "0 await 110\n"
                              "120 press Delete\n" // New game
                              "0 await 220\n"
                              "30 press Delete\n"
                              "70 press Delete\n"
                              "100 press Delete\n"
                              "0 await 240\n"
                              "150 press Delete\n"
                              "230 press Delete\n"
                              "0 await 260\n"
                              "30 press Delete\n" // the opening line
                              "130 press Right\n"
                              "150 press Right\n"
                              "170 press Delete\n"   // the system menu
                              "310 press Up\n"       // from the save list to quit
                              "330 press Up\n"       // to the speed
                              "350 press Right\n"    // fast play
                              "370 press PageDown\n" // closes the menu
                              "520 press Left\n"
                              "540 press Left\n"
                              "560 press Delete\n" // roll
                              "570 down F11\n"
                              "690 press Down\n"
                              "710 press Down\n"
                              "730 press Down\n"
                              "750 press Down\n"
                              "780 press Delete\n"
                              "860 press Delete\n"
                              "900 press Delete\n"
                              "940 press Delete\n"
                              "980 press Delete\n"
                              "1020 press Delete\n"
                              "1060 press Delete\n"
                              "0 await 300\n" // the month's statement
                              "1500 quit\n";

// The board-game menu's second item, then slot 5 in the load slots: down, down, right, button 1.
const char* const kLoadRun = "80 press Delete\n"
                             "220 press Delete\n"
                             "0 await 110\n"
                             "120 press Down\n"
                             "140 press Delete\n"
                             "0 await 210\n"
                             "30 press Down\n"
                             "40 press Down\n"
                             "50 press Right\n"
                             "60 press Delete\n"
                             "0 await 260\n"
                             "10 capture %s/loaded.png\n"
                             "900 quit\n";

// As far as the load scene, whose message button 1 closes; then back at the slots, and closed.
const char* const kRefusedRun = "80 press Delete\n"
                                "220 press Delete\n"
                                "0 await 110\n"
                                "120 press Down\n"
                                "140 press Delete\n"
                                "0 await 210\n"
                                "30 press Down\n"
                                "40 press Down\n"
                                "50 press Right\n"
                                "60 press Delete\n"
                                "0 await 211\n"
                                "60 press Delete\n"
                                "0 await 210\n"
                                "60 quit\n";

bool Exists(const std::string& path) {
    return std::ifstream(path).good();
}

PROGRAMRUN RunOnce(const std::string& home, const std::string& script, const char* frames) {
    ProgramRunner program(home);
    program.AddArg("-w");
    program.SetEnv("PELMUTTO_SEED", "5");
    program.SetEnv("PELMUTTO_DATE", "2031-03-28");
    program.SetEnv("PELMUTTO_MAX_FRAMES", frames);
    program.SetScript(script);
    return program.Run();
}

std::string RingFile(const std::string& home, int n) {
    char name[32];
    snprintf(name, sizeof name, "/Database%04x.dat", 0xaeb8 + n);
    return home + name;
}

TEST(SaveProgram, SlotFiveKeptLoadedAndRefusedWhenDamaged) {
    const std::string home = MakeTestDir("SaveProgram.SlotFiveKeptLoadedAndRefusedWhenDamaged");
    PROGRAMRUN first = RunOnce(home, kFirstRun, "40000");
    ASSERT_EQ(first.exitCode, 0) << "the first game never reached its month's statement\n"
                                 << first.stderrText;
    const std::string slot5 = home + "/Save0005.dat";
    ASSERT_TRUE(Exists(slot5)) << "the round end keeps slot 5";
    const std::string saved = ReadFile(slot5);

    PROGRAMRUN second = RunOnce(home, ScriptInDir(kLoadRun, home), "6000");
    ASSERT_EQ(second.exitCode, 0) << "slot 5 never came back in play\n" << second.stderrText;
    EXPECT_TRUE(Exists(home + "/loaded.png"));
    // The load cleared the ring; the rounds played since wrote it again from its first file.
    ASSERT_TRUE(Exists(RingFile(home, 0))) << second.stderrText;
    bool gap = false;
    for (int n = 1; n < 6; ++n) {
        if (!Exists(RingFile(home, n))) gap = true;
        EXPECT_FALSE(gap && Exists(RingFile(home, n))) << "ring file " << n << " after a gap";
    }

    std::string damaged = ReadFile(slot5);
    ASSERT_GT(damaged.size(), 40u);
    damaged[36] ^= 0x7; // the version word
    std::ofstream(slot5, std::ios::binary | std::ios::trunc) << damaged;
    PROGRAMRUN third = RunOnce(home, kRefusedRun, "3000");
    ASSERT_EQ(third.exitCode, 0) << "the refused load did not lead back to the slots\n"
                                 << third.stderrText;
    EXPECT_NE(third.stderrText.find("load of slot 5"), std::string::npos) << third.stderrText;
    // Start-up clears the ring; no round of a play scene wrote it again.
    for (int n = 0; n < 6; ++n)
        EXPECT_FALSE(Exists(RingFile(home, n))) << "ring file " << n << "\n"
                                                << third.stderrText.substr(0, 3000);
    EXPECT_TRUE(ReadFile(slot5) == damaged) << "the damaged file is left as it was";
    EXPECT_FALSE(saved == damaged);
}
} // namespace
