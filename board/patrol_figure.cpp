// The patrol figure: its steps along the route's edges and its turns at the corners.
#include "board/patrol_figure.h"

#include "board/ambient_parts.h"

namespace {
// Keeps one walking animation for each heading and moves a figure round the rectangle's edge with
// them. Advance steps the current animation; BuildFrame draws it and, when its end marker comes
// up, lets Step move the figure one square and pick the animation for the next heading. The
// constructor puts the figure on a corner of the route, which the corner tests rely on.
const uint32_t kPatrolFirstAnim = 636; // 636 .. 639 by DIR_UP .. DIR_RIGHT
}

PATROLFIGURE::PATROLFIGURE(RESPACK* animPack, RESPACK* imageBank, PICTURE* target,
                           const MAPREGION* route)
    : m_Route(route ? *route : MAPREGION{}) {
    SetTarget(target);
    for (uint32_t d = 0; d < 4; ++d)
        m_Anims[d] = NewAmbientPart(animPack, imageBank, kPatrolFirstAnim + d, target);
    SetSquare(m_Route.x1, m_Route.y1, 0, 1);
    m_Current = m_Anims[m_Heading];
}

PATROLFIGURE::~PATROLFIGURE() {
    for (ANIMSEQ* anim : m_Anims)
        delete anim;
}

int PATROLFIGURE::IsLoaded() const {
    return AmbientPartsLoaded(m_Anims, sizeof m_Anims / sizeof *m_Anims);
}

int PATROLFIGURE::Advance() {
    m_Current->Advance();
    return 1;
}

int PATROLFIGURE::BuildFrame(uint32_t) {
    int result = DrawAmbientPart(m_Current, m_X, m_Y, m_OffsetX, m_OffsetY);
    KeepFirstPart();
    // The step comes last because it changes the square and m_Current, which the two calls above
    // still use.
    if (TakeEndMarker(m_Current)) Step();
    return result;
}

void PATROLFIGURE::KeepFirstPart() {
    DRAWPART part;
    m_Current->FirstDrawPart();
    ClearParts();
    if (!m_Current->NextDrawPart(&part)) return;
    m_Parts[0] = part;
    m_Parts[1].w = ANIM_PART_END;
}

// On a route from (2, 3) to (5, 6), the figure going left from (5, 6) turns up at (2, 6), right at
// (2, 3), down at (5, 3) and left again at (5, 6).
uint32_t PATROLFIGURE::HeadingAt(uint32_t x, uint32_t y) const {
    const MAPREGION& r = m_Route;
    switch (m_Heading) {
    case DIR_UP: return x == r.x0 && y == r.y0 ? (uint32_t)DIR_RIGHT : m_Heading;
    case DIR_RIGHT: return x == r.x1 && y == r.y0 ? (uint32_t)DIR_DOWN : m_Heading;
    case DIR_DOWN: return x == r.x1 && y == r.y1 ? (uint32_t)DIR_LEFT : m_Heading;
    default: return x == r.x0 && y == r.y1 ? (uint32_t)DIR_UP : m_Heading;
    }
}

void PATROLFIGURE::Step() {
    m_Current->ResetFrame(0);
    uint32_t x = m_SquareX, y = m_SquareY;
    switch (m_Heading) {
    case DIR_UP: --y; break;
    case DIR_DOWN: ++y; break;
    case DIR_LEFT: --x; break;
    default: ++x; break;
    }
    SetSquare(x, y, m_Layer, 1);
    m_Heading = HeadingAt(x, y);
    m_Current = m_Anims[m_Heading];
    // On its last frame, the walking animation starts its next cycle at frame 0.
    m_Current->ResetFrame(1);
}
