// The board's view: the origin square and the pixel scroll, the one-square and pixel scrolls that
// move the terrain and repaint only the band that came into view, the active region that bounds
// them, and the accessors of regions, start squares and sites.
#include <cstdlib>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/picture.h"
#include "engine/screen.h"

namespace {
int RepositionOne(NODEOBJ* element, void* board) {
    static_cast<BOARDMAP*>(board)->RepositionObject(static_cast<MAPOBJ*>(element));
    return 1;
}
} // namespace

void BOARDMAP::RepositionObject(MAPOBJ* object) {
    int32_t ox, oy;
    GetViewOrigin(&ox, &oy);
    object->SetOffset(m_ScrollX, m_ScrollY);
    object->SetViewOrigin(ox, oy);
}

void BOARDMAP::RepositionAll() {
    m_Display.ForEach(RepositionOne, this);
}

int BOARDMAP::SetViewOrigin(int32_t x, int32_t y) {
    if (!m_Grid) return 0;
    m_Grid->viewX = x;
    m_Grid->viewY = y;
    m_ScrollX = m_ScrollY = 0;
    RepositionAll();
    return 1;
}

void BOARDMAP::GetViewOrigin(int32_t* x, int32_t* y) const {
    *x = m_Grid ? m_Grid->viewX : 0;
    *y = m_Grid ? m_Grid->viewY : 0;
}

void BOARDMAP::GetPixelScroll(int32_t* dx, int32_t* dy) const {
    *dx = m_ScrollX;
    *dy = m_ScrollY;
}

void BOARDMAP::SwapTerrain() {
    PICTURE* t = m_Terrain;
    m_Terrain = m_Spare;
    m_Spare = t;
}

// Moves the terrain's content by (-sx, -sy) into the spare picture and makes that the terrain.
void BOARDMAP::ShiftTerrain(int32_t sx, int32_t sy) {
    int32_t w = m_Terrain->width, h = m_Terrain->height;
    ClearPicture(m_Spare);
    BLITRECT r = {(int16_t)(sx >= 0 ? sx : 0),  (int16_t)(sy >= 0 ? sy : 0),
                  (int16_t)(sx >= 0 ? 0 : -sx), (int16_t)(sy >= 0 ? 0 : -sy),
                  (int16_t)(w - abs(sx)),       (int16_t)(h - abs(sy))};
    BlitPicture(m_Terrain, m_Spare, &r);
    SwapTerrain();
}

int BOARDMAP::ScrollBy(int32_t shiftX, int32_t shiftY, const PICCLIP& band, int32_t originDX,
                       int32_t originDY) {
    ShiftTerrain(-shiftX, -shiftY);
    PICCLIP saved = m_Terrain->clip;
    m_Terrain->clip = band;
    m_Grid->viewX += originDX;
    m_Grid->viewY += originDY;
    DrawTerrain(0, m_Grid->layerCount);
    if (g_Screen) {
        BLITRECT whole;
        PictureRect(m_Terrain, &whole);
        g_Screen->AddDirtyRect(&whole);
    }
    RepositionAll();
    DrawObjects();
    m_Terrain->clip = saved;
    return 1;
}

int BOARDMAP::ScrollUp() {
    if (!m_Grid || !m_Terrain || m_Grid->viewX + m_Grid->viewY - 2 < m_S0) return 0;
    PICCLIP band = m_Terrain->clip;
    band.height = 40;
    return ScrollBy(0, 40, band, -1, -1);
}

int BOARDMAP::ScrollDown() {
    if (!m_Grid || !m_Terrain || m_Grid->viewX + m_Grid->viewY + 26 >= m_S1) return 0;
    PICCLIP band = m_Terrain->clip;
    band.y = (int16_t)(m_Terrain->height - 40);
    band.height = 40;
    return ScrollBy(0, -40, band, 1, 1);
}

int BOARDMAP::ScrollLeft() {
    if (!m_Grid || !m_Terrain || m_Grid->viewX - m_Grid->viewY - 2 < m_D0) return 0;
    PICCLIP band = m_Terrain->clip;
    band.width = 80;
    return ScrollBy(80, 0, band, -1, 1);
}

