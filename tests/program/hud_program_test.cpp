// A whole run into a loaded board game whose current player, a person's, holds six tools: the
// fan of their cards stands round the portrait, and in two frames half a bob apart the Points
// and Cash bar under it shows unchanged, every counter cell one of its digits, and each held
// tool's count shows whole in its place; the overview map is then opened from the turn menu
// and captured for a person.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/program/seat_zero_game.h"
#include "tests/support/picture_in_place.h"
#include "tests/support/program_runner.h"
#include "tools/save_fixture.h"

namespace hud_program {
// clang-format off
const char* const kScript =
    LOAD_SLOTS_LINES
    "40 press Delete\n" // slot 0
    "0 await 260\n"
    "60 press Delete\n" // the greeting's OK
    "120 capture %s/fan-0.png\n"
    "135 capture %s/fan-1.png\n" // the cards half a bob on
    "130 press Right\n"
    "136 press Right\n"
    "142 press Right\n"
    "150 press Delete\n" // the overview map
    "250 capture %s/overview.png\n"
    "260 quit\n";
// clang-format on

enum : int {
    KEY = 255,
    PLATE = 0, // sprite2.dat: the upper HUD plate, at (361, 290)
    PLATE_X = 361,
    PLATE_Y = 290,
    BAR_TOP = 416, // the plate's rows from here down hold the counters and their captions
    DIGITS = 145,  // sprite2.dat: the counters' digits 0..9
    COUNTERS_Y = 438,
    POINTS_X = 412,
    CASH_X = 530,
    COUNT_DIGITS = 48, // fonts.dat: a held tool's count, its digit character
};

// The six held tools, in the fan's order, and the uses each starts with.
const int kTools[6] = {16, 20, 22, 28, 31, 34};
const int kUses[6] = {5, 5, 5, 5, 5, 8};

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

uint8_t At(const PNGIMAGE& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return KEY;
    return image.pixels[(size_t)y * image.width + x];
}

// The digit a counter's cell at (x, y) shows over the plate, or '?' when the cell is not one
// of the ten digits drawn there.
char CellDigit(const PNGIMAGE& shot, const PNGIMAGE& plate, const PNGIMAGE* digits, int x, int y) {
    for (int d = 0; d < 10; ++d) {
        bool same = true;
        for (int j = 0; j < digits[d].height && same; ++j)
            for (int i = 0; i < digits[d].width && same; ++i) {
                uint8_t want = At(digits[d], i, j);
                if (want == KEY) want = At(plate, x + i - PLATE_X, y + j - PLATE_Y);
                if (want != KEY) same = At(shot, x + i, y + j) == want;
            }
        if (same) return (char)('0' + d);
    }
    return '?';
}

std::string Counter(const PNGIMAGE& shot, const PNGIMAGE& plate, const PNGIMAGE* digits, int x,
                    int count) {
    std::string shown;
    for (int k = 0; k < count; ++k)
        shown += CellDigit(shot, plate, digits, x + k * digits[0].width, COUNTERS_Y);
    return shown;
}

bool InCounter(int x, int y, int cellWidth, int cellHeight) {
    if (y < COUNTERS_Y || y >= COUNTERS_Y + cellHeight) return false;
    return (x >= POINTS_X && x < POINTS_X + 3 * cellWidth) ||
           (x >= CASH_X && x < CASH_X + 6 * cellWidth);
}

// The plate's drawn pixels from the bar's top down, outside the counters' cells, that the
// capture does not show as the plate has them; the first one's place in `first`.
int BarPixelsOverdrawn(const PNGIMAGE& shot, const PNGIMAGE& plate, const PNGIMAGE& digit,
                       std::string* first) {
    int overdrawn = 0;
    for (int y = BAR_TOP; y < PLATE_Y + plate.height; ++y)
        for (int x = PLATE_X; x < PLATE_X + plate.width; ++x) {
            const uint8_t want = At(plate, x - PLATE_X, y - PLATE_Y);
            if (want == KEY || InCounter(x, y, digit.width, digit.height) || At(shot, x, y) == want)
                continue;
            if (!overdrawn++) *first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    return overdrawn;
}

// Where the fan puts the count of the tool at `index` of `count` held ones.
void CountPlace(int index, int count, int* x, int* y) {
    const float angle = (float)(index + 1) * (4.712385f / (float)(count + 1)) + 1.0471967f;
    *x = (int)(cosf(angle) * 68.0f + 557.0f) + 16;
    *y = (int)(sinf(angle) * 68.0f + 368.0f) - 32;
}

TEST(HudProgram, HeldToolsKeepClearOfTheCounters) {
    const std::string home = MakeTestDir("HudProgram.HeldTools");
    WriteBytes(home + "/Save0000.dat",
               MakeHeldToolsSave(std::vector<int>(std::begin(kTools), std::end(kTools))));
    ProgramRunner program(home);
    program.AddArg("-w");
    program.SetEnv("PELMUTTO_SEED", "3");
    program.SetEnv("PELMUTTO_DATE", "2031-03-28");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "4000");
    program.SetScript(ScriptInDir(kScript, home));
    const PROGRAMRUN run = program.Run();
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    PNGIMAGE plate, digits[10], glyphs[10];
    ASSERT_TRUE(RenderPackPicture(home, "sprite2", PLATE, &plate));
    for (int d = 0; d < 10; ++d)
        ASSERT_TRUE(RenderPackPicture(home, "sprite2", DIGITS + d, &digits[d]));
    for (int uses : kUses) {
        if (glyphs[uses].pixels.empty()) {
            ASSERT_TRUE(RenderPackPicture(home, "fonts", COUNT_DIGITS + uses, &glyphs[uses]));
        }
    }

    for (const char* name : {"fan-0", "fan-1"}) {
        SCOPED_TRACE(name);
        PNGIMAGE shot;
        ASSERT_TRUE(ReadPng8(home + "/" + name + ".png", &shot));
        // Each held tool's count shows whole where the fan puts it: the fan is up, and no card
        // lies over another's count.
        const int count = (int)std::size(kTools);
        for (int k = 0; k < count; ++k) {
            int x = 0, y = 0;
            CountPlace(k, count, &x, &y);
            const INPLACE in = CountInPlace(shot, glyphs[kUses[k]], x, y);
            EXPECT_EQ(in.shown, in.drawn)
                << "the count of tool " << kTools[k] << " at (" << x << ", " << y << ")";
        }
        // Nothing of the fan lies over the counters, their captions or the bar's rim.
        EXPECT_EQ(Counter(shot, plate, digits, POINTS_X, 3), "000");
        EXPECT_EQ(Counter(shot, plate, digits, CASH_X, 6), "001000");
        std::string first;
        EXPECT_EQ(BarPixelsOverdrawn(shot, plate, digits[0], &first), 0)
            << "the first at " << first;
    }
}
} // namespace hud_program
