// The results screen's working state, shared by every mini-game (one runs at a time): the
// jigsaw's pieces, the seats' row pictures, their ranking and where the rows stand.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"
#include "engine/game_counts.h"

enum : int32_t {
    RESULT_PIECE_COLUMNS = 13,
    RESULT_PIECE_ROWS = 7,
    RESULT_PIECES = RESULT_PIECE_COLUMNS * RESULT_PIECE_ROWS,
    RESULT_ROW_X = 2,
    RESULT_ROW_TOP = 89,
    RESULT_ROW_SPACING = 66,
};

// Where each jigsaw piece lies on the screen, piece = row x 13 + column (the data builder cuts
// the picture at the same places).
// clang-format off
inline constexpr int16_t kResultPieceAt[RESULT_PIECES][2] = {
    {0, -1},    {36, 0},    {99, -1},   {136, 0},   {199, -1},  {236, 0},   {299, -1},
    {336, 0},   {399, -1},  {436, 0},   {499, -1},  {536, 0},   {599, -1}, // row 0
    {0, 35},    {49, 48},   {99, 35},   {149, 34},  {199, 35},  {249, 34},  {286, 48},
    {349, 48},  {399, 35},  {449, 48},  {486, 48},  {549, 48},  {586, 35}, // row 1
    {0, 95},    {36, 83},   {99, 95},   {136, 96},  {199, 95},  {236, 96},  {299, 81},
    {336, 83},  {399, 95},  {436, 96},  {498, 81},  {536, 83},  {599, 81}, // row 2
    {0, 144},   {34, 144},  {86, 131},  {134, 130}, {186, 131}, {234, 144}, {286, 144},
    {334, 130}, {385, 131}, {434, 144}, {486, 131}, {534, 144}, {586, 144}, // row 3
    {0, 191},   {36, 179},  {99, 191},  {149, 192}, {197, 177}, {236, 192}, {299, 177},
    {336, 179}, {399, 191}, {436, 179}, {499, 191}, {536, 179}, {599, 177}, // row 4
    {0, 240},   {34, 240},  {99, 240},  {134, 226}, {199, 240}, {249, 240}, {299, 227},
    {349, 226}, {386, 227}, {449, 240}, {486, 227}, {549, 240}, {599, 227}, // row 5
    {0, 273},   {36, 288},  {99, 273},  {136, 275}, {199, 287}, {236, 275}, {299, 287},
    {336, 288}, {399, 287}, {436, 275}, {499, 287}, {536, 288}, {599, 273}, // row 6
};
// clang-format on

extern int32_t g_ResultPieceCount;
extern uint8_t* g_ResultPieceOrder;
extern PICTURE* g_ResultRowPictures[SEAT_COUNT];
extern int8_t g_ResultOrder[SEAT_COUNT];
extern int16_t g_ResultSlide;
extern int16_t g_ResultRowY[SEAT_COUNT];

// Frees the piece order and the row pictures (a game deleted while its results run).
void FreeResultScreen();
// Where piece t of the jigsaw lies on the screen.
void ResultPiecePosition(int32_t piece, int32_t* x, int32_t* y);
// Sorts the seats by total, best first; equal totals keep seat order.
void RankResultRows(const int32_t totals[SEAT_COUNT], int8_t order[SEAT_COUNT]);
