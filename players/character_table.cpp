// The seven characters, by character id.
#include "players/character_table.h"

#include "players/player_bits.h"

// id, name, class, portrait base, cash and deposit each, marks, die faces, starting tools,
// monthly gift (count and tools), weekday action.
// clang-format off
constexpr CHARACTERINFO g_Characters[CHARACTER_COUNT] = {
    {0, "Pelmutto",        "PLAYER_PELMUTTO",       23,      1000.0f, 0,                                                 6,  START_TOOLS_DRAWN, 0, {},       NO_WEEKDAY_ACTION},
    {1, "Kelvar",          "PLAYER_KELVAR",         27,      1000.0f, PERM_MARK_NO_AIM_SHIELDED | PERM_MARK_SURE_TOOL36, 6,  START_TOOLS_NONE,  1, {36},     NO_WEEKDAY_ACTION},
    {2, "Pirali",          "PLAYER_PIRALI",         31,      1000.0f, 0,                                                 6,  START_TOOLS_DRAWN, 0, {},       NO_WEEKDAY_ACTION},
    {3, "Marvela",         "PLAYER_MARVELA",        35,      1000.0f, PERM_MARK_SHIELDED,                                6,  START_TOOLS_NONE,  2, {10, 19}, 0},
    {4, "Tobik",           "PLAYER_TOBIK",          39,      2000.0f, PERM_MARK_NO_GUARD_TOOLS,                          6,  START_TOOLS_NONE,  0, {},       NO_WEEKDAY_ACTION},
    {5, "Brom",            "PLAYER_BROM",           43,      1000.0f, PERM_MARK_ROAD_TOLL,                               4,  START_TOOLS_NONE,  0, {},       NO_WEEKDAY_ACTION},
    {6, "Yellow Pelmutto", "PLAYER_YELLOWPELMUTTO", 47,      1000.0f, 0,                                                 6,  START_TOOLS_ALL,   0, {},       NO_WEEKDAY_ACTION},
};
// clang-format on

static_assert([] {
    // Code elsewhere indexes g_Characters directly by character id, so each row must stand at the
    // position its id names; a swapped pair would give one character the other's money, marks and
    // tools. Portrait bases run four apart, one id per seat: row 3 needs 23 + 4 x 3 = 35 and
    // covers 35 to 38, just below the 39 of row 4.
    for (uint32_t c = 0; c < CHARACTER_COUNT; ++c)
        if (g_Characters[c].id != c || g_Characters[c].portraitBase != PLAYER_PORTRAIT_BASE + 4 * c)
            return false;
    // Being constexpr, the table is checked at compile time. Raising the character count without
    // adding a row fails here too, since the zero-filled last row has id 0.
    return true;
}());
