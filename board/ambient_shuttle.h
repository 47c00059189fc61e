// The ambient shuttle: a one-part figure that runs a column from its far row to row 0 and back,
// one square per cycle of its animation, resting at each end, where it takes one of three looks
// at random and a new column.
#pragma once
#include <cstdint>

#include "board/map_obj.h"

class AMBIENTSHUTTLE : public MAPOBJ {
public:
    // Columns xMin .. xMax - 1, rows 0 .. farY; it starts on (xMin, farY).
    AMBIENTSHUTTLE(RESPACK* animPack, RESPACK* imageBank, PICTURE* target, uint32_t xMin,
                   uint32_t xMax, uint32_t farY);
    ~AMBIENTSHUTTLE() override;

    int BuildFrame(uint32_t argument) override;
    int Advance() override; // always 1: the figure lives as long as the board

    // 1 when all six animations are there.
    int IsLoaded() const;
    // 0 while running toward row 0, 1 while running back to the far row.
    uint32_t GetWay() const { return m_Way; }
    uint32_t GetWait() const { return m_Wait; }
    const ANIMSEQ* GetCurrent() const { return m_Current; }

private:
    enum : uint32_t {
        LOOK_COUNT = 3,
        ANIM_COUNT = LOOK_COUNT * 2, // by look * 2 + way
    };
    void Step();
    void Turn(uint32_t way, uint32_t row);

    ANIMSEQ* m_Anims[ANIM_COUNT] = {};
    ANIMSEQ* m_Current = nullptr;
    uint32_t m_XMin, m_XMax, m_FarY;
    uint32_t m_Wait = 0;
    uint32_t m_Way = 0;
};
