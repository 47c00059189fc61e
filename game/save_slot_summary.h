// What a save slot's file says of itself for the slot lists: empty, a saved game of this version
// with its header (date, characters) and the time the file was written, or a file of another
// version with that time alone.
#pragma once
#include <cstddef>
#include <cstdint>

#include "players/save_file.h"

enum : uint32_t {
    SLOT_EMPTY = 0,         // no file
    SLOT_SAVED = 1,         // a header of this version
    SLOT_OTHER_VERSION = 2, // a file, but not a header of this version (still a used slot)
};

struct SLOTSUMMARY {
    uint32_t state;
    SAVEHEADER header; // for SLOT_SAVED; zero otherwise
    int hour, minute;  // the file's last write, local time, for a used slot
};

// Reads at most the slot file's header: a file shorter than its header, or whose header length
// is not that of this version, is of another version.
void ReadSlotSummary(uint32_t slot, SLOTSUMMARY* out);
// "EMPTY", "DD/MM/YYYY\NHH:MM" or "Incorrect\Nsave ver." (the text box's line break).
void SlotSummaryText(const SLOTSUMMARY& summary, char* out, size_t size);
