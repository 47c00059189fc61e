// The ambient shuttle: its run along a column and its new look and column at each end.
#include "board/ambient_shuttle.h"

#include "board/ambient_parts.h"
#include "engine/random.h"

namespace {
const uint32_t kShuttleFirstAnim = 640;
}

AMBIENTSHUTTLE::AMBIENTSHUTTLE(RESPACK* animPack, RESPACK* imageBank, PICTURE* target,
                               uint32_t xMin, uint32_t xMax, uint32_t farY)
    : m_XMin(xMin), m_XMax(xMax), m_FarY(farY) {
    SetTarget(target);
    for (uint32_t i = 0; i < ANIM_COUNT; ++i)
        m_Anims[i] = NewAmbientPart(animPack, imageBank, kShuttleFirstAnim + i, target);
    m_Wait = (uint32_t)Random(20);
    SetSquare(xMin, farY, 0, 1);
    // The way is still 0 here, so the pick is one of the even entries 0, 2 and 4.
    m_Current = m_Anims[(uint32_t)Random(LOOK_COUNT) * 2];
}

AMBIENTSHUTTLE::~AMBIENTSHUTTLE() {
    for (ANIMSEQ* anim : m_Anims)
        delete anim;
}

int AMBIENTSHUTTLE::IsLoaded() const {
    return AmbientPartsLoaded(m_Anims, sizeof m_Anims / sizeof *m_Anims);
}

int AMBIENTSHUTTLE::Advance() {
    if (m_Wait)
        --m_Wait;
    else
        m_Current->Advance();
    return 1;
}

int AMBIENTSHUTTLE::BuildFrame(uint32_t) {
    if (m_Wait) return 0; // not seen while it rests
    int result = DrawAmbientPart(m_Current, m_X, m_Y, m_OffsetX, m_OffsetY);
    // Step can reach Turn, which swaps m_Current, so the reset comes after it and rewinds the
    // animation that plays next.
    if (TakeEndMarker(m_Current)) {
        Step();
        m_Current->ResetFrame(0);
    }
    return result;
}

void AMBIENTSHUTTLE::Step() {
    // Signed, so that the step beyond row 0 gives -1 and fails the test. With a far row of 10, the
    // run back steps through row 9; the next step would be 10, and Turn puts the figure on that
    // row in a new column.
    int32_t y = (int32_t)m_SquareY + (m_Way ? 1 : -1);
    bool inside = m_Way ? y < (int32_t)m_FarY : y >= 0;
    if (!inside) {
        Turn(!m_Way, m_Way ? m_FarY : 0);
        return;
    }
    SetSquare(m_SquareX, (uint32_t)y, m_Layer, 1);
    // Must follow SetSquare, which gives the figure its square's own depth key.
    SetDepthKey(MAP_DEPTH_TOP);
}

void AMBIENTSHUTTLE::Turn(uint32_t way, uint32_t row) {
    m_Way = way;
    SetSquare(PickAmbientColumn(m_XMin, m_XMax), row, m_Layer, 1);
    m_Wait = (uint32_t)Random(50);
    // Look 2 on way 1 takes entry 5.
    m_Current = m_Anims[(uint32_t)Random(LOOK_COUNT) * 2 + way];
}
