// Where the game-over screen's letters stand: each letter's x and the band of y its bounce
// moves in once it has landed.
#pragma once

enum : int {
    GAME_OVER_LETTERS = 8,
    GAME_OVER_LETTER_PICTURE = 550, // of g_Sprite2Pack: + letter
    GAME_OVER_LOWEST_Y = 189,       // the bounce's lowest place (its highest is 182)
    GAME_OVER_WORD_BREAK = 3,       // "GAME" ends with letter 3, "OVER" starts with letter 4
};

inline constexpr int kGameOverLetterX[GAME_OVER_LETTERS] = {1, 81, 158, 253, 337, 424, 499, 568};
