// The sample packs of the mini-game frame: "MiniGame.Spr" (the wipe's tiles, the bottom panel
// with its clock, digits, hands and frame pieces, the seats' tags, portraits and score panels,
// the results jigsaw and rows, and the images of the frame's animations) and "MiniGame.Dat"
// (the start and finish animations and the seats' "Press!" markers); where the game puts them.
#pragma once
#include <cstdint>
#include <vector>

#include "minigames/minigame_results.h"
#include "tools/image_writer.h"
#include "tools/sample_set.h"

enum : int {
    MG_SPR_TILE = 10, // 10, 11: the wipe's two tile looks
    MG_SPR_SEAT_PLATE = 12,
    MG_SPR_CLOCK_DIGIT = 16,
    MG_SPR_SCORE_DIGIT = 26,
    MG_SPR_SLOW_HAND = 40,
    MG_SPR_FAST_HAND = 52,
    MG_SPR_PANEL = 64,
    MG_SPR_BOB_TAG = 149,
    MG_SPR_PORTRAIT = 153,
    MG_SPR_STRIP = 160,
    MG_SPR_LABEL = 161,
    MG_SPR_FRAME_PIECE = 162,
    MG_SPR_GAME_PICTURE = 171,
    MG_SPR_CORNER = 179,
    MG_SPR_RESULT_PIECE = 180,
    MG_SPR_RESULT_ROW = 271,
    MG_SPR_FIRST_IMAGE = 275, // the animations' images from here on
    MG_DAT_START = 0,
    MG_DAT_FINISH = 1,
    MG_DAT_MARKER = 4,
    MG_DAT_COUNT = 8,
    MG_FRAME_PIECES = 9,
    MG_RESULT_COLUMNS = RESULT_PIECE_COLUMNS, // the results' jigsaw (kResultPieceAt)
    MG_RESULT_ROWS = RESULT_PIECE_ROWS,
    MG_RESULT_PIECES = RESULT_PIECES,
    MG_TILE_COLUMNS = 5,
    MG_TILE_ROWS = 9,
    MG_SCORE_DIGIT_WIDTH = 19, // the score panel's two digits lie 19 px apart
    MG_PANEL_Y = 336,          // the bottom panel's top on the screen
    MG_FACE_X = 17,            // a results row's face
    MG_FACE_Y = 14,
    MG_FACE_SIZE = 48,
    MG_PRIZE_X = 183, // a results row's six digits of its prize, and of its bonus
    MG_BONUS_X = 436,
    MG_NUMBER_Y = 3,
    MG_RESULT_ROW_WIDTH = 636,
    MG_RESULT_ROW_HEIGHT = 66,
    MG_RESULT_DIGIT_GLYPH = 560, // "fonts.dat": the results' digits 0..9
};

// Where the clock's frame pieces lie on the screen (their pictures are drawn from their top-left).
extern const int16_t kMgFramePiece[MG_FRAME_PIECES][2];
// Where the wipe draws tile t (row t / 5, column t % 5).
int MgTileX(int t);
int MgTileY(int t);

// The members of "MiniGame.Spr" and of "MiniGame.Dat".
struct MINIGAMEPACKS {
    std::vector<std::vector<uint8_t>> spr, dat;
};
MINIGAMEPACKS BuildSampleMiniGamePacks();
// Both packs as the sample set holds them (compressed, with the header).
void AddSampleMiniGamePacks(std::vector<SAMPLEPACK>* packs);
