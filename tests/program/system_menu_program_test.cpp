// The system menu in whole runs: a new game of one person and three computers in which the
// person's first turn saves into slot 1 and loads it back; in the loaded turn the sound and
// music sliders are held left, fast play is chosen and the menu closed; later the menu quits to
// the title. The next run's start-up applies both volumes kept. Captures of the panel with each
// item focused are kept for a person. Where SDL opens no audio device both sliders stand
// disabled at 0.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/program/run_logs.h"
#include "tests/program/seat_zero_game.h"
#include "tests/support/picture_in_place.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"

namespace {
// Seat 0: the arrow keys, Delete as button 1, PageDown as button 2.
// clang-format off
const char* const kMenuRun =
    SEAT_ZERO_GAME_LINES
    "30 press Delete\n" // the opening line
    "130 press Right\n"
    "150 press Right\n"
    "170 press Delete\n" // the system menu
    "300 capture %s/save-list.png\n"
    "310 press Right\n" // save slot 1
    "330 press Delete\n" // saved: "Game saved."
    "420 capture %s/saved.png\n"
    "450 press Delete\n"
    "480 press Right\n" // save slot 2, in the last column
    "500 press Delete\n"
    "620 press Delete\n"
    "650 press Left\n" // slot 1 again
    "670 press Down\n" // save slot 4
    "690 press Down\n" // load slot 1
    "710 press Delete\n" // loaded
    "0 await 260\n"
    "130 press Right\n"
    "150 press Right\n"
    "170 press Delete\n" // the system menu again
    "330 press Down\n"
    "350 press Down\n" // the load list
    "365 capture %s/load-list.png\n"
    "370 press Down\n"
    "390 press Down\n" // the sound slider
    "405 capture %s/sound.png\n"
    "410 down Left\n"
    "420 up Left\n"
    "440 press Down\n" // the music slider
    "455 capture %s/music.png\n"
    "460 down Left\n"
    "470 up Left\n"
    "490 press Down\n" // the speed
    "510 press Right\n" // fast play
    "525 capture %s/speed.png\n"
    "530 press Down\n" // quit
    "545 capture %s/quit.png\n"
    "560 press PageDown\n" // closed
    "700 press Delete\n" // the system menu once more
    "830 press Up\n" // quit
    "850 press Delete\n"
    "950 press Delete\n" // yes
    "0 await 100\n"
    "100 quit\n";
// clang-format on

// The system menu opened in seat 0's first turn, the sound slider focused, then the title.
// clang-format off
const char* const kSlidersRun =
    SEAT_ZERO_GAME_LINES
    "30 press Delete\n" // the opening line
    "130 press Right\n"
    "150 press Right\n"
    "170 press Delete\n" // the system menu
    "330 press Down\n"
    "350 press Down\n"
    "370 press Down\n"
    "390 press Down\n" // the sound slider
    "405 capture %s/sliders.png\n"
    "420 quit\n";
// clang-format on

// The values of the log's events of one kind, in order.
std::vector<uint32_t> Values(const std::string& log, const std::string& kind) {
    std::vector<uint32_t> values;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string time, k, buffer, value;
        fields >> time >> k >> buffer >> value;
        if (k == kind) values.push_back((uint32_t)std::stoul(value));
    }
    return values;
}

// The volume word a slider value sets: value x 65535 / 212 on both sides.
uint32_t SliderVolume(uint32_t value) {
    const uint32_t level = value * 65535u / 212u;
    return level | level << 16;
}

// True when `wanted` occurs in `values` in this order, others between.
bool InOrder(const std::vector<uint32_t>& values, const std::vector<uint32_t>& wanted) {
    size_t next = 0;
    for (uint32_t v : values)
        if (next < wanted.size() && v == wanted[next]) ++next;
    return next == wanted.size();
}

// The sounds started between the first and the last event of a kind.
int PlaysBetween(const std::string& log, const std::string& kind) {
    std::istringstream lines(log);
    int plays = 0, counted = 0;
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string time, k;
        fields >> time >> k;
        if (k == kind) {
            inside = true;
            counted = plays;
        } else if (inside && k == "play") {
            ++plays;
        }
    }
    return counted;
}

