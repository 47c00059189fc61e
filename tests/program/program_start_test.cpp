// The whole program, headless: it quits on request, captures frames, refuses a second copy, runs
// without its lock where the user folder takes none, and ends runs that go on too long or whose
// script is bad.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"

namespace {
// True while another process holds the single-instance lock of the user directory `home`.
bool LockHeld(const std::string& home) {
    int fd = open((home + "/pelmutto.lock").c_str(), O_RDWR);
    if (fd < 0) return false;
    struct flock probe = {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    bool held = fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    close(fd);
    return held;
}
} // namespace

TEST(Program, QuitsWithCodeZeroAndWritesCaptures) {
    std::string home = MakeTestDir("program-quit");
    std::string capture = home + "/frame3.png";
    ProgramRunner run(home);
    run.AddArg("-w"); // no logo movie
    run.SetScript("3 capture " + capture + "\n5 quit\n");
    PROGRAMRUN result = run.Run();
    EXPECT_EQ(result.exitCode, 0) << result.stderrText;
    PNGIMAGE image;
    ASSERT_TRUE(ReadPng8(capture, &image));
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 480);
    EXPECT_EQ(image.palette.size(), 768u);
}

TEST(Program, ClosingTheWindowQuits) {
    std::string home = MakeTestDir("program-close");
    ProgramRunner run(home);
    run.SetScript("2 quit\n");
    EXPECT_EQ(run.Run().exitCode, 0);
}

TEST(Program, RunWithoutQuitEndsAtTheFrameLimit) {
    std::string home = MakeTestDir("program-limit");
    ProgramRunner run(home);
    run.SetEnv("PELMUTTO_MAX_FRAMES", "40");
    PROGRAMRUN result = run.Run();
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.stderrText.find("PELMUTTO_MAX_FRAMES"), std::string::npos);
}

TEST(Program, BadScriptsFail) {
    std::string home = MakeTestDir("program-badscript");
    ProgramRunner unreadable(home);
    unreadable.SetEnv("PELMUTTO_SCRIPT", home + "/missing.txt");
    PROGRAMRUN missing = unreadable.Run();
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.stderrText.find("missing.txt"), std::string::npos) << missing.stderrText;
    ProgramRunner malformed(home);
    malformed.SetScript("press Return\n");
    EXPECT_EQ(malformed.Run().exitCode, 2);
    ProgramRunner unknownKey(home);
    unknownKey.SetScript("1 press NoSuchKey\n");
    PROGRAMRUN result = unknownKey.Run();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.stderrText.find("NoSuchKey"), std::string::npos);
}

TEST(Program, SecondCopyIsRefusedWhileTheFirstRuns) {
    std::string home = MakeTestDir("program-second");
    ProgramRunner first(home);
    first.SetEnv("PELMUTTO_MAX_FRAMES", "100000000"); // runs until the test ends it
    int pid = first.Start();
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 500 && !LockHeld(home); ++i)
        usleep(10000);
    ASSERT_TRUE(LockHeld(home));

    ProgramRunner second(home);
    second.SetScript("1 quit\n");
    PROGRAMRUN result = second.Run();
    kill(pid, SIGKILL);
    first.Wait();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.stderrText.find("[message box] Error: One copy of program is running"),
              std::string::npos)
        << result.stderrText;

    // Once the first copy is gone its lock is gone with it.
    ProgramRunner third(home);
    third.SetScript("1 quit\n");
    EXPECT_EQ(third.Run().exitCode, 0);
}

// A user folder that takes no lock file: as root a read-only folder still takes one, so a folder
// stands in its place, and another where the registry record's rewrite goes. One line names the
// lock file and why; the game plays on, and the write that fails says so with its own line.
TEST(Program, AFolderThatTakesNoLockSaysSoAndTheGamePlaysOn) {
    std::string home = MakeTestDir("program-no-lock");
    ASSERT_EQ(mkdir((home + "/pelmutto.lock").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((home + "/registry").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((home + "/registry/Data.tmp").c_str(), 0755), 0);
    ProgramRunner run(home);
    run.AddArg("-w");
    run.SetScript("0 await 100\n5 quit\n");
    PROGRAMRUN result = run.Run();
    EXPECT_EQ(result.exitCode, 0) << result.stderrText;
    const std::string reason = strerror(EISDIR);
    EXPECT_NE(result.stderrText.find(home + "/pelmutto.lock: cannot be opened (" + reason +
                                     "); the game runs without its single-copy lock\n"),
              std::string::npos)
        << result.stderrText;
    EXPECT_NE(result.stderrText.find("registry/Data: cannot be written (" + reason + ")"),
              std::string::npos)
        << result.stderrText;
}

// The SDL backend without a display: SDL would fall back to a driver that shows nothing, and the
// game would run unseen; start-up stops with its message on standard error and exit code 1.
TEST(Program, WithoutADisplayStartUpStopsWithItsMessage) {
    std::string home = MakeTestDir("program-no-display");
    ProgramRunner run(home);
    run.SetProgram("/usr/bin/timeout"); // a run that goes on is ended, and fails the test
    run.AddArg("60");
    run.AddArg(PELMUTTO_EXE);
    run.AddArg("-w");
    run.SetEnv("PELMUTTO_VIDEO", "sdl");
    run.SetEnv("PELMUTTO_AUDIO", "sdl");
    run.SetEnv("SDL_AUDIODRIVER", "dummy");
    run.SetEnv("SDL_VIDEODRIVER", "");
    run.SetEnv("DISPLAY", "");
    run.SetEnv("WAYLAND_DISPLAY", "");
    run.SetEnv("XDG_RUNTIME_DIR", "/nonexistent/pelmutto-no-runtime-dir");
    PROGRAMRUN result = run.Run();
    EXPECT_EQ(result.exitCode, 1) << result.stderrText;
    EXPECT_NE(result.stderrText.find("Cannot open the window, program cannot run!"),
              std::string::npos)
        << result.stderrText;
}

// A headless run never loads SDL, which the window, the sound and the controllers open when they
// first need it (the loader names every library it loads, at start and on request).
TEST(Program, AHeadlessRunLoadsNoSdl) {
    std::string home = MakeTestDir("program-no-sdl");
    ProgramRunner run(home);
    run.AddArg("-w");
    run.SetEnv("LD_DEBUG", "files");
    run.SetScript("80 press Q\n160 quit\n"); // past the title prompt, to the menu and its sounds
    PROGRAMRUN result = run.Run();
    EXPECT_EQ(result.exitCode, 0) << result.stderrText;
    EXPECT_NE(result.stderrText.find("file=libpng16"), std::string::npos)
        << "the loader said nothing";
    EXPECT_EQ(result.stderrText.find("libSDL2"), std::string::npos);
}
