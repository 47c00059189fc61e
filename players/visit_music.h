// The CD music of the visits that leave the board for a while (the bank, the tool shop, a board
// mini-game) and the board's own track that comes back after them.
#pragma once
#include <cstdint>

enum : uint32_t {
    MUSIC_BANK = 7,
    MUSIC_TOOL_SHOP = 8,
    MUSIC_MINI_GAME = 5,
};

// The board's track of the month: 3 in odd months, 2 in even ones.
uint32_t BoardMusicTrack();
// The visit's track, repeating.
void PlayVisitMusic(uint32_t track);
// The board's track again, repeating.
void PlayBoardMusic();