int BOARDMAP::ScrollRight() {
    if (!m_Grid || !m_Terrain || m_Grid->viewX - m_Grid->viewY + 18 >= m_D1) return 0;
    PICCLIP band = m_Terrain->clip;
    band.x = (int16_t)(m_Terrain->width - 80);
    band.width = 80;
    return ScrollBy(-80, 0, band, 1, -1);
}

void BOARDMAP::ScrollPixels(int32_t* dx, int32_t* dy) {
    int32_t qx = *dx / 40, rx = *dx % 40, qy = *dy / 20, ry = *dy % 20;
    *dx = rx;
    *dy = ry;
    if (!m_Grid || !m_Terrain) return;
    // The origin step, and how far it moves every square on the screen.
    int32_t stepX = 0, stepY = 0;
    if (qx >= 0 && qy > 0) ++m_Grid->viewX, stepX -= 40, stepY -= 20;
    if (qx < 0 && qy < 0) --m_Grid->viewX, stepX += 40, stepY += 20;
    if (qx < 0 && qy > 0) ++m_Grid->viewY, stepX += 40, stepY -= 20;
    if (qx > 0 && qy < 0) --m_Grid->viewY, stepX -= 40, stepY += 20;
    // How far the view moves over the content: the change of the pixel scroll, and of the
    // origin when it stepped (so the terrain stays in line with the figures across a square).
    int32_t sx = m_ScrollX + rx - stepX, sy = m_ScrollY + ry - stepY;
    m_ScrollX = -rx;
    m_ScrollY = -ry;
    RepositionAll();
    if (sx == 0 && sy == 0) return;
    int32_t w = m_Terrain->width, h = m_Terrain->height;
    if (abs(sx) >= w || abs(sy) >= h) {
        ClearPicture(m_Terrain);
        DrawTerrain(0, m_Grid->layerCount);
        return;
    }
    ShiftTerrain(sx, sy);
    PICCLIP saved = m_Terrain->clip;
    if (sx) {
        m_Terrain->clip = {(int16_t)(sx >= 0 ? w - sx : 0), saved.y, (int16_t)abs(sx),
                           saved.height};
        DrawTerrain(0, m_Grid->layerCount);
    }
    if (sy) {
        m_Terrain->clip = {(int16_t)(sx >= 0 ? 0 : -sx), (int16_t)(sy >= 0 ? h - sy : 0),
                           (int16_t)(w - abs(sx)), (int16_t)abs(sy)};
        DrawTerrain(0, m_Grid->layerCount);
    }
    m_Terrain->clip = saved;
}

void BOARDMAP::SetActiveRegion(uint32_t index) {
    m_RegionIndex = index;
    GetRegion(index, &m_Region);
    m_S0 = (int32_t)(m_Region.x0 + m_Region.y0);
    m_S1 = (int32_t)(m_Region.x1 + m_Region.y1);
    m_D0 = (int32_t)(m_Region.x0 - m_Region.y0);
    m_D1 = (int32_t)(m_Region.x1 - m_Region.y1);
}

int BOARDMAP::GetRegion(uint32_t index, MAPREGION* out) const {
    if (index <= 3 && out) *out = m_Header.regions[index];
    return 0;
}

int BOARDMAP::GetStartPoint(uint32_t player, MAPPOINT* out) const {
    if (player >= SEAT_COUNT) return 0;
    *out = m_Header.start[player];
    return 1;
}

int BOARDMAP::GetStartFacing(uint32_t player, uint32_t* facing) const {
    if (player >= SEAT_COUNT) return 0;
    // A stored value past the four directions leaves the caller's default.
    if (m_Header.startFacing[player] <= DIR_RIGHT) *facing = m_Header.startFacing[player];
    return 1;
}

int BOARDMAP::GetSitePoint(uint32_t site, MAPPOINT* out) const {
    if (site == 1) *out = m_Header.site1Entry;
    if (site == 3) *out = m_Header.site3;
    return site == 1 || site == 3;
}

int BOARDMAP::GetSiteExitPoint(uint32_t site, MAPPOINT* out) const {
    if (site != 1) return 0;
    *out = m_Header.site1Exit;
    return 1;
}
