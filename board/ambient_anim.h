// The ambient runner: a two-part figure (an upper part drawn 200 pixels above its lower part)
// that walks a column from its far row to row 0 and back, one square per walking cycle, and
// picks a new column and rests at each end.
#pragma once
#include <cstdint>

#include "board/map_obj.h"

class AMBIENTANIM : public MAPOBJ {
public:
    // Columns xMin .. xMax - 1, rows 0 .. farY.
    AMBIENTANIM(RESPACK* animPack, RESPACK* imageBank, PICTURE* target, uint32_t xMin,
                uint32_t xMax, uint32_t farY);
    ~AMBIENTANIM() override;

    int BuildFrame(uint32_t argument) override;
    int Advance() override; // always 1: the figure lives as long as the board

    // 1 when all four part animations are there.
    int IsLoaded() const;
    // 1 while walking toward row 0.
    uint32_t IsGoingAway() const { return m_Away; }
    uint32_t GetWait() const { return m_Wait; }
    const ANIMSEQ* GetUpper() const { return m_Upper; }
    const ANIMSEQ* GetLower() const { return m_Lower; }

private:
    enum : uint32_t {
        AWAY_UPPER, // the pair that walks toward row 0
        AWAY_LOWER,
        BACK_UPPER, // the pair that walks back to the far row
        BACK_LOWER,
        PART_COUNT,
    };
    void Step();
    // At an end: rests, then walks the other way from a new column of that row.
    void Turn(uint32_t away, uint32_t row);

    ANIMSEQ* m_Anims[PART_COUNT] = {};
    ANIMSEQ* m_Upper = nullptr;
    ANIMSEQ* m_Lower = nullptr;
    uint32_t m_Away = 1;
    uint32_t m_XMin, m_XMax, m_FarY;
    uint32_t m_Wait = 0;
};
