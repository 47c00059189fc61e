// Stand-in for the player object until it is built: a seat index, whether the player is in the
// game and the square its figure stands on, which the board's overview reads; g_Players holds
// none of them yet.
#pragma once
#include <cstdint>

class PLAYER {
public:
    PLAYER(uint32_t seat, int32_t x, int32_t y) : m_Seat(seat), m_X(x), m_Y(y) {}
    uint32_t GetIndex() const { return m_Seat; }
    int IsInGame() const { return 1; }
    void GetCell(int32_t out[2]) const {
        out[0] = m_X;
        out[1] = m_Y;
    }

private:
    uint32_t m_Seat;
    int32_t m_X, m_Y;
};

extern PLAYER* g_Players[4];
