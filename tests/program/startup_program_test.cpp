// Whole runs of the start-up on the sample set: the logo movie in full screen and not in a
// window, command lines that are no switch still reaching a working title, a machine without a
// sound device playing on silently, and a failing start-up stage ending the program with its
// messages and code 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/program/run_logs.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"

namespace fs = std::filesystem;

namespace {
// The colour type byte of a PNG's header: 3 indexed (the 8-bit screen), 2 RGB (the movie mode).
int PngColourType(const std::string& path) {
    std::string bytes = ReadFile(path);
    return bytes.size() > 25 ? (uint8_t)bytes[25] : -1;
}

// The first frame and the sound events of a run that ends at its frame limit.
struct LOGORUN {
    int firstFrameColourType;
    std::string audioLog;
    std::string home;
};

LOGORUN RunStart(const std::string& name, bool windowed) {
    std::string home = MakeTestDir(name);
    ProgramRunner run(home);
    if (windowed) run.AddArg("-w");
    run.SetEnv("PELMUTTO_AUDIO_LOG", home + "/audio.log");
    run.SetEnv("PELMUTTO_MAX_FRAMES", "150");
    run.SetScript("0 capture " + home + "/first.png\n100 capture " + home + "/later.png\n");
    PROGRAMRUN result = run.Run();
    EXPECT_EQ(result.exitCode, 3) << result.stderrText;
    return {PngColourType(home + "/first.png"), ReadFile(home + "/audio.log"), home};
}

TEST(StartupProgram, FullScreenPlaysTheLogoMovieAndAWindowDoesNot) {
    LOGORUN full = RunStart("startup-fullscreen", false);
    EXPECT_EQ(full.firstFrameColourType, 2);
    // The movie's sound: a stream at 22,050 Hz started looping.
    EXPECT_NE(full.audioLog.find(" create 1 22050 "), std::string::npos) << full.audioLog;
    EXPECT_NE(full.audioLog.find(" play 1 1 "), std::string::npos) << full.audioLog;
    // A frame of the movie itself: the sample logo's sky above its green hills.
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(ReadPngRgb(full.home + "/later.png", &width, &height, &rgb));
    ASSERT_EQ(width * height, 640 * 480);
    const uint8_t* top = &rgb[(size_t)(10 * 640 + 320) * 3];
    const uint8_t* bottom = &rgb[(size_t)(470 * 640 + 320) * 3];
    EXPECT_GT(top[2], top[1]);       // blue sky
    EXPECT_GT(bottom[1], bottom[2]); // green ground

    LOGORUN windowed = RunStart("startup-windowed", true);
    EXPECT_EQ(windowed.firstFrameColourType, 3);
    EXPECT_EQ(windowed.audioLog.find(" create 1 22050 "), std::string::npos) << windowed.audioLog;
}

// The command line is compared whole, so these are no switch and open no set-up dialog: the
// program names the line once, starts in full screen as without one and its title comes up
// drawn in the 8-bit screen.
TEST(StartupProgram, ACommandLineThatIsNoSwitchStillReachesTheTitle) {
    for (const char* line : {"-w -setup", "-setup -w", "-w -s", "-W"}) {
        std::string home = MakeTestDir(std::string("startup-line ") + line);
        ProgramRunner run(home);
        for (size_t at = 0; line[at];) {
            size_t end = std::string(line).find(' ', at);
            run.AddArg(std::string(line).substr(at, end == std::string::npos ? end : end - at));
            at = end == std::string::npos ? std::string(line).size() : end + 1;
        }
        run.SetEnv("PELMUTTO_MAX_FRAMES", "3000");
        run.SetScript("0 await 100\n30 capture " + home + "/title.png\n40 quit\n");
        PROGRAMRUN result = run.Run();
        ASSERT_EQ(result.exitCode, 0) << line << ": the title never came\n" << result.stderrText;
        const std::string named = "The command line \"" + std::string(line) + "\" is not one";
        const size_t at = result.stderrText.find(named);
        EXPECT_NE(at, std::string::npos) << result.stderrText;
        EXPECT_EQ(result.stderrText.find(named, at + 1), std::string::npos) << result.stderrText;
        EXPECT_EQ(PngColourType(home + "/title.png"), 3) << line;
        PNGIMAGE title;
        ASSERT_TRUE(ReadPng8(home + "/title.png", &title)) << line;
        // A screen drawn, not a blank or a single fill: the backdrop, the card and the prompt.
        std::set<uint8_t> colours(title.pixels.begin(), title.pixels.end());
        EXPECT_GE(colours.size(), 16u) << line;
    }
}

// SDL's audio through a driver name that SDL does not have, so that SDL opens no audio device:
// the sound stage takes the silent device, says so in one line with SDL's reason, and the title
// comes up as with sound; no message box stops the start.
TEST(StartupProgram, WithoutASoundDeviceTheGameReachesTheTitleSilently) {
    std::string home = MakeTestDir("startup-no-sound");
    ProgramRunner run(home);
    run.AddArg("-w");
    run.SetEnv("PELMUTTO_AUDIO", "sdl");
    run.SetEnv("SDL_AUDIODRIVER", "pelmutto-no-such-driver");
    run.SetEnv("PELMUTTO_MAX_FRAMES", "3000");
    run.SetScript("0 await 100\n30 capture " + home + "/title.png\n40 quit\n");
    PROGRAMRUN result = run.Run();
    ASSERT_EQ(result.exitCode, 0) << "the title never came\n" << result.stderrText;
    const std::string& said = result.stderrText;
    size_t line = said.find("No sound: SDL opened no audio device");
    ASSERT_NE(line, std::string::npos) << said;
    EXPECT_EQ(said.find("No sound:", line + 1), std::string::npos) << "said once: " << said;
    const std::string first = said.substr(line, said.find('\n', line) - line);
    EXPECT_NE(first.find("pelmutto-no-such-driver"), std::string::npos) << first;
    EXPECT_NE(first.find("SDL_AUDIODRIVER"), std::string::npos) << first;
    EXPECT_EQ(said.find("[message box]"), std::string::npos) << said;
    PNGIMAGE title;
    ASSERT_TRUE(ReadPng8(home + "/title.png", &title));
    std::set<uint8_t> colours(title.pixels.begin(), title.pixels.end());
    EXPECT_GE(colours.size(), 16u);
}

// SDL's ALSA driver on a machine without a sound card (or with one): the ALSA library prints a
// line for each configuration step it fails, which the game keeps off standard error while it
// opens the device; where no device opens, the game's own line says why.
TEST(StartupProgram, TheAlsaLibrarysOwnErrorLinesStayQuiet) {
    std::string home = MakeTestDir("startup-alsa");
    ProgramRunner run(home);
    run.AddArg("-w");
    run.SetEnv("PELMUTTO_AUDIO", "sdl");
    run.SetEnv("SDL_AUDIODRIVER", "alsa");
    run.SetEnv("PELMUTTO_MAX_FRAMES", "3000");
    run.SetScript("0 await 100\n10 quit\n");
    PROGRAMRUN result = run.Run();
    ASSERT_EQ(result.exitCode, 0) << result.stderrText;
    EXPECT_EQ(result.stderrText.find("ALSA lib"), std::string::npos) << result.stderrText;
}

TEST(StartupProgram, MissingEffectsFileEndsWithTheStageMessages) {
    std::string data = MakeTestDir("startup-nosfx-data");
    for (const fs::directory_entry& entry :
         fs::directory_iterator(std::string(PELMUTTO_BUILD_DIR) + "/data"))
        if (entry.path().filename() != "sfx.dat")
            fs::create_symlink(entry.path(), data + "/" + entry.path().filename().string());
    ProgramRunner run(MakeTestDir("startup-nosfx"));
    run.SetEnv("PELMUTTO_DATA", data);
    run.AddArg("-w");
    PROGRAMRUN result = run.Run();
    EXPECT_EQ(result.exitCode, 1);
    size_t own = result.stderrText.find("Error in reading SFX.DAT");
    size_t general =
        result.stderrText.find("Error in hardware initialization, program cannot run!");
    ASSERT_NE(own, std::string::npos) << result.stderrText;
    ASSERT_NE(general, std::string::npos) << result.stderrText;
    EXPECT_LT(own, general);
}
} // namespace
