// The flyer: something that now and then crosses the sky over the play area with its shadow on
// the ground below, in a two-frame or a three-frame look, at a height and a slant of its own for
// each flight.
#pragma once
#include <cstdint>

#include "board/map_obj.h"
#include "board/map_records.h"

class BOARDMAP;

class AMBIENTFLYER : public MAPOBJ {
public:
    // Directions: bit 1 flies toward larger board x, bit 0 toward larger y. A flight starts on
    // each idle frame with `startChance` percent. With `noPictures` it loads nothing and draws
    // nothing.
    AMBIENTFLYER(uint32_t noPictures, uint32_t directions, uint32_t startChance, BOARDMAP* board,
                 PICTURE* target);
    ~AMBIENTFLYER() override;

    int BuildFrame(uint32_t argument) override;
    int Advance() override; // always 1
    // A new flight from beyond the play area's left side.
    void Start();

    uint32_t IsFlying() const { return m_Flying; }
    uint32_t IsThreeFrame() const { return m_ThreeFrame; }
    uint32_t GetHeight() const { return m_Height; }
    // The ground point in board pixels.
    void GetPoint(float* x, float* y) const {
        *x = m_PointX;
        *y = m_PointY;
    }

private:
    enum : uint32_t { BODY_COUNT = 5, FRAME_PERIOD = 5 };
    void Fly();
    PICTURE* CurrentBody() const;

    PICTURE* m_Body[BODY_COUNT] = {}; // two-frame look, then three-frame look
    PICTURE* m_Shadow = nullptr;
    uint32_t m_BodyFrame = 0, m_Period = FRAME_PERIOD, m_Countdown = FRAME_PERIOD;
    float m_DX = 0, m_DY = 0;
    uint32_t m_ThreeFrame = 0, m_Flying = 0;
    float m_PointX = 0, m_PointY = 0;
    uint32_t m_Height = 0;
    MAPREGION m_Region = {};
    int32_t m_Top = 0, m_Bottom = 0, m_Left = 0, m_Right = 0;
    int32_t m_XSign = 1, m_YSign = 1;
    uint32_t m_Chance = 0;
    BOARDMAP* m_Board = nullptr;
};
