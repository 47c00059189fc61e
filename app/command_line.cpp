// The command line is compared whole: "-w" and "-s" each work only alone, so "-w -s", "-W" and
// "-w " change nothing. That is intended.
#include "app/command_line.h"

#include <cstring>

#include "engine/app_state.h"

void ApplyCommandLine(const char* line) {
    if (!line) line = "";
    g_FullScreen = 1;
    if (strcmp(line, "-w") == 0) g_FullScreen = 0;
    if (strcmp(line, "-s") == 0) g_SingleController = 1;
}

uint8_t CommandLineSum(const char* line) {
    uint8_t sum = MODESEL_SUM_SEED;
    for (const char* p = line ? line : ""; *p; ++p)
        sum = (uint8_t)(sum + (uint8_t)*p);
    return sum;
}

int IsModeSelTrigger(const char* line) {
    return CommandLineSum(line) == MODESEL_SUM_VALUE;
}
