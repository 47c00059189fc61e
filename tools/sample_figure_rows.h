// The figure rows of the sample animations: a figure's walking cycles, with the markers the walk
// waits for and the view scroll of every frame, and its standing poses, each row a short loop
// with no marker on its last frame; and the weekday rest.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/sample_figures.h"
#include "tools/sprite_bank.h"

// The rows of a character's frame ids, in their order.
enum FIGUREROW {
    ROW_WALK,
    ROW_WALK_BOOTS, // while the heavy boots are on
    ROW_STAND_BOOTS,
    ROW_IDLE,
    ROW_OUT_OF_ACTION,
    ROW_GLAD,
    ROW_SAD,
    ROW_LANDING,
    ROW_FIDGET,
    ROW_WARP_DEPARTURE,
    ROW_SITE3_DEPARTURE,
    FIGURE_ROW_COUNT,
};

// The animation entry of `row` for `facing` (DIR_UP .. DIR_RIGHT), its pictures added to `bank`.
std::vector<uint8_t> FigureRowEntry(SPRITEBANK* bank, const FIGURELOOK& look, int row, int facing);
// The weekday rest ("Zz"), one entry for all four facings.
std::vector<uint8_t> RestEntry(SPRITEBANK* bank, const FIGURELOOK& look);
