// Whole runs of the device test through the data builder's device-test command: the arrows and
// W A S D move the two pictures, the right mouse button plays effect 45 panned by the upper
// picture's place, Escape quits through the message box; a run whose leader joystick 0 walks
// off the board ends cleanly.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/program/run_logs.h"
#include "tests/support/program_runner.h"
#include "tools/png_reader.h"

namespace {
PROGRAMRUN RunDeviceTest(const std::string& home, const std::string& script, const char* seed,
                         const char* joysticks = "0") {
    ProgramRunner program(home);
    program.SetEnv("PELMUTTO_JOYSTICKS", joysticks);
    program.SetProgram(PELMUTTO_BUILD_DIR "/pelmutto-data");
    program.AddArg("device-test");
    program.AddArg("0");
    program.SetEnv("PELMUTTO_SEED", seed);
    program.SetEnv("PELMUTTO_MAX_FRAMES", "4000");
    program.SetEnv("PELMUTTO_AUDIO_LOG", home + "/audio.log");
    program.SetScript(script);
    return program.Run();
}

// The pan each sound played once (not looped) started with: the pan line of its buffer at the
// moment it plays.
std::vector<long> Pans(const std::string& log) {
    std::vector<long> pans;
    std::istringstream lines(log);
    std::string lastPan; // "time buffer" of the last pan line
    long lastValue = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string time, kind, buffer;
        long value = 0;
        if (!(words >> time >> kind >> buffer >> value)) continue;
        if (kind == "pan") lastPan = time + " " + buffer, lastValue = value;
        if (kind == "play" && value == 0 && lastPan == time + " " + buffer)
            pans.push_back(lastValue);
    }
    return pans;
}

// W A S D (key set 1) moves the upper picture, the arrows (key set 0) the lower one.
const char* const kMoves = "0 await 10\n"
                           "20 capture %s/start.png\n"
                           "30 down D\n"
                           "40 up D\n"
                           "50 down Up\n"
                           "60 up Up\n"
                           "70 capture %s/moved.png\n"
                           "80 click right\n"
                           "100 press Escape\n"
                           "200 quit\n";

TEST(DeviceTestProgram, KeysMoveThePicturesTheRightButtonPansAndEscapeQuits) {
    const std::string home = MakeTestDir("DeviceTestProgram.Moves");
    const PROGRAMRUN run = RunDeviceTest(home, ScriptInDir(kMoves, home), "1");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.stderrText.find("[message box] Notice: Going to quit!"), std::string::npos)
        << run.stderrText;
    EXPECT_NE(ReadFile(home + "/start.png"), ReadFile(home + "/moved.png"));
    IMAGE8 moved;
    std::vector<uint8_t> palette;
    std::string error;
    ASSERT_TRUE(ReadIndexedPng(home + "/moved.png", &moved, &palette, &error)) << error;
    int lit = 0;
    for (uint8_t index : moved.pixels)
        lit += palette[index * 3] + palette[index * 3 + 1] + palette[index * 3 + 2] > 0;
    EXPECT_GT(lit, (int)moved.pixels.size() / 2) << "the screen shows the board";
    // The upper picture went right from x 450 by 10 a frame while D was held.
    const std::vector<long> pans = Pans(ReadFile(home + "/audio.log"));
    ASSERT_EQ(pans.size(), 1u) << ReadFile(home + "/audio.log");
    bool matched = false;
    for (int frames = 5; frames <= 15; ++frames)
        matched |= pans[0] == (450 + 10 * frames) * 20000 / 640 - 10000;
    EXPECT_TRUE(matched) << "pan " << pans[0];
}

// Joystick 0 held down: the leader keeps walking down, off the board's edge and on.
TEST(DeviceTestProgram, TheLeaderWalksOffTheBoardAndTheRunEndsCleanly) {
    const std::string home = MakeTestDir("DeviceTestProgram.OffTheBoard");
    const PROGRAMRUN run = RunDeviceTest(home,
                                         ScriptInDir("0 await 10\n"
                                                     "1 joy 0 y 65535\n"
                                                     "1500 capture %s/walked.png\n"
                                                     "1510 press Escape\n"
                                                     "1600 quit\n",
                                                     home),
                                         "7", "1");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("runtime error"), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("Going to quit!"), std::string::npos) << run.stderrText;
}
} // namespace