uint32_t Word(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | (uint8_t)bytes[at + (size_t)i];
    return v;
}

// `text` in table 0 of the sample "sysfont.dat", 16 rows: 1 where a glyph has ink.
PNGIMAGE SysFontLine(const std::string& text) {
    const std::string font = ReadFile(std::string(PELMUTTO_BUILD_DIR) + "/data/sysfont.dat");
    PNGIMAGE line;
    line.height = 16;
    std::vector<std::pair<size_t, int>> glyphs; // offset of the pixels, width
    for (char c : text) {
        const size_t at = Word(font, 2 + 4 * (size_t)c);
        glyphs.push_back({at + 2, (uint8_t)font[at]});
        line.width += (uint8_t)font[at];
    }
    line.pixels.assign((size_t)line.width * 16, 0);
    int x = 0;
    for (const auto& g : glyphs) {
        for (int y = 0; y < 16; ++y)
            for (int i = 0; i < g.second; ++i)
                line.pixels[(size_t)y * line.width + x + i] =
                    (uint8_t)font[g.first + (size_t)y * g.second + i] != 0xFF;
        x += g.second;
    }
    return line;
}

// The places where the capture shows the line whole in ink 0 on other colours.
int LinesShown(const PNGIMAGE& capture, const PNGIMAGE& line) {
    int found = 0;
    for (int y = 0; y + line.height <= capture.height; ++y)
        for (int x = 0; x + line.width <= capture.width; ++x) {
            bool same = true;
            for (int j = 0; j < line.height && same; ++j)
                for (int i = 0; i < line.width && same; ++i)
                    same = (capture.pixels[(size_t)(y + j) * capture.width + x + i] == 0) ==
                           (line.pixels[(size_t)j * line.width + i] == 1);
            found += same;
        }
    return found;
}

// "HH:MM", the local time the file was last written.
std::string WrittenAt(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return "";
    struct tm local {};
    localtime_r(&info.st_mtime, &local);
    char text[8];
    snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
    return text;
}

TEST(SystemMenuProgram, SaveLoadVolumesSpeedAndQuitThroughTheMenu) {
    const std::string home = MakeTestDir("SystemMenuProgram.SaveLoadVolumesSpeedAndQuit");
    ProgramRunner program(home);
    program.AddArg("-w");
    program.SetEnv("PELMUTTO_SEED", "5");
    program.SetEnv("PELMUTTO_DATE", "2028-08-28");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "20000");
    program.SetEnv("PELMUTTO_AUDIO_LOG", home + "/audio.log");
    program.SetScript(ScriptInDir(kMenuRun, home));
    PROGRAMRUN result = program.Run();
    ASSERT_EQ(result.exitCode, 0) << result.stderrText;

    // The saved game of slot 1: a header of this version.
    const std::string save = ReadFile(home + "/Save0001.dat");
    ASSERT_GE(save.size(), 80u);
    EXPECT_EQ(Word(save, 0), 76u);
    EXPECT_EQ(Word(save, 36), 0x102u);
    // Every step of the sound slider set the wave-out volume and asked for its effect, and the
    // music slider's steps set the CD's (whose fades also set it, each ending where it began).
    const std::string log = ReadFile(home + "/audio.log");
    const std::vector<uint32_t> wave = Values(log, "wave-out-volume");
    const std::vector<uint32_t> cd = Values(log, "cd-volume");
    const std::vector<uint32_t> steps = {SliderVolume(202), SliderVolume(192), SliderVolume(182)};
    EXPECT_TRUE(InOrder(wave, steps));
    EXPECT_TRUE(InOrder(cd, steps));
    EXPECT_GE(PlaysBetween(log, "wave-out-volume"), 3);
    // Kept: the wave-out word, then the CD word.
    const std::string kept = ReadFile(home + "/registry/Volume");
    ASSERT_EQ(kept.size(), 8u);
    EXPECT_EQ(Word(kept, 0), wave.back());
    EXPECT_EQ(Word(kept, 4), cd.back());
    for (const char* name :
         {"save-list", "saved", "load-list", "sound", "music", "speed", "quit"}) {
        PNGIMAGE shot;
        EXPECT_TRUE(ReadPng8(home + "/" + name + ".png", &shot)) << name;
    }
    // Slots 1 and 2 show the game's date whole, the year's four digits too, and the time they
    // were written, in both lists: slot 2's cell, in the last column, is the narrowest.
    PNGIMAGE lists;
    ASSERT_TRUE(ReadPng8(home + "/load-list.png", &lists));
    EXPECT_EQ(LinesShown(lists, SysFontLine("28/08/2028")), 4);
    std::map<std::string, int> times;
    for (const char* slot : {"/Save0001.dat", "/Save0002.dat"})
        ++times[WrittenAt(home + slot)];
    for (const auto& [time, slots] : times)
        EXPECT_EQ(LinesShown(lists, SysFontLine(time)), 2 * slots) << time;

    // The next start applies both.
    ProgramRunner again(home);
    again.AddArg("-w");
    again.SetEnv("PELMUTTO_AUDIO_LOG", home + "/audio-again.log");
    again.SetEnv("PELMUTTO_MAX_FRAMES", "400");
    again.SetScript("200 quit\n");
    result = again.Run();
    ASSERT_EQ(result.exitCode, 0) << result.stderrText;
    const std::string log2 = ReadFile(home + "/audio-again.log");
    const std::vector<uint32_t> wave2 = Values(log2, "wave-out-volume"),
                                cd2 = Values(log2, "cd-volume");
    ASSERT_FALSE(wave2.empty());
    ASSERT_FALSE(cd2.empty());
    EXPECT_EQ(wave2.front(), wave.back());
    EXPECT_EQ(cd2.front(), cd.back());
}

