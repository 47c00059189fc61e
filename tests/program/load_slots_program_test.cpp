// A whole run through the board-game menu to the load slots: two saved games made by the game's
// writer under names of other cases and a file cut short, their times set; the slots show
// them, the cut one is refused with the message and the slots come back, and slot 3 loads into
// the play scene. The captures are kept for a person to look at.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/program/seat_zero_game.h"
#include "tests/support/program_runner.h"
#include "tools/save_fixture.h"

namespace load_slots_program {
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes, size_t size) {
    std::ofstream(path, std::ios::binary).write((const char*)bytes.data(), (std::streamsize)size);
}

void SetWriteTime(const std::string& path, long seconds) {
    const struct timeval when[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimes(path.c_str(), when), 0) << path;
}

bool Exists(const std::string& path) {
    return std::ifstream(path).good();
}

// Seat 0: the arrows with Delete as button 1. Slot 1 is below slot 0, slot 3 right of it.
// clang-format off
const char* const kScript =
    LOAD_SLOTS_LINES
    "40 capture %s/slots.png\n"
    "50 press Down\n"
    "60 capture %s/slot1.png\n"
    "70 press Delete\n"
    "0 await 211\n"
    "30 capture %s/refused.png\n"
    "60 press Delete\n"
    "0 await 210\n"
    "40 capture %s/slots-again.png\n"
    "50 press Right\n"
    "70 press Delete\n"
    "0 await 260\n"
    "30 capture %s/loaded.png\n"
    "40 quit\n";
// clang-format on

TEST(LoadSlotsProgram, SlotsShowTheSavesRefuseTheCutOneAndLoadSlotThree) {
    const std::string home = MakeTestDir("LoadSlotsProgram.ShowRefuseLoad");
    const std::vector<uint8_t> save = MakeSampleSave();
    WriteBytes(home + "/SAVE0003.DAT", save, save.size());
    WriteBytes(home + "/Save0005.dat", save, save.size());
    WriteBytes(home + "/Save0001.dat", save, 60);
    SetWriteTime(home + "/SAVE0003.DAT", 1900000000); // 17:46 UTC
    SetWriteTime(home + "/Save0005.dat", 1900003600);
    SetWriteTime(home + "/Save0001.dat", 1900007200);
    ProgramRunner program(home);
    program.AddArg("-w");
    program.SetEnv("TZ", "UTC");
    program.SetEnv("PELMUTTO_SEED", "3");
    program.SetEnv("PELMUTTO_DATE", "2031-03-28");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "4000");
    program.SetScript(ScriptInDir(kScript, home));
    const PROGRAMRUN run = program.Run();
    ASSERT_EQ(run.exitCode, 0) << "the run never reached the play scene\n" << run.stderrText;
    EXPECT_NE(run.stderrText.find("Save0001.dat holds no header of this version"),
              std::string::npos)
        << run.stderrText;
    EXPECT_NE(run.stderrText.find("load of slot 1"), std::string::npos) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("load of slot 3"), std::string::npos) << run.stderrText;
    for (const char* capture : {"slots", "slot1", "refused", "slots-again", "loaded"})
        EXPECT_TRUE(Exists(home + "/" + capture + ".png")) << capture;
}
} // namespace load_slots_program
