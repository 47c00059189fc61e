// Drawing the board: the terrain painter, the display list in depth order, the frame step that
// advances and draws the figures, buildings redrawn over figures behind them, and pictures
// stamped on squares.
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/blit/clip_rect.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "platform/no_draw.h"

namespace {
void MarkDirty(const BLITRECT& r) {
    if (g_Screen) g_Screen->AddDirtyRect(&r);
}

PICCLIP SaveClip(const PICTURE* picture) {
    return picture ? picture->clip : PICCLIP{};
}

void RestoreClip(PICTURE* picture, const PICCLIP& clip) {
    if (picture) picture->clip = clip;
}

int PositionedBlit(PICTURE* source, PICTURE* dest, int32_t x, int32_t y, int16_t w, int16_t h) {
    // Far squares of a large board lie beyond the rectangle's 16-bit positions: never drawn.
    if (x < INT16_MIN || x > INT16_MAX || y < INT16_MIN || y > INT16_MAX) return 0;
    BLITRECT r = {0, 0, (int16_t)x, (int16_t)y, w, h};
    return BlitPicture(source, dest, &r);
}
} // namespace

int BOARDMAP::CompareDepth(NODEOBJ* a, NODEOBJ* b, void*) {
    // Depth keys compare as signed numbers.
    int32_t ka = (int32_t) static_cast<MAPOBJ*>(a)->GetDepthKey();
    int32_t kb = (int32_t) static_cast<MAPOBJ*>(b)->GetDepthKey();
    return ka > kb ? 1 : -1;
}

int BOARDMAP::AddObject(MAPOBJ* object) {
    if (!object) return 0;
    m_Display.InsertSorted(object, CompareDepth, nullptr);
    object->SetOffset(m_ScrollX, m_ScrollY);
    return 1;
}

int BOARDMAP::RemoveObject(MAPOBJ* object) {
    if (!object || !m_Display.Remove(object)) return 0;
    // One last step: its parts are marked dirty, and a step that ends it deletes it.
    AdvanceObject(object);
    return 1;
}

void BOARDMAP::SortObjects() {
    m_Display.Sort(CompareDepth, nullptr);
}

int BOARDMAP::AdoptObject(NODEOBJ* object) {
    if (object) m_Owned.Append(new OBJNODE(object));
    return 0;
}

void BOARDMAP::CellCorner(uint32_t x, uint32_t y, uint32_t layer, int32_t* cx, int32_t* cy) const {
    int32_t rx = (int32_t)x - m_Grid->viewX, ry = (int32_t)y - m_Grid->viewY;
    *cx = (rx - ry) * 40 - 40 + m_ScrollX;
    *cy = (rx + ry) * 20 - 20 - MAP_LAYER_LIFT * (int32_t)layer + m_ScrollY;
}

void BOARDMAP::PaintBuilding(PICTURE* target, uint32_t code, int32_t cx, int32_t cy) {
    PICTURE* b = m_BuildingPictures[code];
    if (b) PositionedBlit(b, target, cx, cy + MAP_TILE_H - b->height, b->width, b->height);
}

void BOARDMAP::PaintCell(uint32_t x, uint32_t y, uint32_t layer, const BLITRECT& tileSize) {
    const MAPCELL& c = *GetLayerCell(x, y, layer);
    int32_t cx, cy;
    CellCorner(x, y, layer, &cx, &cy);
    if (c.tile < m_TileCount && m_Tiles[c.tile] &&
        PositionedBlit(m_Tiles[c.tile], m_Terrain, cx, cy, tileSize.w, tileSize.h)) {
        // An overlay shows only where its tile drew something.
        uint32_t overlay = (c.flags & CELL_OVERLAY_MASK) >> CELL_OVERLAY_SHIFT;
        if (overlay != CELL_OVERLAY_NONE && overlay + 2 < m_OverlayCount && m_Overlays[overlay + 2])
            PositionedBlit(m_Overlays[overlay + 2], m_Terrain, cx, cy, tileSize.w, tileSize.h);
    }
    uint32_t kind = c.flags & CELL_KIND_MASK;
    if (kind != CELL_KIND_FLAT_BUILDING && kind != CELL_KIND_BUILDING) return;
    if (c.objectCode < m_BuildingCount)
        PaintBuilding(m_Terrain, c.objectCode, cx, cy);
    else
        printf("Error in draw building at%d %d %d with code %d\n", x, y, layer, c.objectCode);
}

