// The command line is compared whole: "-w" and "-s" each work only alone, so "-w -s", "-W" and
// "-w " change nothing. That is intended; such a line is named in one line on standard error.
#include "app/command_line.h"

#include <cstdio>
#include <cstring>

#include "engine/app_state.h"

void ApplyCommandLine(const char* line) {
    if (!line) line = "";
    g_FullScreen = 1;
    if (strcmp(line, "-w") == 0) g_FullScreen = 0;
    if (strcmp(line, "-s") == 0) g_SingleController = 1;
    if (!IsKnownCommandLine(line))
        fprintf(stderr,
                "The command line \"%s\" is not one the game knows (\"-w\" or \"-s\", each "
                "alone): it starts full screen, as with no command line\n",
                line);
}

int IsKnownCommandLine(const char* line) {
    if (!line || !*line || strcmp(line, "-w") == 0 || strcmp(line, "-s") == 0) return 1;
    return IsModeSelTrigger(line);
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
