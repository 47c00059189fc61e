// Whole runs of the controller set-up: seat 0 is given the W A S D keys (seat 1's mouse opens
// the list, a held arrow moves its cursor one row only, seat 2's key set is handed to seat 0's
// old device); the registry value holds the layout; in a second run in the same user directory
// the set-up shows seat 0's new device and Q joins seat 0 in player select. A malformed input
// verb stops a run.
#include <gtest/gtest.h>

#include <string>

#include "engine/controller.h"
#include "engine/reg_record.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "tests/support/picture_in_place.h"
#include "tests/support/program_runner.h"

namespace {
// Key set 0 is the arrows with Delete as button 1; key set 1 W A S D with Q.
const char* const kFirstRun = "80 press Delete\n" // the title prompt
                              "220 press Down\n"
                              "230 press Down\n"
                              "240 press Delete\n" // Controllers
                              "0 await 130\n"
                              "20 click left\n" // seat 1's mouse: the list for seat 0
                              "40 down Down\n"  // held ten frames: one row down
                              "50 up Down\n"
                              "60 capture %s/setup-list.png\n"
                              "70 press Delete\n" // W A S D for seat 0
                              "90 capture %s/setup-chosen.png\n"
                              "100 press Down\n"
                              "110 press Down\n"
                              "120 press Right\n" // the exit opens
                              "150 capture %s/setup-exit.png\n"
                              "160 press Delete\n" // leave
                              "0 await 100\n"
                              "40 capture %s/title-again.png\n"
                              "50 quit\n";

const char* const kSecondRun = "80 press Delete\n"
                               "220 press Down\n"
                               "230 press Down\n"
                               "240 press Delete\n"
                               "0 await 130\n"
                               "40 capture %s/setup-again.png\n"
                               "50 press Down\n"
                               "60 press Down\n"
                               "70 press Right\n"
                               "100 press Delete\n" // leave, nothing changed
                               "0 await 100\n"
                               "60 press Delete\n" // Board game
                               "0 await 110\n"
                               "120 press Delete\n" // New game
                               "0 await 220\n"
                               "30 capture %s/select-open.png\n"
                               "40 press Q\n" // seat 0 joins
                               "60 capture %s/select-joined.png\n"
                               "70 quit\n";

int Transparent(const PNGIMAGE& picture) {
    int n = 0;
    for (uint8_t v : picture.pixels)
        n += v == 255;
    return n;
}

std::string Script(const std::string& dir, const char* text) {
    std::string script = text;
    for (size_t at; (at = script.find("%s")) != std::string::npos;)
        script.replace(at, 2, dir);
    return script;
}

// Every drawn pixel of the picture shown unchanged with its top left at (x, y).
bool ShownAt(const PNGIMAGE& capture, const PNGIMAGE& picture, int x, int y) {
    INPLACE in = CountInPlace(capture, picture, x, y);
    return in.drawn == picture.width * picture.height - Transparent(picture) && in.drawn > 0 &&
           in.shown == in.drawn;
}

// Shown at x and some y (player select's signs bob).
bool ShownInColumn(const PNGIMAGE& capture, const PNGIMAGE& picture, int x) {
    for (int y = 0; y + picture.height <= capture.height; ++y)
        if (ShownAt(capture, picture, x, y)) return true;
    return false;
}

REGRECORD StoredRecord(const std::string& home) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", home.c_str());
    REGRECORD record = {};
    EXPECT_EQ(LoadRegRecord(&record), 1);
    return record;
}

TEST(ControllerProgram, SeatZeroGetsWasdAndKeepsItAfterARestart) {
    std::string home = MakeTestDir("ControllerProgram.SeatZeroGetsWasdAndKeepsItAfterARestart");
    {
        ProgramRunner run(home);
        run.AddArg("-w"); // no logo movie
        run.SetEnv("TZ", "UTC");
        run.SetEnv("PELMUTTO_MAX_FRAMES", "2000");
        run.SetScript(Script(home, kFirstRun));
        PROGRAMRUN result = run.Run();
        ASSERT_EQ(result.exitCode, 0) << result.stderrText;
    }
    REGRECORD record = StoredRecord(home);
    EXPECT_EQ(record.layoutSaved, 1u);
    const CONTROLLERPAIR kLayout[SEAT_COUNT] = {
        {CTRL_KEYBOARD, 1}, {CTRL_MOUSE, 0}, {CTRL_KEYBOARD, 0}, {CTRL_KEYBOARD, 2}};
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        EXPECT_EQ(record.layout[seat].kind, kLayout[seat].kind) << seat;
        EXPECT_EQ(record.layout[seat].argument, kLayout[seat].argument) << seat;
    }

    ProgramRunner again(home);
    again.AddArg("-w");
    again.SetEnv("TZ", "UTC");
    again.SetEnv("PELMUTTO_MAX_FRAMES", "3000");
    again.SetScript(Script(home, kSecondRun));
    PROGRAMRUN result = again.Run();
    ASSERT_EQ(result.exitCode, 0) << result.stderrText;

    PNGIMAGE setup, open, joined, wasd, arrows;
    ASSERT_TRUE(ReadPng8(home + "/setup-again.png", &setup));
    ASSERT_TRUE(ReadPng8(home + "/select-open.png", &open));
    ASSERT_TRUE(ReadPng8(home + "/select-joined.png", &joined));
    ASSERT_TRUE(RenderPackPicture(home, "sprite2", 424 + 5, &wasd));
    ASSERT_TRUE(RenderPackPicture(home, "sprite2", 424 + 4, &arrows));
    EXPECT_TRUE(ShownAt(setup, wasd, 108, 130)) << "seat 0's box shows W A S D";
    EXPECT_TRUE(ShownAt(setup, arrows, 334, 130)) << "seat 2's box shows the arrows";
    // Player select's open seats show their controllers' signs at 60 + 133 x seat.
    EXPECT_TRUE(ShownInColumn(open, wasd, 60)) << "seat 0 waits for W A S D";
    EXPECT_TRUE(ShownInColumn(open, arrows, 60 + 2 * 133)) << "seat 2 waits for the arrows";
    EXPECT_FALSE(ShownInColumn(joined, wasd, 60)) << "Q joined seat 0";
    EXPECT_TRUE(ShownInColumn(joined, arrows, 60 + 2 * 133)) << "seat 2 is still open";
    EXPECT_EQ(StoredRecord(home).layoutSaved, 1u) << "leaving unchanged stored nothing";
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