// The top left corners where the capture shows every drawn pixel of the slider knob (picture 90
// of "sprite2.dat"), from the top.
std::vector<std::pair<int, int>> KnobsShown(const std::string& home, const PNGIMAGE& capture) {
    std::vector<std::pair<int, int>> at;
    PNGIMAGE knob;
    if (!RenderPackPicture(home, "sprite2", 90, &knob)) return at;
    for (int y = 0; y + knob.height <= capture.height; ++y)
        for (int x = 0; x + knob.width <= capture.width; ++x) {
            INPLACE in = CountInPlace(capture, knob, x, y);
            if (in.drawn > 0 && in.shown == in.drawn) at.push_back({x, y});
        }
    return at;
}

// The same turn's system menu with sound and without a sound device (SDL's audio through a
// driver name SDL does not have): without one, both knobs stand at the tracks' starts, 212
// (full volume) left of where they stand with sound, and the kept volumes are not written.
TEST(SystemMenuProgram, WithoutASoundDeviceBothSlidersStandDisabledAtZero) {
    std::vector<std::pair<int, int>> knobs[2];
    for (int silent = 0; silent < 2; ++silent) {
        SCOPED_TRACE(silent ? "without a sound device" : "with sound");
        const std::string home = MakeTestDir(silent ? "silent" : "sound");
        ProgramRunner program(home);
        program.AddArg("-w");
        program.SetEnv("PELMUTTO_SEED", "5");
        program.SetEnv("PELMUTTO_MAX_FRAMES", "20000");
        if (silent) {
            program.SetEnv("PELMUTTO_AUDIO", "sdl");
            program.SetEnv("SDL_AUDIODRIVER", "pelmutto-no-such-driver");
        }
        program.SetScript(ScriptInDir(kSlidersRun, home));
        PROGRAMRUN result = program.Run();
        ASSERT_EQ(result.exitCode, 0) << result.stderrText;
        EXPECT_EQ(result.stderrText.find("No sound:") != std::string::npos, silent == 1)
            << result.stderrText;
        PNGIMAGE capture;
        ASSERT_TRUE(ReadPng8(home + "/sliders.png", &capture));
        knobs[silent] = KnobsShown(home, capture);
        ASSERT_EQ(knobs[silent].size(), 2u) << "the sound and the music knob";
        EXPECT_FALSE(std::ifstream(home + "/registry/Volume").good());
    }
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(knobs[1][k].first, knobs[0][k].first - 212) << k;
        EXPECT_EQ(knobs[1][k].second, knobs[0][k].second) << k;
    }
}
} // namespace
