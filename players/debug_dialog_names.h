// The names the debugging dialogs show: the board's mini-games and the characters.
#pragma once
#include <cstdint>

enum : uint32_t { DEBUG_NAME_CHARACTERS = 10 };

extern const char* const g_MiniGameNames[8];
// By character id; ids 7 to 9 have a blank name.
extern const char* const g_CharacterNames[DEBUG_NAME_CHARACTERS];
// The name of a character id; a blank for an id past the table.
const char* DebugCharacterName(uint32_t id);
