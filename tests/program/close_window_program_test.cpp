// Closing the window while a person's message window waits for its button ends the run at once:
// the wait gives up and the frame loop takes the quit, as it does everywhere else.
#include <gtest/gtest.h>

#include <string>

#include "tests/program/seat_zero_game.h"
#include "tests/support/program_runner.h"

namespace {
TEST(CloseWindowProgram, AWaitingMessageWindowDoesNotHoldTheQuit) {
    std::string home = MakeTestDir("close-window-message");
    ProgramRunner program(home);
    program.SetEnv("PELMUTTO_SEED", "3");
    // Seat 0's opening line waits for button 1, which never comes; the window is closed
    // instead. Without the quit the run would go on to its frame limit and end with code 3.
    program.SetEnv("PELMUTTO_MAX_FRAMES", "4000");
    program.SetScript("0 await 100\n" SEAT_ZERO_GAME_LINES "200 quit\n");
    PROGRAMRUN result = program.Run();
    EXPECT_EQ(result.exitCode, 0) << result.stderrText;
}
} // namespace
