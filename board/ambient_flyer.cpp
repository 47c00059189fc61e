// The flyer: its pictures, its flights across the play area and its drawing over the board.
#include "board/ambient_flyer.h"

#include <cstdint>

#include "board/ambient_parts.h"
#include "board/board_map.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/resource_globals.h"

namespace {
// Pictures of the sprite pack: the two-frame look, the three-frame look and the shadow.
const uint32_t kBodyPictures[5] = {72, 73, 536, 537, 538};
const uint32_t kShadowPicture = 74;

// Draws the whole picture with its hot spot at (x, y); far-off points are not drawn.
void BlitWhole(PICTURE* picture, PICTURE* target, int32_t x, int32_t y) {
    if (!picture || !target) return;
    x += picture->x;
    y += picture->y;
    // The blit rectangle holds 16-bit coordinates, so a point outside that range is dropped here;
    // the casts below would wrap it, turning 65636 into 100 and drawing it in view.
    if (x < INT16_MIN || x > INT16_MAX || y < INT16_MIN || y > INT16_MAX) return;
    BLITRECT r = {0, 0, (int16_t)x, (int16_t)y, picture->width, picture->height};
    BlitPicture(picture, target, &r);
}
} // namespace

AMBIENTFLYER::AMBIENTFLYER(uint32_t noPictures, uint32_t directions, uint32_t startChance,
                           BOARDMAP* board, PICTURE* target)
    : m_Chance(startChance), m_Board(board) {
    SetTarget(target);
    // With noPictures the pointers stay null, which BlitWhole skips, while the flights themselves
    // still run.
    if (!noPictures) {
        for (uint32_t i = 0; i < BODY_COUNT; ++i)
            m_Body[i] = LoadPackPicture(g_Sprite2Pack, kBodyPictures[i]);
        m_Shadow = LoadPackPicture(g_Sprite2Pack, kShadowPicture | PIC_ID_KEEP_RLE_IN_MEMORY);
        if (m_Shadow) m_Shadow->level = 1; // translucent
    }
    if (board) board->GetRegion(0, &m_Region);
    const MAPREGION& r = m_Region;
    // Square (x, y) lies at pixel ((x - y) * 40, (x + y) * 20), so a corner at (30, 10) gives 800
    // across and 800 down. BuildFrame projects the view origin the same way.
    m_Top = ((int32_t)r.x0 + (int32_t)r.y0) * 20;
    m_Bottom = ((int32_t)r.x1 + (int32_t)r.y1) * 20;
    m_Left = ((int32_t)r.x0 - (int32_t)r.y0) * 40;
    m_Right = ((int32_t)r.x1 - (int32_t)r.y1) * 40;
    m_XSign = directions & 2 ? 1 : -1;
    m_YSign = directions & 1 ? 1 : -1;
    SetSquare(255, 255, 255, 0);
    SetDepthKey(MAP_DEPTH_TOP);
}

AMBIENTFLYER::~AMBIENTFLYER() {
    for (PICTURE* body : m_Body)
        FreePicture(body);
    FreePicture(m_Shadow);
}

void AMBIENTFLYER::Start() {
    m_DX = (float)(Random(10) / 10.0 * m_XSign + 0.1);
    m_DY = (float)(Random(5) / 10.0 * m_YSign);
    m_PointX = (float)(m_Left - 800);
    m_PointY = (float)((m_Top + m_Bottom) / 2 + 200);
    m_ThreeFrame = (uint32_t)Random(2);
    m_BodyFrame = 0;
    m_Height = 140 + (uint32_t)Random(200);
    m_Flying = 1;
}

int AMBIENTFLYER::Advance() {
    if (!m_Flying) {
        // A chance of 30 starts a flight on the draws 0 to 29 out of 0 to 99; a chance of 0 never
        // does.
        if ((int32_t)m_Chance > Random(100)) Start();
        return 1;
    }
    Fly();
    return 1;
}

void AMBIENTFLYER::Fly() {
    m_PointX += m_DX;
    m_PointY += m_DY;
    // Five calls bring the countdown from 5 to 0 and the sixth changes the picture and refills it.
    // Start leaves the countdown alone, so it carries over between flights.
    if (m_Countdown) {
        --m_Countdown;
    } else {
        m_Countdown = m_Period;
        m_BodyFrame = (m_BodyFrame + 1) % (m_ThreeFrame ? 3 : 2);
    }
    int32_t x = (int32_t)m_PointX, y = (int32_t)m_PointY;
    // The lower limit grows with the height because the body is drawn that far above the ground
    // point and can still be in view after its shadow has left.
    bool inside = x >= m_Left - 800 && x <= m_Right + 1000 && y >= m_Top - 200 &&
                  y <= m_Bottom + (int32_t)m_Height;
    if (!inside) m_Flying = 0;
}

PICTURE* AMBIENTFLYER::CurrentBody() const {
    return m_ThreeFrame ? m_Body[2 + m_BodyFrame % 3] : m_Body[m_BodyFrame % 2];
}

int AMBIENTFLYER::BuildFrame(uint32_t) {
    if (!m_Flying) return 0;
    int32_t vx = 0, vy = 0;
    if (m_Board) m_Board->GetViewOrigin(&vx, &vy);
    // The view origin is in squares, so it is turned into pixels before it is taken from the
    // ground point.
    int32_t sx = (int32_t)m_PointX - (vx - vy) * 40 + m_OffsetX;
    int32_t sy = (int32_t)m_PointY - (vx + vy) * 20 + m_OffsetY;
    // Shadow first, so that the body covers it where the two overlap.
    BlitWhole(m_Shadow, m_Target, sx, sy);
    BlitWhole(CurrentBody(), m_Target, sx, sy - (int32_t)m_Height);
    return 1;
}
