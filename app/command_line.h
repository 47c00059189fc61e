// The command line: the two switches compared whole, and the hidden trigger of the set-up dialog.
#pragma once
#include <cstdint>

// The trigger's sum starts from this seed; the dialog opens when the sum equals the value.
enum : uint8_t {
    MODESEL_SUM_SEED = 0x5A,
    MODESEL_SUM_VALUE = 0xB8,
};

// Sets g_FullScreen and g_SingleController from the whole line ("-w", "-s"); a line the game
// does not know is named in one line on standard error.
void ApplyCommandLine(const char* line);
// 1 for no line, "-w", "-s", or a line that opens the set-up dialog.
int IsKnownCommandLine(const char* line);
// The 8-bit sum of the line's bytes, started from the seed.
uint8_t CommandLineSum(const char* line);
int IsModeSelTrigger(const char* line);
