// The characters' frame ids: the first animation of each action row of the normal and the small
// figure, and the fill of a player's two sets of rows from them.
#pragma once
#include <cstdint>

#include "players/character_table.h"

enum : uint32_t {
    FRAME_SET_NORMAL = 0,
    FRAME_SET_SMALL = 1,
    FRAME_SET_COUNT = 2,
    FRAME_ROW_COUNT = 13,      // action rows of a player's set
    FRAME_FACING_COUNT = 4,    // DIR_UP, DIR_DOWN, DIR_LEFT, DIR_RIGHT
    CHARACTER_FRAME_ROWS = 11, // rows 0..10 come from the character; 11 and 12 from being disabled
    // The row a player out of action is shown with.
    FRAME_ROW_DISABLED = 4,
    // Tool 14's figure standing in for the player: its walking and its standing row.
    FRAME_ROW_STAND_IN_WALK = 11,
    FRAME_ROW_STAND_IN = 12,
    // The rows the figure walks, poses, idles and fidgets in, and the rows of a player who
    // cheers and who pays.
    FRAME_ROW_WALK = 0,
    FRAME_ROW_POSE_WALK = 1,
    FRAME_ROW_POSE_STAND = 2,
    FRAME_ROW_IDLE = 3,
    FRAME_ROW_CHEER = 5,
    FRAME_ROW_PAYS = 6,
    FRAME_ROW_FIDGET = 8,
};

// By set, row and character id: the id of the row's first facing (DIR_UP); the others follow it
// one by one.
extern const uint32_t g_CharacterFrames[FRAME_SET_COUNT][CHARACTER_FRAME_ROWS][CHARACTER_COUNT];

// Fills rows 0..10 of both sets with the character's ids, four rising ids a row, and rows 11
// and 12 with 0. A character id outside 0..6 leaves the sets untouched.
void FillCharacterFrames(uint32_t character,
                         uint32_t frames[FRAME_SET_COUNT][FRAME_ROW_COUNT][FRAME_FACING_COUNT]);
