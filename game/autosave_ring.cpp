// The autosave ring: its file names, and the clearing that every start of the program does.
#include "game/autosave_ring.h"

#include <cstdio>

#include "players/game_settings.h"
#include "platform/files.h"

void AutoSaveFileName(uint32_t index, char* out, uint32_t size) {
    snprintf(out, size, "Database%04x.dat", AUTOSAVE_FIRST + index);
}

void DeleteAutoSaveRing() {
    for (uint32_t i = 0; i < AUTOSAVE_COUNT; ++i) {
        char name[32];
        AutoSaveFileName(i, name, sizeof name);
        PlatDeleteUserFile(name);
    }
    g_AutoSaveIndex = 0;
}
