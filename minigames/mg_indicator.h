// A taking-part seat's character portrait in the bottom panel: it rises from below once the
// seat has confirmed, dips once and settles at its rest position.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class RESPACK;

enum : uint8_t {
    MGINDICATOR_WAITING = 0, // not drawn
    MGINDICATOR_RISING = 1,
    MGINDICATOR_SETTLED = 2,
};

class MGINDICATOR {
public:
    MGINDICATOR(int seat, uint32_t characterId, RESPACK* picturePack);
    ~MGINDICATOR();
    MGINDICATOR(const MGINDICATOR&) = delete;
    MGINDICATOR& operator=(const MGINDICATOR&) = delete;

    void SetState(uint8_t state) { m_State = state; }
    uint8_t GetState() const { return m_State; }
    int IsSettled() const { return m_State == MGINDICATOR_SETTLED; }
    void SetPosition(int32_t x, int32_t y);
    void SetTarget(PICTURE* picture) { m_Target = picture; }
    PICTURE* GetPicture() const { return m_Portrait; }
    // One step of the rise, only while rising.
    void Step();
    // The portrait at (x, y + offset) of the target, while rising or settled.
    void Draw();
    // The same into the bottom panel's picture, which lies 336 rows down the screen.
    void DrawInto(PICTURE* picture);

    int32_t GetOffset() const { return m_Offset; }

    // The offset of a step at an angle in degrees and an amplitude.
    static int32_t RiseOffset(int32_t angle, int32_t amplitude);

private:
    int32_t m_X, m_Y;
    int32_t m_Amplitude = 45;
    int32_t m_Offset = 0;
    uint8_t m_State = MGINDICATOR_WAITING;
    int32_t m_Angle = 0;
    PICTURE* m_Portrait = nullptr;
    PICTURE* m_Target;
};
