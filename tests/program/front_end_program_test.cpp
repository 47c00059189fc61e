// Whole runs through the front end on the sample set: the title reached and drawn the same in
// every run, a scripted walk title -> board-game menu -> back -> mini-game menu -> back -> Exit
// ending with code 0, and the effects and voices of that walk heard in order.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/memory.h"
#include "engine/pack_file.h"
#include "engine/res_pack.h"
#include "engine/wave_image.h"
#include "platform/audio_headless.h"
#include "platform/files.h"
#include "tests/program/run_logs.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"

namespace front_end_program {
const std::string kSampleSet = std::string(PELMUTTO_BUILD_DIR) + "/data";

// The walk: button 1 of key set 1 is Q, button 2 is E. Each step waits for the panel to open.
const char* const kWalk = "80 press Q\n"  // the title prompt
                          "220 press Q\n" // Board game
                          "340 capture %s/board.png\n"
                          "350 press E\n" // back
                          "480 press Down\n"
                          "490 press Q\n" // Mini games
                          "610 capture %s/mini.png\n"
                          "620 press E\n" // back
                          "750 press Down\n"
                          "760 press Down\n"
                          "770 press Down\n"
                          "780 press Down\n"
                          "800 press Q\n"; // Exit

std::string WalkScript(const std::string& home) {
    std::string script = kWalk;
    for (size_t at; (at = script.find("%s")) != std::string::npos;)
        script.replace(at, 2, home);
    return script;
}

// The hashes of the PLAY events, in order.
std::vector<uint32_t> PlayedHashes(const std::string& log) {
    std::vector<uint32_t> hashes;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string time, kind, buffer, value, value2, hash;
        fields >> time >> kind >> buffer >> value >> value2 >> hash;
        if (kind == "play") hashes.push_back((uint32_t)std::stoul(hash, nullptr, 16));
    }
    return hashes;
}

// The hash that playing entry `index` of a bank of wave entries records.
uint32_t WaveHash(RESPACK* bank, int index) {
    uint8_t* entry = bank->Get(index);
    if (!entry) return 0;
    WAVEIMAGE wave = {};
    uint32_t hash = 0;
    if (ParseWaveImage(entry, bank->GetSize(index), &wave) == WAVE_PARSE_OK)
        hash = PlatAudioHash(wave.samples, wave.length);
    MemFree(entry);
    return hash;
}

// The sample set's effects and menu voices, read the way the program reads them.
class SampleSounds {
public:
    SampleSounds() {
        PlatSetDirs(kSampleSet.c_str(), MakeTestDir("front-end-sounds").c_str());
        effects_.Open("sfx.dat", 409600, 0);
        PACKFILE* voices = PackOpen("voice.dat");
        for (int character = 0; character < 6 && voices; ++character) {
            PACKFILE* group = PackOpenMember(voices, character);
            menus_[character] = new RESPACK();
            if (group) menus_[character]->Attach(PackOpenMember(group, 1), 307200, 0);
            PackClose(group);
        }
        if (voices) PackClose(voices);
    }
    ~SampleSounds() {
        for (RESPACK* bank : menus_)
            delete bank;
    }
    uint32_t Effect(int n) { return WaveHash(&effects_, n); }
    uint32_t MenuVoice(int character, int sample) {
        return menus_[character] ? WaveHash(menus_[character], sample) : 0;
    }

private:
    RESPACK effects_;
    RESPACK* menus_[6] = {};
};

// True when `wanted` occurs in `played` in this order (other sounds may come between).
bool InOrder(const std::vector<uint32_t>& played, const std::vector<uint32_t>& wanted) {
    size_t next = 0;
    for (uint32_t hash : played)
        if (next < wanted.size() && hash == wanted[next]) ++next;
    return next == wanted.size();
}

TEST(FrontEndProgram, TitleFrameIsTheSameInEveryRun) {
    std::string frames[2];
    for (int run = 0; run < 2; ++run) {
        std::string home = MakeTestDir("front-end-stable-" + std::to_string(run));
        ProgramRunner program(home);
        program.AddArg("-w");
        program.SetEnv("PELMUTTO_SEED", "7");
        program.SetScript("60 capture " + home + "/title.png\n62 quit\n");
        PROGRAMRUN result = program.Run();
        ASSERT_EQ(result.exitCode, 0) << result.stderrText;
        frames[run] = ReadFile(home + "/title.png");
    }
    ASSERT_FALSE(frames[0].empty());
    EXPECT_EQ(frames[0], frames[1]);
}

TEST(FrontEndProgram, WalkThroughTheMenusAndExit) {
    std::string home = MakeTestDir("front-end-walk");
    ProgramRunner program(home);
    program.AddArg("-w");
    program.SetEnv("PELMUTTO_SEED", "1");
    program.SetEnv("PELMUTTO_AUDIO_LOG", home + "/audio.log");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "2000");
    program.SetScript(WalkScript(home));
    PROGRAMRUN result = program.Run();
    EXPECT_EQ(result.exitCode, 0) << result.stderrText;

    // Both menus were on screen, each different from the other.
    PNGIMAGE board, mini;
    ASSERT_TRUE(ReadPng8(home + "/board.png", &board));
    ASSERT_TRUE(ReadPng8(home + "/mini.png", &mini));
    EXPECT_NE(board.pixels, mini.pixels);

    // Prompt voice and effect 11; Board game; back (effect 74); Mini games; back; Exit.
    std::vector<uint32_t> played = PlayedHashes(ReadFile(home + "/audio.log"));
    SampleSounds sounds;
    bool heard = false;
    for (int c : {0, 1, 3, 4, 5}) {
        for (int prompt : {0, 22}) {
            std::vector<uint32_t> wanted = {sounds.MenuVoice(c, prompt), sounds.Effect(11),
                                            sounds.MenuVoice(c, 1),      sounds.Effect(74),
                                            sounds.MenuVoice(c, 5),      sounds.Effect(74),
                                            sounds.MenuVoice(c, 10)};
            heard = heard || InOrder(played, wanted);
        }
    }
    EXPECT_TRUE(heard) << ReadFile(home + "/audio.log");
}
} // namespace front_end_program
