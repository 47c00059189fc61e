// The first animation id of each action row of the characters' figures, normal and small set.
#include "players/character_frames.h"

// clang-format off
constexpr uint32_t g_CharacterFrames[FRAME_SET_COUNT][CHARACTER_FRAME_ROWS][CHARACTER_COUNT] = {
    {
        // 0    1    2    3    4    5    6
        {  0,   8,  16,  12, 212, 284, 328}, // normal 0
        { 40,  79, 115, 151, 188, 260, 304}, // normal 1
        { 44, 103, 139, 175, 216, 288, 332}, // normal 2
        { 51,  20,  28,  24, 220, 292, 336}, // normal 3
        {236,  91, 127, 163, 200, 272, 316}, // normal 4
        {232,  83, 119, 155, 192, 264, 308}, // normal 5
        {244,  99, 135, 171, 208, 280, 324}, // normal 6
        {240,  95, 131, 167, 204, 276, 320}, // normal 7
        {  4,  87, 123, 159, 196, 268, 312}, // normal 8
        {248, 107, 143, 179, 224, 296, 340}, // normal 9
        {252, 111, 147, 183, 228, 300, 344}, // normal 10
    },
    {
        // 0    1    2    3    4    5    6      (row 8 repeats row 3)
        { 32, 404, 444, 484, 524, 564, 604}, // small 0
        {348, 384, 424, 464, 504, 544, 584}, // small 1
        {368, 408, 448, 488, 528, 568, 608}, // small 2
        {372, 412, 452, 492, 532, 572, 612}, // small 3
        {356, 392, 432, 472, 512, 552, 592}, // small 4
        {352, 388, 428, 468, 508, 548, 588}, // small 5
        {364, 400, 440, 480, 520, 560, 600}, // small 6
        {360, 396, 436, 476, 516, 556, 596}, // small 7
        {372, 412, 452, 492, 532, 572, 612}, // small 8
        {376, 416, 456, 496, 536, 576, 616}, // small 9
        {380, 420, 460, 500, 540, 580, 620}, // small 10
    },
};
// clang-format on

void FillCharacterFrames(uint32_t character,
                         uint32_t frames[FRAME_SET_COUNT][FRAME_ROW_COUNT][FRAME_FACING_COUNT]) {
    if (character >= CHARACTER_COUNT) return;
    for (uint32_t set = 0; set < FRAME_SET_COUNT; ++set)
        for (uint32_t row = 0; row < FRAME_ROW_COUNT; ++row)
            for (uint32_t facing = 0; facing < FRAME_FACING_COUNT; ++facing)
                frames[set][row][facing] = row < CHARACTER_FRAME_ROWS
                                               ? g_CharacterFrames[set][row][character] + facing
                                               : 0;
}
