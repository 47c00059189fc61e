// Icon 101: the top-hatted figure's face on a round gold token; and the version block.
#include "resources/program_icon.h"

namespace {
// Holds the icon as 32 text rows of 32 characters, a colour table that gives each letter its red,
// green and blue, and the program's version texts. Neither short rows nor missing ones stop the
// build: a missing row would be a null pointer. The sixth row, for example, is 11 transparent
// pixels, 2 of k, 6 of r, 2 of k and 11 transparent.
const char* const s_rows[PROGRAM_ICON_SIZE] = {
    "................................", "...........kkkkkkkkkk...........",
    "...........kkkkkkkkkk...........", "...........kkkkkkkkkk...........",
    "...........kkkkkkkkkk...........", "...........kkrrrrrrkk...........",
    ".........kkkkkkkkkkkkkk.........", "........yyyyyyyyyyyyyyyy........",
    "......yyyyyyyyyyyyyyyyyyyy......", ".....yyyysssssssssssssyyyyy.....",
    "....yyyssssssssssssssssssyyy....", "....yysssskksssssskksssssyyy....",
    "...yyysssskksssssskkssssssyyy...", "...yyssssssssssssssssssssssyy...",
    "...yysssssssssnnssssssssssyyy...", "...yyssssssssssssssssssssssyy...",
    "...yysssssrssssssssssrsssssyy...", "...yyysssssrrrrrrrrrrssssssyy...",
    "...yyyssssssssssssssssssssyyy...", "....yyyssssssssssssssssssyyy....",
    "....yyyyyssssssssssssssyyyyy....", ".....yyyyyyyyyyyyyyyyyyyyyy.....",
    "......yyyyyyrrrrrrrrrryyyy......", ".......yyyyrrwwrrrrwwrryy.......",
    "........yyyrrwwwrrwwwrryy.......", ".........yyrrrwwwwwwrrry........",
    "..........yrrrrwwwwrrrry........", "...........rrrrrwwrrrrr.........",
    "............yyyyyyyyyy..........", ".............yyyyyyyy...........",
    "................................", "................................",
};

// Each letter used in the rows has its entry here; the dot has none because it is transparent.
const ICONCOLOUR s_colours[] = {
    {'k', 20, 20, 28},    {'r', 200, 30, 40},   {'y', 230, 180, 40},
    {'s', 250, 210, 170}, {'n', 220, 150, 120}, {'w', 250, 250, 250},
};
} // namespace

extern const ICONGRID g_ProgramIcon = {PROGRAM_ICON_ID, s_rows, s_colours,
                                       sizeof s_colours / sizeof s_colours[0]};

extern const VERSIONBLOCK g_VersionBlock = {
    "Pelmutto", "1.21",
    "A property-trading board game for four seats, seven characters and eight mini-games.",
    "The Pelmutto developers"};
