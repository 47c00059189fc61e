// The ring of six autosave files, "Database%04x.dat" for the numbers 0xaeb8..0xaebd.
#pragma once
#include <cstdint>

#include "players/save_file.h"

// The file name of ring entry `index` (0..5), slot SAVE_SLOT_RING + index, into `out` (at least
// 20 bytes).
void AutoSaveFileName(uint32_t index, char* out, uint32_t size);
// Deletes the six files from the user directory (a missing one is no error); the ring starts
// again at entry 0.
void DeleteAutoSaveRing();
