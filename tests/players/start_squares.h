// Test helpers for whole boards: a map pack of the data folder as the board, and a player of a
// character standing on its seat's start square, facing the map's start facing, on the board.
#pragma once
#include <cstdint>

#include "board/board_map.h"
#include "board/map_walker.h"
#include "engine/pack_file.h"
#include "players/player.h"

// The board of the map pack, or null when it cannot be opened.
inline BOARDMAP* OpenMapBoard(const char* name) {
    PACKFILE* pack = PackOpen(name);
    if (!pack) return nullptr;
    BOARDMAP* board = new BOARDMAP(pack);
    PackClose(pack);
    return board;
}

// The fixture's board given up for the map pack's board, which becomes g_Map too; null when the
// pack cannot be opened.
inline BOARDMAP* ReplaceBoard(BOARDMAP*& board, const char* name) {
    delete board;
    board = OpenMapBoard(name);
    g_Map = board;
    return board;
}

// The seat's player, put into g_Players; null when the map has no start square for the seat.
inline PLAYER* SeatOnStartSquare(BOARDMAP* board, uint32_t seat, uint32_t character,
                                 uint32_t control) {
    MAPPOINT start{};
    uint32_t facing = DIR_RIGHT;
    if (!board->GetStartPoint(seat, &start)) return nullptr;
    board->GetStartFacing(seat, &facing);
    PLAYER* p = CreatePlayer(character, control, seat);
    const float at[2] = {(float)start.x, (float)start.y};
    p->SetPosition(at);
    p->SetFacing(facing);
    p->CreateWalker();
    p->SetOnBoard(1);
    p->SetFlags(PF_GREETED); // as after its first turn: no opening line to answer
    g_Players[seat] = p;
    return p;
}

// Characters 0..3 on the four seats' start squares, each with 30,000 cash and 1,000 in the bank,
// so that a soak's players buy, build and pay for many turns before debts drive them out; false
// when a seat has no start square.
inline bool SeatRichOnStartSquares(BOARDMAP* board, uint32_t control) {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PLAYER* p = SeatOnStartSquare(board, seat, seat, control);
        if (!p) return false;
        const MONEYREC rich = {30000.0f, 1000.0f, 0.0f, 0.0f};
        p->SetMoney(&rich, MONEY_OTHER);
    }
    return true;
}
