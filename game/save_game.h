// Saving the board game into a slot and loading it back: 0..5 the save slots, 10..15 the
// autosave ring.
#pragma once
#include <cstdint>
#include <vector>

#include "players/save_file.h"

struct LOADNOTE;

enum : uint32_t { SAVE_SLOT_AUTO = 5 };

// Writes the game in its present state into the slot's file through a temporary file renamed
// over the old one: 1 when written, 0 (the old file untouched) when there is no game to save or
// any write failed.
uint32_t SaveGame(uint32_t slot);
// The file SaveGame writes, of the game as it stands (MemAlloc; the caller frees it), its size
// into *size; null when there is no game to save.
uint8_t* BuildGameSaveFile(uint32_t* size);
// The slots asked of SaveGame since the record was last cleared, in order, whether written or
// not (the round end's rhythm).
const std::vector<uint32_t>& SavedSlots();
void ClearSavedSlots();

// What a load came to.
enum : uint32_t {
    LOAD_REFUSED = 0, // the file failed its checks: nothing of the game changed
    LOAD_DONE = 1,    // the saved game is ready for the play scene
    LOAD_BROKEN = 2,  // the file passed its checks, but the game could not be rebuilt
};

// Rebuilds the saved game of the slot: checks the whole file first, then the new-game reset,
// the globals, the controllers, the board, the players, the board's block and the current
// player, with the loading picture shown meanwhile. The reason of a refusal into `note`.
uint32_t LoadSavedGame(uint32_t slot, LOADNOTE* note);
// 1 when the slot's game was rebuilt, else 0.
uint32_t LoadGame(uint32_t slot);
// Whether the slot's file passes every check of a load, without changing anything.
int SavedGameLoads(uint32_t slot, LOADNOTE* note);

// The message of a load that failed.
extern const char kLoadFailedText[];
