// Whole runs through the dialogs: the hidden set-up dialog at start ("-setup"), its switches in
// the dialog log and their effect on the start (no logo movie in a window, the economy overlay
// with the debugging switch), and F2 in a debugging board game: the players view, a player's
// money and a tool's quantity edited and seen again when the view is reopened.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/program/run_logs.h"
#include "tests/program/seat_zero_game.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"

namespace {
// The line of the log that starts with `start`, or "".
std::string LogLine(const std::string& log, const std::string& start) {
    for (size_t at = 0; at < log.size();) {
        size_t end = log.find('\n', at);
        std::string line = log.substr(at, end == std::string::npos ? end : end - at);
        if (line.rfind(start, 0) == 0) return line;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return "";
}

// White (or nearly) pixels in the top-left corner, where the economy overlay prints its lines.
int WhiteInCorner(const std::string& png) {
    int width = 0, height = 0, white = 0;
    std::vector<uint8_t> rgb;
    if (!ReadPngRgb(png, &width, &height, &rgb) || width != 640) return -1;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 160; ++x) {
            const uint8_t* p = &rgb[(size_t)(y * width + x) * 3];
            white += p[0] >= 230 && p[1] >= 230 && p[2] >= 230;
        }
    return white;
}

struct SETUPRUN {
    PROGRAMRUN result;
    std::string log, audio, home;
};

SETUPRUN RunSetup(const std::string& name, const std::string& script) {
    SETUPRUN run;
    run.home = MakeTestDir(name);
    ProgramRunner program(run.home);
    program.AddArg("-setup");
    program.SetEnv("PELMUTTO_DIALOG_LOG", run.home + "/dialogs.log");
    program.SetEnv("PELMUTTO_AUDIO_LOG", run.home + "/audio.log");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "3000");
    program.SetScript(ScriptInDir(script, run.home));
    run.result = program.Run();
    run.log = ReadFile(run.home + "/dialogs.log");
    run.audio = ReadFile(run.home + "/audio.log");
    return run;
}

TEST(DialogProgram, TheSetUpDialogsChoicesReplaceTheStartSwitches) {
    // Windowed mode and the debugging switch: no logo movie, and Escape held shows the
    // economy overlay on the title.
    SETUPRUN windowed = RunSetup("DialogProgram.SetUpWindowed", "0 await MODESEL\n"
                                                                "5 press Tab\n"
                                                                "10 press Down\n"
                                                                "15 press Tab\n"
                                                                "20 press Tab\n"
                                                                "25 press Space\n"
                                                                "28 capture %s/setup.png\n"
                                                                "30 press Return\n"
                                                                "0 await 100\n"
                                                                "40 down Escape\n"
                                                                "50 capture %s/overlay.png\n"
                                                                "52 up Escape\n"
                                                                "60 quit\n");
    EXPECT_EQ(windowed.result.exitCode, 0) << windowed.result.stderrText;
    std::string closed = LogLine(windowed.log, "close MODESEL result 1");
    EXPECT_NE(closed.find("1001 combo sel 1 [Full screen|Windowed mode]"), std::string::npos)
        << windowed.log;
    EXPECT_NE(closed.find("1009 check 1 | 1010 check 0 | 1011 check 0"), std::string::npos)
        << windowed.log;
    EXPECT_EQ(windowed.audio.find(" create 1 22050 "), std::string::npos) << windowed.audio;
    EXPECT_GT(WhiteInCorner(windowed.home + "/overlay.png"), 50);

    // Return at once: full screen (the logo movie plays), both selections off.
    SETUPRUN full = RunSetup("DialogProgram.SetUpAtOnce", "0 await MODESEL\n"
                                                          "5 press Return\n"
                                                          "200 quit\n");
    EXPECT_EQ(full.result.exitCode, 0) << full.result.stderrText;
    closed = LogLine(full.log, "close MODESEL result 1");
    EXPECT_NE(closed.find("1001 combo sel 0"), std::string::npos) << full.log;
    EXPECT_NE(closed.find("1009 check 0 | 1010 check 0 | 1011 check 0"), std::string::npos)
        << full.log;
    EXPECT_NE(full.audio.find(" create 1 22050 "), std::string::npos) << full.audio;
}

TEST(DialogProgram, ARunLeftInADialogEndsAtItsFrameLimit) {
    std::string home = MakeTestDir("DialogProgram.LeftInTheDialog");
    ProgramRunner program(home);
    program.AddArg("-setup");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "40");
    PROGRAMRUN result = program.Run();
    EXPECT_EQ(result.exitCode, 3) << result.stderrText;
}

