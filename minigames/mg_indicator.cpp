// The seat portrait: a rise along half a cosine swing of 90 pixels, then one swing of a ninth
// of that at twice the pace, settling at its rest position after 36 steps.
#include "minigames/mg_indicator.h"

#include <cmath>
#include <cstdio>

#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "minigames/minigame_pictures.h"

namespace {
enum : int32_t {
    PORTRAIT_X = 167,
    PORTRAIT_Y = 352,
    FIRST_AMPLITUDE = 45,
    AMPLITUDE_SHRINK = 8, // at the bottom of the first swing
    ANGLE_STEP = 10,      // doubled past 180 degrees
    SWING_TURN = 180,
    SETTLED_ANGLE = 540,
};
} // namespace

MGINDICATOR::MGINDICATOR(int seat, uint32_t characterId, RESPACK* picturePack)
    : m_X(MG_SEAT_COLUMN * seat + PORTRAIT_X), m_Y(PORTRAIT_Y), m_Amplitude(FIRST_AMPLITUDE),
      m_Target(g_Backdrop1) {
    // Past the seven portraits lie other pictures: an unknown character shows none.
    if (characterId < CHARACTER_COUNT)
        m_Portrait =
            LoadMiniGamePicture(picturePack, MG_PIC_PORTRAITS + (int)characterId, PIC_COLORKEY);
    else
        printf("mini-game portrait: no character %u\n", characterId);
}

MGINDICATOR::~MGINDICATOR() {
    FreePicture(m_Portrait);
}

void MGINDICATOR::SetPosition(int32_t x, int32_t y) {
    m_X = x;
    m_Y = y;
}

int32_t MGINDICATOR::RiseOffset(int32_t angle, int32_t amplitude) {
    return (int32_t)((std::cos(MiniGameRadians(angle)) + 1.0) * amplitude);
}

void MGINDICATOR::Step() {
    if (m_State != MGINDICATOR_RISING) return;
    m_Offset = RiseOffset(m_Angle, m_Amplitude);
    m_Angle += ANGLE_STEP;
    if (m_Angle > SWING_TURN) m_Angle += ANGLE_STEP;
    if (m_Angle >= SETTLED_ANGLE) m_State = MGINDICATOR_SETTLED;
    if (m_Angle == SWING_TURN) m_Amplitude /= AMPLITUDE_SHRINK;
}

void MGINDICATOR::Draw() {
    if (m_State == MGINDICATOR_WAITING) return;
    BlitPictureAt(m_Portrait, m_Target, m_X, m_Y + m_Offset);
}

void MGINDICATOR::DrawInto(PICTURE* picture) {
    if (m_State == MGINDICATOR_WAITING) return;
    BlitPictureAt(m_Portrait, picture, m_X, m_Y + m_Offset - MG_PANEL_Y);
}
