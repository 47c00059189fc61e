// The ambient runner: its walk along a column, its turns at row 0 and at the far row.
#include "board/ambient_anim.h"

#include "board/ambient_parts.h"
#include "engine/random.h"

namespace {
// Animations 258 and 259 walk toward row 0, 256 and 257 back.
const uint32_t kRunnerAnims[4] = {258, 259, 256, 257};
} // namespace

AMBIENTANIM::AMBIENTANIM(RESPACK* animPack, RESPACK* imageBank, PICTURE* target, uint32_t xMin,
                         uint32_t xMax, uint32_t farY)
    : m_XMin(xMin), m_XMax(xMax), m_FarY(farY) {
    SetTarget(target);
    for (uint32_t i = 0; i < PART_COUNT; ++i)
        m_Anims[i] = NewAmbientPart(animPack, imageBank, kRunnerAnims[i], target);
    m_Upper = m_Anims[AWAY_UPPER];
    m_Lower = m_Anims[AWAY_LOWER];
    m_Wait = (uint32_t)Random(20);
    SetSquare(PickAmbientColumn(xMin, xMax), farY, 0, 1);
}

AMBIENTANIM::~AMBIENTANIM() {
    for (ANIMSEQ* part : m_Anims)
        delete part;
}

int AMBIENTANIM::IsLoaded() const {
    return AmbientPartsLoaded(m_Anims, sizeof m_Anims / sizeof *m_Anims);
}

int AMBIENTANIM::Advance() {
    if (m_Wait) {
        --m_Wait;
        return 1;
    }
    m_Lower->Advance();
    m_Upper->Advance();
    return 1;
}

int AMBIENTANIM::BuildFrame(uint32_t) {
    // Drawn while resting too.
    DrawAmbientPart(m_Lower, m_X, m_Y, m_OffsetX, m_OffsetY);
    DrawAmbientPart(m_Upper, m_X, m_Y - 200, m_OffsetX, m_OffsetY);
    if (TakeEndMarker(m_Lower)) Step();
    return 1;
}

void AMBIENTANIM::Step() {
    int32_t y = (int32_t)m_SquareY + (m_Away ? -1 : 1);
    bool inside = m_Away ? y >= 0 : y < (int32_t)m_FarY;
    if (!inside) {
        Turn(!m_Away, m_Away ? 0 : m_FarY);
        return;
    }
    SetSquare(m_SquareX, (uint32_t)y, m_Layer, 1);
    SetDepthKey(MAP_DEPTH_TOP);
}

void AMBIENTANIM::Turn(uint32_t away, uint32_t row) {
    m_Away = away;
    // The depth key is the square's own until the next step.
    SetSquare(PickAmbientColumn(m_XMin, m_XMax), row, m_Layer, 1);
    m_Wait = (uint32_t)Random(50);
    m_Upper = m_Anims[away ? AWAY_UPPER : BACK_UPPER];
    m_Lower = m_Anims[away ? AWAY_LOWER : BACK_LOWER];
}