void BOARDMAP::DrawTerrain(uint32_t firstLayer, uint32_t endLayer) {
    // A bulk run without pictures paints no terrain: each cell would only be blitted.
    if (!m_Grid || !m_Terrain || g_NoDraw) return;
    if (firstLayer > m_Grid->layerCount || endLayer > m_Grid->layerCount) return;
    if (firstLayer > endLayer) {
        uint32_t t = firstLayer;
        firstLayer = endLayer;
        endLayer = t;
    }
    // Every tile and overlay is drawn at the size of tile 0.
    BLITRECT tileSize = {0, 0, 0, 0, MAP_TILE_W, MAP_CELL_H};
    if (m_TileCount && m_Tiles[0]) PictureRect(m_Tiles[0], &tileSize);
    // How far a cell's drawing reaches from its corner: right by the widest of its tile and the
    // buildings, up by the tallest building, down by the tile. A cell whose reach lies outside
    // the clip would draw nothing, so it is passed over; the order of the others is kept.
    int32_t reachRight = tileSize.w, reachUp = 0;
    int32_t reachDown =
        tileSize.h > (int32_t)MAP_TILE_H ? (int32_t)tileSize.h : (int32_t)MAP_TILE_H;
    for (uint32_t i = 0; i < m_BuildingCount; ++i)
        if (const PICTURE* b = m_BuildingPictures[i]) {
            if (b->width > reachRight) reachRight = b->width;
            if (b->height - (int32_t)MAP_TILE_H > reachUp)
                reachUp = b->height - (int32_t)MAP_TILE_H;
        }
    // The board has thousands of cells, and every scroll of the view looks at each of them: the
    // corners of a column's cells lie a fixed step apart, and the clip's edges are read once.
    const PICCLIP& clip = m_Terrain->clip;
    const int32_t left = clip.x, right = clip.x + clip.width;
    const int32_t top = clip.y, bottom = clip.y + clip.height;
    const uint32_t width = m_Grid->width, height = m_Grid->height;
    for (uint32_t x = 0; x < width; ++x)
        for (uint32_t l = firstLayer; l < endLayer; ++l) {
            int32_t cx, cy, nextX, nextY;
            CellCorner(x, 0, l, &cx, &cy);
            CellCorner(x, 1, l, &nextX, &nextY);
            const int32_t stepX = nextX - cx, stepY = nextY - cy;
            for (uint32_t y = 0; y < height; ++y, cx += stepX, cy += stepY) {
                if (cx >= right || cx + reachRight <= left || cy - reachUp >= bottom ||
                    cy + reachDown <= top)
                    continue;
                PaintCell(x, y, l, tileSize);
            }
        }
}

int BOARDMAP::RedrawTerrain(int present) {
    if (!m_Enabled || !m_Grid) return 0;
    ClearPicture(m_Terrain);
    DrawTerrain(0, m_Grid->layerCount);
    if (present && m_Terrain) {
        BLITRECT whole;
        PictureRect(m_Terrain, &whole);
        MarkDirty(whole);
    }
    return 1;
}

void BOARDMAP::AdvanceObject(MAPOBJ* object) {
    DRAWPART part;
    object->FirstDrawPart();
    while (object->NextDrawPart(&part))
        MarkDirty(part);
    if (object->Advance()) return;
    // Its animation ended: the board deletes it.
    m_Display.Remove(object);
    for (OBJLIST* list : {&m_Owned, &m_CellObjects})
        for (OBJNODE* node = (OBJNODE*)list->First(); node; node = (OBJNODE*)list->Next())
            if (node->item == object) {
                list->Remove(node);
                delete node;
                break;
            }
    // A cell animation played to its end is no square object any more.
    if (m_Grid && m_Lots)
        for (size_t i = 0, n = (size_t)m_Grid->width * m_Grid->height; i < n; ++i)
            if (m_Lots[i].squareObject == object) m_Lots[i].squareObject = nullptr;
    delete object;
    if (m_Busy > 0) --m_Busy;
}

void BOARDMAP::AdvanceObjects() {
    for (NODEOBJ* e = (NODEOBJ*)m_Display.head; e;) {
        NODEOBJ* next = (NODEOBJ*)e->link.next;
        AdvanceObject(static_cast<MAPOBJ*>(e));
        e = next;
    }
}

