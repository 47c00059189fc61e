// Whole runs: scripted input reaches a stand-in scene's controller as newly pressed bits exactly
// once per press, and a malformed input verb stops the run.
#include <gtest/gtest.h>
#include <string>

#include "tests/support/program_runner.h"

namespace {
int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(ControllerProgram, ScriptedPressReachesTheSceneControllerOnce) {
    ProgramRunner run(MakeTestDir("controller_program_press"));
    run.AddArg("-w"); // no logo movie
    // Through the title prompt and its menu to the controller set-up, which is a stand-in that
    // reports what it is pressed. There: key set 0's up arrow (seat 0), held for two frames; the
    // mouse's left button (seat 1); key set 1's button 2 held for ten frames.
    run.SetScript("80 press Q\n"
                  "220 press Down\n"
                  "230 press Down\n"
                  "240 press Q\n"
                  "400 press Up\n"
                  "410 click left\n"
                  "420 down E\n"
                  "430 up E\n"
                  "450 quit\n");
    PROGRAMRUN result = run.Run();
    EXPECT_EQ(result.exitCode, 0) << result.stderrText;
    EXPECT_EQ(CountOf(result.stderrText, "newly pressed directions 0x1 buttons 0x0"), 1)
        << result.stderrText;
    EXPECT_EQ(CountOf(result.stderrText, "newly pressed directions 0x0 buttons 0x1"), 1)
        << result.stderrText;
    EXPECT_EQ(CountOf(result.stderrText, "newly pressed directions 0x0 buttons 0x2"), 1)
        << result.stderrText;
    EXPECT_EQ(CountOf(result.stderrText, "newly pressed"), 3) << result.stderrText;
}

TEST(ControllerProgram, MalformedInputVerbStopsTheRun) {
    for (const char* line :
         {"0 joy 0 x 5\n", "0 mouse 10\n", "0 click middle\n", "0 joybutton 0 1 sideways\n"}) {
        ProgramRunner run(MakeTestDir("controller_program_bad"));
        run.SetScript(line);
        PROGRAMRUN result = run.Run();
        EXPECT_EQ(result.exitCode, 2) << line << result.stderrText;
    }
}
} // namespace
