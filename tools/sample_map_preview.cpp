// Drawing a map's preview: every square of the play area's diamond as a small diamond in the
// colour of what it is (road, special square, lot by price, facility, water, sand, scenery,
// grass), placed as the board places it, so the plan looks like the board seen from afar.
#include "tools/sample_map_preview.h"

#include <algorithm>

#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_map_elements.h"
#include "tools/sample_palette.h"

namespace {
// Turns a map source into a palette-indexed picture and then into PCX bytes. MapPreviewPicture
// lays down frame, texts and a dark panel, then DrawPlan paints over the panel and DrawKey fills
// the space below. For each grid square inside region 0, DrawPlan asks Classify for a plan colour
// and PlanColour for its palette index. The key takes its swatches from PlanColour too, so plan
// and key cannot drift apart.
enum PLANCOLOUR {
    PLAN_NONE,
    PLAN_ROAD,
    PLAN_SPECIAL,
    PLAN_LOT,
    PLAN_BANK,
    PLAN_SHOP,
    PLAN_GAMES,
    PLAN_SHOW,
    PLAN_WATER,
    PLAN_SAND,
    PLAN_SCENERY,
    PLAN_GRASS,
    PLAN_PAVING
};

uint8_t PlanColour(PLANCOLOUR c) {
    switch (c) {
    case PLAN_ROAD: return SampleColour(90, 90, 90);
    case PLAN_SPECIAL: return SampleColour(250, 250, 250);
    case PLAN_LOT: return SampleColour(215, 180, 120);
    case PLAN_BANK: return SampleColour(250, 200, 40);
    case PLAN_SHOP: return SampleColour(220, 40, 40);
    case PLAN_GAMES: return SampleColour(160, 60, 220);
    case PLAN_SHOW: return SampleColour(250, 130, 20);
    case PLAN_WATER: return SampleColour(50, 110, 220);
    case PLAN_SAND: return SampleColour(230, 210, 140);
    case PLAN_SCENERY: return SampleColour(20, 100, 40);
    case PLAN_GRASS: return SampleColour(90, 180, 80);
    case PLAN_PAVING: return SampleColour(200, 200, 190);
    default: return COLOUR_KEY;
    }
}

// The first match wins, so the order matters: a walkway stays road or special even if it carries a
// price, and a facility is recognised before its building could make it count as scenery. The tile
// decides only when nothing else did.
PLANCOLOUR Classify(const MAPWGRID& grid, uint32_t x, uint32_t y) {
    const MAPWCELL& ground = grid.At(x, y, 0);
    // A topLayer outside the grid's layers falls back to layer 0 instead of indexing past them.
    const MAPWCELL& top = grid.At(x, y, ground.topLayer < grid.layers ? ground.topLayer : 0);
    if (top.flags & CELL_WALKWAY)
        return top.squareKind >= SQUARE_ROLL_AGAIN ? PLAN_SPECIAL : PLAN_ROAD;
    if (top.price > 0) return PLAN_LOT;
    switch (top.squareKind) {
    case SQUARE_BANK: return PLAN_BANK;
    case SQUARE_TOOLSHOP: return PLAN_SHOP;
    case SQUARE_MINIGAME: return PLAN_GAMES;
    case SQUARE_ANIMATION: return PLAN_SHOW;
    default: break;
    }
    uint8_t kind = top.flags & CELL_KIND_MASK;
    if (kind == CELL_KIND_BUILDING || kind == CELL_KIND_FLAT_BUILDING) return PLAN_SCENERY;
    switch (top.tile) {
    case MAPTILE_WATER: return PLAN_WATER;
    case MAPTILE_SAND:
    case MAPTILE_RAIL: return PLAN_SAND;
    case MAPTILE_PAVING:
    case MAPTILE_SITE_PAVING: return PLAN_PAVING;
    case MAPTILE_NONE: return PLAN_NONE;
    default: return PLAN_GRASS;
    }
}

// The plan: a square of sum s and difference d at ((d - d0) unit, (s - s0) unit / 2).
void DrawPlan(IMAGE8* image, const MAPSOURCE& map, int top) {
    const MAPWREGION& r = map.header.regions[0];
    int s0 = (int)(r.x0 + r.y0), s1 = (int)(r.x1 + r.y1);
    // The casts come before the subtraction because a difference may be negative: the gallery's
    // corner (0, 35) gives d0 = -35.
    int d0 = (int)r.x0 - (int)r.y0, d1 = (int)r.x1 - (int)r.y1;
    // The unit is half a diamond's width and depends on the difference span alone. The gallery's
    // -35..35 gives 144 / 72 = 2, while a span term of 36 or less reaches the cap of 4.
    int unit = std::max(2, std::min(4, (MAP_PREVIEW_WIDTH - 4) / std::max(1, d1 - d0 + 2)));
    int left = (MAP_PREVIEW_WIDTH - unit * (d1 - d0 + 2)) / 2;
    for (uint32_t y = 0; y < map.grid.height; ++y)
        for (uint32_t x = 0; x < map.grid.width; ++x) {
            int s = (int)(x + y), d = (int)x - (int)y;
            if (s < s0 || s > s1 || d < d0 || d > d1) continue;
            uint8_t colour = PlanColour(Classify(map.grid, x, y));
            // Squares without a plan colour are skipped, leaving the panel's dark blue visible.
            if (colour == COLOUR_KEY) continue;
            // The + 1 keeps the first diamond's left and top corners at `left` and `top`. With
            // unit 2, sums 35..107 run from y 60 to 134.
            double cx = left + unit * (d - d0 + 1), cy = top + unit / 2.0 * (s - s0 + 1);
            double xs[4] = {cx - unit, cx, cx + unit, cx};
            double ys[4] = {cy, cy - unit / 2.0, cy, cy + unit / 2.0};
            FillPolygon(image, xs, ys, 4, colour);
        }
}

void DrawKey(IMAGE8* image, int top) {
    static const struct {
        PLANCOLOUR colour;
        const char* label;
    } kKey[] = {{PLAN_ROAD, "Road"}, {PLAN_LOT, "Lot"},     {PLAN_BANK, "Bank"},
                {PLAN_SHOP, "Shop"}, {PLAN_GAMES, "Games"}, {PLAN_WATER, "Water"}};
    // Two columns, three rows: k = 3 lands at x 80, y 204. A seventh entry needs a new bound here,
    // and its row would start at 240 in a picture 245 high.
    for (int k = 0; k < 6; ++k) {
        int x = 10 + (k % 2) * 70, y = top + (k / 2) * 18;
        FillRect(image, x, y + 3, 12, 10, PlanColour(kKey[k].colour));
        FrameRect(image, x, y + 3, 12, 10, COLOUR_BLACK);
        DrawText(image, x + 16, y, kKey[k].label, COLOUR_BLACK);
    }
}
} // namespace

IMAGE8 MapPreviewPicture(const MAPSOURCE& map, uint32_t number) {
    IMAGE8 image = NewImage(MAP_PREVIEW_WIDTH, MAP_PREVIEW_HEIGHT, SampleColour(245, 235, 205));
    FrameRect(&image, 0, 0, MAP_PREVIEW_WIDTH, MAP_PREVIEW_HEIGHT, SampleColour(140, 60, 20), 3);
    DrawTextCentred(&image, 0, 8, MAP_PREVIEW_WIDTH, 20, map.name, SampleColour(140, 30, 20));
    DrawTextCentred(&image, 0, 28, MAP_PREVIEW_WIDTH, 16, "Map " + std::to_string(number),
                    COLOUR_DARK_GREY);
    FillRect(&image, 6, 52, MAP_PREVIEW_WIDTH - 12, 128, SampleColour(20, 40, 90));
    DrawPlan(&image, map, 60);
    DrawKey(&image, 186);
    return image;
}

std::vector<uint8_t> BuildMapPreview(const MAPSOURCE& map, uint32_t number) {
    // The image holds only palette indices, so the PCX must carry the palette that SampleColour
    // picks from.
    return BuildPcx(MapPreviewPicture(map, number), SamplePalette());
}