TEST(DialogProgram, TheWindowClosedOverTheSetUpDialogEndsTheProgram) {
    SETUPRUN closed = RunSetup("DialogProgram.SetUpClosed", "0 await MODESEL\n"
                                                            "5 press Escape\n" // unanswered
                                                            "10 quit\n");
    EXPECT_EQ(closed.result.exitCode, 0) << closed.result.stderrText;
    EXPECT_NE(LogLine(closed.log, "close MODESEL result 0"), "") << closed.log;
    EXPECT_EQ(closed.audio.find(" create 1 22050 "), std::string::npos) << closed.audio;
}

// Seat 0 (the arrows, Delete as button 1) plays a debugging game; on its first turn F2 opens
// the players view: View, Money "1500", Shift+Tab back to the tool list, tool 36's line, Space,
// "4", OK in both dialogs, View again, then Escape twice.
// The script a step a line, after the macros that open it.
// clang-format off
const char* const kDebugGame =
    DEBUG_SETUP_LINES
    SEAT_ZERO_GAME_LINES
    "30 press Delete\n" // the opening line
    "120 capture %s/before.png\n"
    "130 press F2\n"
    "0 await SELECTPLAYER\n"
    "5 press Return\n" // View
    "0 await HUMANINFO\n"
    "5 press Tab\n"
    "9 press Tab\n"
    "13 press Tab\n"
    "17 press Tab\n"
    "21 press Tab\n" // Money, its text selected
    "25 text 1500\n"
    "30 down Left Shift\n"
    "31 press Tab\n"
    "35 up Left Shift\n"
    "38 press End\n"
    "42 press Up\n"
    "46 press Up\n"
    "50 press Up\n"
    "54 press Up\n"
    "58 press Up\n"    // tool 36
    "62 press Space\n" // as a double click
    "0 await INPUTQTY\n"
    "5 press Tab\n"
    "9 press Tab\n"
    "13 text 4\n"
    "16 capture %s/quantity.png\n"
    "18 press Return\n"
    "26 press Return\n" // OK of the player's dialog
    "34 press Return\n" // View again
    "0 await HUMANINFO\n"
    "10 capture %s/reopened.png\n"
    "12 press Escape\n"
    "20 press Escape\n" // Exit
    "60 capture %s/after.png\n"
    "200 capture %s/later.png\n"
    "210 quit\n";
// clang-format on

TEST(DialogProgram, FTwoInADebuggingGameEditsAPlayerAndTheEditShowsWhenReopened) {
    std::string home = MakeTestDir("DialogProgram.FTwoInADebuggingGame");
    ProgramRunner program(home);
    program.AddArg("-setup");
    program.SetEnv("PELMUTTO_SEED", "5");
    program.SetEnv("PELMUTTO_DATE", "2031-03-28");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "4000");
    program.SetEnv("PELMUTTO_DIALOG_LOG", home + "/dialogs.log");
    program.SetScript(ScriptInDir(kDebugGame, home));
    PROGRAMRUN result = program.Run();
    EXPECT_EQ(result.exitCode, 0) << result.stderrText;
    std::string log = ReadFile(home + "/dialogs.log");
    EXPECT_NE(LogLine(log, "close INPUTQTY result 1 | 1004 edit \"4\""), "") << log;
    std::string edited = LogLine(log, "close HUMANINFO result 1");
    EXPECT_NE(edited.find("1004 edit \"1500\""), std::string::npos) << log;
    // The second "open HUMANINFO" line: the player as the dialog finds it again.
    size_t second = log.find("open HUMANINFO", log.find("open HUMANINFO") + 1);
    ASSERT_NE(second, std::string::npos) << log;
    std::string reopened = LogLine(log.substr(second), "open HUMANINFO");
    EXPECT_NE(reopened.find("1004 edit \"1500\""), std::string::npos) << reopened;
    EXPECT_NE(reopened.find("Tool 36, Qty 4|"), std::string::npos) << reopened;
    EXPECT_NE(LogLine(log, "close SELECTPLAYER result 1"), "") << log;
    // The keys of the dialogs never reached the game: the turn menu waits where it was.
    PNGIMAGE before, after;
    ASSERT_TRUE(ReadPng8(home + "/before.png", &before));
    ASSERT_TRUE(ReadPng8(home + "/later.png", &after));
    int changed = 0;
    for (int y = 428; y < 462; ++y) // the menu's buttons, below its tip
        for (int x = 140; x < 350; ++x)
            changed += before.pixels[(size_t)y * 640 + x] != after.pixels[(size_t)y * 640 + x];
    EXPECT_LT(changed, 200) << "the turn menu moved";
}
} // namespace
