// The names of a saved-game file's fields by byte offset, and the fields a load rebuilds instead
// of restoring, for the soak's reload check.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SAVEFILE;

// "seat 2 record 0x024 cash", "board block tool 1 0x010 data", ...: the field of the checked
// file `f` at byte `offset` of the file (the body as unscrambled).
std::string SaveFieldAt(const SAVEFILE& f, uint32_t offset);

// A field a load rebuilds from other state instead of taking it from the file, so that a game
// loaded and saved at once may write it otherwise; and why.
struct REBUILTFIELD {
    uint32_t chunkKind; // SAVE_CHUNK_PLAYERS for each of the four players' records
    uint32_t at, size;  // within the chunk, its length word included
    const char* reason;
};
extern const REBUILTFIELD kRebuiltFields[];
extern const uint32_t kRebuiltFieldCount;

// The bytes of `f` (the body unscrambled) with every rebuilt field cleared.
std::vector<uint8_t> ComparableSaveBytes(const SAVEFILE& f);
