// The sample packs of mini-game 6, the symbol ladder: "MGame06.SPR" (the play field, each seat's
// hit tile, tile and question box, sixteen symbols in a hit and a plain form, and the runners'
// images) and "MGame06.DAT" (each seat's runner standing, jumping and stumbling), with the
// checker's rules for them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/sample_set.h"

enum : int {
    MG06_SPR_FIELD = 0,
    MG06_SPR_HIT_TILE = 1, // + 3 seat
    MG06_SPR_TILE = 2,     // + 3 seat
    MG06_SPR_BOX = 3,      // + 3 seat
    MG06_SPR_SYMBOL = 13,  // + 2 s hit form, + 2 s + 1 plain form
    MG06_SPR_FIRST_IMAGE = 45,
    MG06_DAT_COUNT = 32, // base + seat, bases 0, 4, .. 28
    MG06_DAT_FIRST_MISS = 24,
    MG06_DAT_FIRST_STAND = 16,
    MG06_TILE_WIDTH = 72, // two tiles of the fourth lane, from x 495, end at the screen's edge
    MG06_TILE_HEIGHT = 54,
    MG06_SCREEN_WIDTH = 640, // the lanes, the question boxes and the runners end within it
    MG06_BOX_WIDTH = 124,
    MG06_SYMBOL_WIDTH = 40,
    MG06_SYMBOL_HEIGHT = 34,
    MG06_TILE_SYMBOL_DX = 11, // where a symbol is drawn on a tile, and in the box
    MG06_TILE_SYMBOL_DY = 10,
    MG06_BOX_SYMBOL_DX = 43,
    MG06_BOX_SYMBOL_DY = 10,
    MG06_ACT_LIMIT = 30, // frames a jump or a miss may run
};

struct MGAME06PACKS {
    std::vector<std::vector<uint8_t>> spr, dat;
};
MGAME06PACKS BuildSampleMGame06Packs();
// Both packs as the sample set holds them (compressed, with the header).
void AddSampleMGame06Packs(std::vector<SAMPLEPACK>* packs);
// The packs' rules: both there within their pools, PCX pictures at the ids the game loads, run-
// length images for the runners, no colour of the cycling band; tiles and boxes 54 high, two
// tiles within a lane and every seat's tiles, box and runner within the screen; every symbol
// fitting its tile and the box; the sixteen symbols told apart in each form; jumps and misses that
// end within 30 frames. One line per fault.
std::vector<std::string> CheckSampleMGame06Files(const std::vector<SAMPLEFILE>& files);
