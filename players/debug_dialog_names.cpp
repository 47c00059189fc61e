// The debugging dialogs' name tables.
#include "players/debug_dialog_names.h"

// Holds the fixed labels the debugging dialogs show and looks up a character's name with a range
// check, so an id past the table yields a blank, not a stray pointer.
const char* const g_MiniGameNames[8] = {"Mini. Game 00", "Mini. Game 01", "Mini. Game 02",
                                        "Mini. Game 03", "Mini. Game 04", "Mini. Game 05",
                                        "Mini. Game 06", "Mini. Game 07"};

const char* const g_CharacterNames[DEBUG_NAME_CHARACTERS] = {
    "Pelmutto", "Kelvar", "Pirali", "Marvela", "Tobik", "Brom", "Yellow Pelmutto", " ", " ", " "};

const char* DebugCharacterName(uint32_t id) {
    return id < DEBUG_NAME_CHARACTERS ? g_CharacterNames[id] : " ";
}
