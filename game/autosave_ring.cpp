// The autosave ring: its file names, and the clearing that every start of the program does.
#include "game/autosave_ring.h"

#include "players/game_settings.h"
#include "platform/files.h"

void AutoSaveFileName(uint32_t index, char* out, uint32_t size) {
    SaveSlotFileName(SAVE_SLOT_RING + index, out, size);
}

void DeleteAutoSaveRing() {
    for (uint32_t i = 0; i < SAVE_RING_SLOTS; ++i) {
        char name[32];
        AutoSaveFileName(i, name, sizeof name);
        PlatDeleteUserFile(name);
    }
    g_AutoSaveIndex = 0;
}