void BOARDMAP::DrawObject(MAPOBJ* object) {
    if (!object->BuildFrame(1)) return;
    uint32_t square[3];
    object->GetSquare(square);
    // A figure turned toward the next square already counts as standing on it.
    if (object->GetFacing() == (int32_t)DIR_DOWN) ++square[1];
    if (object->GetFacing() == (int32_t)DIR_RIGHT) ++square[0];
    DRAWPART part;
    object->FirstDrawPart();
    while (object->NextDrawPart(&part)) {
        MarkDirty(part);
        PICCLIP saved = SaveClip(g_Backdrop1);
        RedrawBuildingsInFront(g_Backdrop1, &part, square[0], square[1]);
        RestoreClip(g_Backdrop1, saved);
    }
}

void BOARDMAP::DrawObjects() {
    for (NODEOBJ* e = (NODEOBJ*)m_Display.head; e; e = (NODEOBJ*)e->link.next)
        DrawObject(static_cast<MAPOBJ*>(e));
}

int BOARDMAP::Update(int) {
    // Keys change between the walkers' steps too (a figure brought to the front, a warp): the
    // list is kept in depth order every frame, drawn or not.
    if (!m_Enabled) {
        SortObjects();
        return 0;
    }
    m_SavedClip = SaveClip(g_Backdrop1);
    AdvanceObjects();
    SortObjects();
    if (g_Backdrop1) CopyPicture(g_Backdrop1, m_Terrain);
    DrawObjects();
    RestoreClip(g_Backdrop1, m_SavedClip);
    return 1;
}

void BOARDMAP::Refresh(int full) {
    if (full) RedrawTerrain(1);
    if (g_Backdrop1) CopyPicture(g_Backdrop1, m_Terrain);
    DrawObjects();
}

void BOARDMAP::RedrawBuildingsInFront(PICTURE* target, const BLITRECT* part, uint32_t x,
                                      uint32_t y) {
    // Nor does it paint the buildings again over a figure.
    if (!target || !part || !m_Grid || !m_Buildings.Count() || g_NoDraw) return;
    PICCLIP whole = {0, 0, part->w, part->h};
    BLITRECT inside;
    if (!ClipBlitRect(&whole, &target->clip, part, &inside)) return;
    target->clip = {inside.dx, inside.dy, inside.w, inside.h};
    // The 45 squares in front: columns x-1..x+5 and rows y-1..y+5, but for the four with
    // column <= x and row <= y.
    for (int32_t i = 0; i < 7; ++i)
        for (int32_t j = 0; j < 7; ++j) {
            int32_t sx = (int32_t)x - 1 + i, sy = (int32_t)y - 1 + j;
            if (sx <= (int32_t)x && sy <= (int32_t)y) continue;
            const MAPCELL* c = GetLayerCell((uint32_t)sx, (uint32_t)sy, 0);
            if (sx < 0 || sy < 0 || !c) continue;
            if ((c->flags & CELL_KIND_MASK) != CELL_KIND_BUILDING ||
                c->objectCode >= m_BuildingCount)
                continue;
            int32_t cx, cy;
            CellCorner((uint32_t)sx, (uint32_t)sy, 0, &cx, &cy);
            PaintBuilding(target, c->objectCode, cx, cy);
        }
}

void BOARDMAP::DrawPictureOnSquare(PICTURE* picture, uint32_t x, uint32_t y, uint32_t layer) {
    if (!picture || !m_Terrain || !GetLayerCell(x, y, layer)) return;
    int32_t rx = (int32_t)x - m_Grid->viewX, ry = (int32_t)y - m_Grid->viewY;
    int32_t left = (rx - ry) * 40 - picture->width / 2 + m_ScrollX;
    int32_t top = (rx + ry) * 20 + 20 - picture->height + m_ScrollY;
    PICCLIP saved = m_Terrain->clip;
    // An 80 x 60 window at the picture, kept inside the terrain.
    int32_t cw = 80, ch = 60, clipX = left, clipY = top;
    if (clipX < 0) clipX = 0;
    if (clipY < 0) clipY = 0;
    if (clipX + cw > m_Terrain->width) cw = m_Terrain->width - clipX;
    if (clipY + ch > m_Terrain->height) ch = m_Terrain->height - clipY;
    if (cw > 0 && ch > 0) {
        m_Terrain->clip = {(int16_t)clipX, (int16_t)clipY, (int16_t)cw, (int16_t)ch};
        PositionedBlit(picture, m_Terrain, left, top, picture->width, picture->height);
        BLITRECT drawn = {0, 0, (int16_t)left, (int16_t)top, picture->width, picture->height};
        RedrawBuildingsInFront(m_Terrain, &drawn, x, y);
    }
    m_Terrain->clip = saved;
}
