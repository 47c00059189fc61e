// The results screen's working state, shared by every mini-game (one runs at a time): the
// jigsaw's pieces, the seats' row pictures, their ranking and where the rows stand.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

enum : int32_t {
    RESULT_PIECE_COLUMNS = 13,
    RESULT_PIECE_ROWS = 7,
    RESULT_PIECES = RESULT_PIECE_COLUMNS * RESULT_PIECE_ROWS,
    RESULT_ROW_X = 2,
    RESULT_ROW_TOP = 89,
    RESULT_ROW_SPACING = 66,
};

extern int32_t g_ResultPieceCount;
extern uint8_t* g_ResultPieceOrder;
extern PICTURE* g_ResultRowPictures[4];
extern int8_t g_ResultOrder[4];
extern int16_t g_ResultSlide;
extern int16_t g_ResultRowY[4];

// Frees the piece order and the row pictures (a game deleted while its results run).
void FreeResultScreen();
// Where piece t of the jigsaw lies on the screen.
void ResultPiecePosition(int32_t piece, int32_t* x, int32_t* y);
// Sorts the seats by total, best first; equal totals keep seat order.
void RankResultRows(const int32_t totals[4], int8_t order[4]);
