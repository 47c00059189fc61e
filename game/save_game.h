// Saving the board game into a slot: 0..5 the save slots, 10..15 the autosave ring.
#pragma once
#include <cstdint>
#include <vector>

enum : uint32_t { SAVE_SLOT_AUTO = 5, SAVE_SLOT_RING = 10 };

// STAND-IN until the saved-game files are built: writes nothing and only records the slot asked
// for; 1.
uint32_t SaveGame(uint32_t slot);
// The slots asked for since the record was last cleared, in order.
const std::vector<uint32_t>& SavedSlots();
void ClearSavedSlots();
