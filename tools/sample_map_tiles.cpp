// The tiles: ground filled with a speckle of a second colour, roads with an edge that lets the
// squares be counted and the marks of their shape, special squares as road with a coloured disc
// and an upright sign, lots in three tans by price with the price written on them, and dear lots
// (above 800) in a deep colour inside a gilded band, their price in white. The old town has darker
// grass, cobbled roads, deeper water and lots of stone.
#include "tools/sample_map_tiles.h"

#include <cmath>
#include <string>

#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"

namespace {
struct RGB {
    int r, g, b;
};

struct TILESTYLE {
    RGB grass, grassSpeckle, water, waterCrest, sand, sandSpeckle, road, roadEdge, lane;
    RGB paving, pavingJoint, lots[3], dearLot, gilt, lotRim, wood, woodSide, site, siteAlternate;
    bool cobbles;
};

const TILESTYLE kStyles[MAP_STYLE_COUNT] = {
    // The seaside town: bright lawns, blue sea, grey asphalt with yellow marks.
    {{50, 151, 63},   {0, 101, 0},
     {40, 110, 220},  {160, 210, 250},
     {230, 210, 140}, {200, 170, 100},
     {120, 120, 120}, {80, 80, 80},
     {250, 220, 60},  {200, 200, 190},
     {150, 150, 140}, {{252, 201, 126}, {201, 151, 63}, {151, 101, 63}},
     {130, 30, 90},   {250, 200, 40},
     {100, 60, 20},   {170, 110, 50},
     {110, 70, 30},   {250, 210, 80},
     {250, 250, 230}, false},
    // The old town: olive grass, teal water, brown cobbles, rose stone lots.
    {{101, 151, 63},  {50, 101, 63},
     {30, 90, 110},   {110, 170, 170},
     {200, 180, 130}, {160, 140, 90},
     {130, 110, 90},  {80, 60, 50},
     {230, 230, 210}, {170, 80, 60},
     {120, 50, 40},   {{201, 201, 189}, {201, 151, 126}, {151, 101, 63}},
     {70, 40, 120},   {230, 190, 60},
     {80, 50, 40},    {140, 140, 130},
     {90, 90, 90},    {200, 170, 90},
     {120, 90, 60},   true},
};

uint8_t Colour(RGB c) {
    return SampleColour(c.r, c.g, c.b);
}

// A speckle that looks random and is the same in every build.
bool Speckle(int x, int y, int every) {
    return ((x * 37 + y * 91 + x * y * 7) % 113) % every == 0;
}

IMAGE8 Ground(RGB base, RGB speckle, int every) {
    IMAGE8 tile = NewImage(80, 60, COLOUR_KEY);
    uint8_t a = Colour(base), b = Colour(speckle);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            if (InDiamond(x, y)) FillRect(&tile, x, y, 1, 1, Speckle(x, y, every) ? b : a);
    return tile;
}

// The diamond's edge a pixel inside, so that squares of one kind can be told apart.
void Rim(IMAGE8* tile, uint8_t colour) {
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            if (InDiamond(x, y) && !(InDiamond(x - 2, y) && InDiamond(x + 2, y) &&
                                     InDiamond(x, y - 1) && InDiamond(x, y + 1)))
                FillRect(tile, x, y, 1, 1, colour);
}

IMAGE8 Water(const TILESTYLE& s) {
    IMAGE8 tile = Ground(s.water, s.water, 1000);
    uint8_t crest = Colour(s.waterCrest);
    for (int k = 0; k < 3; ++k) {
        double u = 0.25 + 0.25 * k, v = 0.7 - 0.2 * k;
        DrawIsoLine(&tile, TileFrame(), {u - 0.08, v, 0}, {u + 0.08, v - 0.04, 0}, 1, crest);
    }
    return tile;
}

IMAGE8 Paving(RGB base, RGB joint) {
    IMAGE8 tile = Ground(base, base, 1000);
    uint8_t c = Colour(joint);
    DrawIsoLine(&tile, TileFrame(), {0.5, 0.02, 0}, {0.5, 0.98, 0}, 1, c);
    DrawIsoLine(&tile, TileFrame(), {0.02, 0.5, 0}, {0.98, 0.5, 0}, 1, c);
    Rim(&tile, c);
    return tile;
}

IMAGE8 RoadBase(const TILESTYLE& s) {
    IMAGE8 tile = Ground(s.road, s.roadEdge, s.cobbles ? 5 : 40);
    if (s.cobbles)
        for (int i = 1; i < 6; ++i)
            for (int j = 1; j < 6; ++j)
                FillIsoDisc(&tile, TileFrame(), i / 6.0, j / 6.0, 0, 0.035, Colour(s.roadEdge));
    Rim(&tile, Colour(s.roadEdge));
    return tile;
}

// Dashes along the road through the centre: along x (`alongX`) or along y.
void Dashes(IMAGE8* tile, bool alongX, uint8_t colour) {
    for (double t = 0.1; t < 0.9; t += 0.3) {
        ISOPOINT a = alongX ? ISOPOINT{t, 0.5, 0} : ISOPOINT{0.5, t, 0};
        ISOPOINT b = alongX ? ISOPOINT{t + 0.18, 0.5, 0} : ISOPOINT{0.5, t + 0.18, 0};
        DrawIsoLine(tile, TileFrame(), a, b, 2, colour);
    }
}

// A lane's centre line: along the edge shared with the other lane, toward `side`.
void CentreLine(IMAGE8* tile, uint32_t side, uint8_t colour) {
    const double e = 0.06;
    ISOPOINT a, b;
    switch (side) {
    case DIR_UP: a = {0.05, e, 0}, b = {0.95, e, 0}; break;
    case DIR_DOWN: a = {0.05, 1 - e, 0}, b = {0.95, 1 - e, 0}; break;
    case DIR_LEFT: a = {e, 0.05, 0}, b = {e, 0.95, 0}; break;
    default: a = {1 - e, 0.05, 0}, b = {1 - e, 0.95, 0}; break;
    }
    DrawIsoLine(tile, TileFrame(), a, b, 2, colour);
}

IMAGE8 Road(const TILESTYLE& s, uint16_t index) {
    IMAGE8 tile = RoadBase(s);
    uint8_t lane = Colour(s.lane);
    switch (index) {
    case MAPTILE_ROAD_X: Dashes(&tile, true, lane); break;
    case MAPTILE_ROAD_Y: Dashes(&tile, false, lane); break;
    case MAPTILE_ROAD_X_LANE_UP: CentreLine(&tile, DIR_UP, lane); break;
    case MAPTILE_ROAD_X_LANE_DOWN: CentreLine(&tile, DIR_DOWN, lane); break;
    case MAPTILE_ROAD_Y_LANE_LEFT: CentreLine(&tile, DIR_LEFT, lane); break;
    case MAPTILE_ROAD_Y_LANE_RIGHT: CentreLine(&tile, DIR_RIGHT, lane); break;
    case MAPTILE_ROAD_NO_DROP:
        // Zebra stripes across a road along y.
        for (double v = 0.2; v < 0.85; v += 0.15)
            DrawIsoLine(&tile, TileFrame(), {0.2, v, 0}, {0.8, v, 0}, 3, COLOUR_WHITE);
        break;
    default: break;
    }
    return tile;
}

// The upright signs of the special squares, drawn about the diamond's centre (40, 20).
void Die(IMAGE8* t) {
    FillRect(t, 33, 12, 15, 15, COLOUR_WHITE);
    FrameRect(t, 33, 12, 15, 15, COLOUR_BLACK);
    for (int k = 0; k < 3; ++k)
        FillRect(t, 35 + 4 * k, 14 + 4 * k, 3, 3, COLOUR_BLACK);
}

void Swirl(IMAGE8* t, uint8_t ink) {
    for (double a = 0; a < 4 * M_PI; a += 0.05) {
        double r = 1 + a * 0.7;
        FillRect(t, (int)(40 + r * std::cos(a)), (int)(20 + r * std::sin(a) * 0.8), 2, 2, ink);
    }
}

void Star(IMAGE8* t, uint8_t ink) {
    double xs[10], ys[10];
    for (int k = 0; k < 10; ++k) {
        double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 4 : 10;
        xs[k] = 40 + r * std::cos(a), ys[k] = 20 + r * std::sin(a);
    }
    FillPolygon(t, xs, ys, 10, ink);
}

void ArrowThree(IMAGE8* t, uint8_t ink) {
    double xs[7] = {30, 38, 38, 44, 38, 38, 30}, ys[7] = {18, 18, 14, 21, 28, 24, 24};
    FillPolygon(t, xs, ys, 7, ink);
    DrawText(t, 45, 12, "3", ink);
}

struct SPECIALLOOK {
    RGB disc;
    RGB ink;
    const char* sign; // a character drawn upright, or null for a shape
};

const SPECIALLOOK kSpecials[8] = {
    {{40, 90, 220}, {255, 255, 255}, nullptr},  // 7 roll again: a die
    {{150, 60, 200}, {255, 255, 255}, nullptr}, // 8 random warp: a swirl
    {{20, 180, 200}, {255, 255, 255}, nullptr}, // 9 warp to site 3: an arrow and a 3
    {{40, 170, 60}, {255, 240, 80}, nullptr},   // 10 bonus: a star
    {{210, 40, 40}, {255, 255, 255}, "!"},      // 11 fine
    {{250, 250, 250}, {210, 30, 30}, "$"},      // 12 fine jackpot: a red dollar
    {{40, 40, 90}, {250, 200, 40}, "$"},        // 13 rent jackpot: a gold dollar
    {{240, 140, 30}, {255, 255, 255}, "?"},     // 14 event
};

IMAGE8 Special(const TILESTYLE& s, int k) {
    IMAGE8 tile = RoadBase(s);
    const SPECIALLOOK& look = kSpecials[k];
    uint8_t ink = Colour(look.ink);
    FillIsoDisc(&tile, TileFrame(), 0.5, 0.5, 0, 0.36, COLOUR_WHITE);
    FillIsoDisc(&tile, TileFrame(), 0.5, 0.5, 0, 0.32, Colour(look.disc));
    if (look.sign) {
        DrawText(&tile, 37, 12, look.sign, COLOUR_BLACK);
        DrawText(&tile, 36, 11, look.sign, ink);
        return tile;
    }
    switch (k) {
    case 0: Die(&tile); break;
    case 1: Swirl(&tile, ink); break;
    case 2: ArrowThree(&tile, ink); break;
    default: Star(&tile, ink); break;
    }
    return tile;
}

IMAGE8 Lot(const TILESTYLE& s, int price) {
    int tier = price <= 200 ? 0 : price <= 400 ? 1 : 2;
    IMAGE8 tile = Ground(s.lots[tier], s.lots[tier], 1000);
    Rim(&tile, Colour(s.lotRim));
    std::string text = std::to_string(price);
    DrawText(&tile, 40 - TextWidth(text) / 2, 14, text, Colour(s.lotRim));
    return tile;
}

// A dear lot: a deep ground inside a gilded band, its price in white on a dark edge, so that it
// reads as dear land at a glance beside the tans.
IMAGE8 DearLot(const TILESTYLE& s, int price) {
    IMAGE8 tile = Ground(s.dearLot, s.dearLot, 1000);
    const uint8_t gilt = Colour(s.gilt);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            if (InDiamond(x, y) && !(InDiamond(x - 8, y) && InDiamond(x + 8, y) &&
                                     InDiamond(x, y - 4) && InDiamond(x, y + 4)))
                FillRect(&tile, x, y, 1, 1, gilt);
    Rim(&tile, Colour(s.lotRim));
    std::string text = std::to_string(price);
    DrawText(&tile, 40 - TextWidth(text) / 2, 14, text, COLOUR_WHITE, 1, COLOUR_BLACK);
    return tile;
}

// A deck of planks, with the side that stands down to the ground below an upper layer.
IMAGE8 Bridge(const TILESTYLE& s) {
    IMAGE8 tile = NewImage(80, 60, COLOUR_KEY);
    uint8_t wood = Colour(s.wood), side = Colour(s.woodSide);
    DrawIsoBox(&tile, TileFrame(), {0, 1, 0, 1, -20, 0}, wood, side, Shade(side, 80));
    for (double u = 0.125; u < 1; u += 0.125)
        DrawIsoLine(&tile, TileFrame(), {u, 0.02, 0}, {u, 0.98, 0}, 1, side);
    DrawIsoLine(&tile, TileFrame(), {0.02, 0.06, 0}, {0.98, 0.06, 0}, 2, side);
    DrawIsoLine(&tile, TileFrame(), {0.02, 0.94, 0}, {0.98, 0.94, 0}, 2, side);
    return tile;
}

IMAGE8 Rail(const TILESTYLE& s) {
    IMAGE8 tile = Ground(s.sand, s.sandSpeckle, 3);
    uint8_t sleeper = Colour(s.woodSide);
    for (double u = 0.125; u < 1; u += 0.25)
        DrawIsoLine(&tile, TileFrame(), {u, 0.25, 0}, {u, 0.75, 0}, 3, sleeper);
    for (double v : {0.36, 0.64})
        DrawIsoLine(&tile, TileFrame(), {0.0, v, 0}, {1.0, v, 0}, 2, COLOUR_DARK_GREY);
    return tile;
}

IMAGE8 SitePaving(const TILESTYLE& s) {
    IMAGE8 tile = NewImage(80, 60, COLOUR_KEY);
    uint8_t a = Colour(s.site), b = Colour(s.siteAlternate);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            if (!InDiamond(x, y)) continue;
            // Quarter squares in a checker: u and v halves of the square.
            double u = (x - 40) / 80.0 + y / 40.0, v = (40 - x) / 80.0 + y / 40.0;
            FillRect(&tile, x, y, 1, 1, ((u < 0.5) != (v < 0.5)) ? a : b);
        }
    Rim(&tile, Colour(s.lotRim));
    return tile;
}

IMAGE8 Tile(const TILESTYLE& s, uint16_t index) {
    if (index >= MAPTILE_SPECIAL_FIRST && index < MAPTILE_LOT_FIRST)
        return Special(s, index - MAPTILE_SPECIAL_FIRST);
    if (index >= MAPTILE_LOT_FIRST && index < MAPTILE_BRIDGE)
        return Lot(s, 100 * (index - MAPTILE_LOT_FIRST + 1));
    if (index >= MAPTILE_DEAR_LOT_FIRST && index < MAPTILE_COUNT)
        return DearLot(s, kDearLotPrices[index - MAPTILE_DEAR_LOT_FIRST]);
    switch (index) {
    case MAPTILE_GRASS: return Ground(s.grass, s.grassSpeckle, 9);
    case MAPTILE_GRASS_FLOWERS: {
        IMAGE8 tile = Ground(s.grass, s.grassSpeckle, 9);
        for (int k = 0; k < 7; ++k)
            FillIsoDisc(&tile, TileFrame(), 0.2 + 0.1 * k, 0.3 + 0.07 * ((k * 5) % 7), 0, 0.03,
                        k % 2 ? (uint8_t)COLOUR_WHITE : SampleColour(250, 220, 60));
        return tile;
    }
    case MAPTILE_WATER: return Water(s);
    case MAPTILE_SAND: return Ground(s.sand, s.sandSpeckle, 6);
    case MAPTILE_PAVING: return Paving(s.paving, s.pavingJoint);
    case MAPTILE_BRIDGE: return Bridge(s);
    case MAPTILE_RAIL: return Rail(s);
    case MAPTILE_SITE_PAVING: return SitePaving(s);
    default: return Road(s, index);
    }
}

// The chooser's markers: the square's diamond, half filled so the ground shows through, in a
// thick rim; green with a tick for a square that may be chosen, red with a cross for one that
// may not. The mark is drawn flat on the screen, white on a dark edge, to read at a glance.
IMAGE8 ChooserMarker(bool accepted) {
    IMAGE8 marker = NewImage(80, 60, COLOUR_KEY);
    uint8_t ink = accepted ? SampleColour(40, 230, 40) : SampleColour(230, 30, 30);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            if (!InDiamond(x, y)) continue;
            bool rim = !(InDiamond(x - 6, y) && InDiamond(x + 6, y) && InDiamond(x, y - 3) &&
                         InDiamond(x, y + 3));
            if (rim || (x + y) % 2 == 0) FillRect(&marker, x, y, 1, 1, ink);
        }
    const int tick[][4] = {{28, 20, 36, 27}, {36, 27, 52, 12}};
    const int cross[][4] = {{31, 12, 49, 28}, {49, 12, 31, 28}};
    const int(*strokes)[4] = accepted ? tick : cross;
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 2; ++k)
            DrawLine(&marker, strokes[k][0], strokes[k][1], strokes[k][2], strokes[k][3],
                     pass ? 3 : 5, pass ? (uint8_t)COLOUR_WHITE : Shade(ink, 40));
    return marker;
}

// Overlay 0, the lit square a roll leaves where it can end: the square's diamond glowing, a light
// sheen over the ground inside a bright rim. The other route marks are rings on the ground with
// their numbers.
IMAGE8 LitSquare() {
    IMAGE8 image = NewImage(80, 60, COLOUR_KEY);
    uint8_t rim = SampleColour(255, 220, 40), sheen = SampleColour(255, 250, 170);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            if (!InDiamond(x, y)) continue;
            bool outer = !(InDiamond(x - 2, y) && InDiamond(x + 2, y) && InDiamond(x, y - 1) &&
                           InDiamond(x, y + 1));
            bool inner = !(InDiamond(x - 4, y) && InDiamond(x + 4, y) && InDiamond(x, y - 2) &&
                           InDiamond(x, y + 2));
            if (outer)
                FillRect(&image, x, y, 1, 1, rim);
            else if (inner)
                FillRect(&image, x, y, 1, 1, COLOUR_WHITE);
            else if ((x + 2 * y) % 4 == 0)
                FillRect(&image, x, y, 1, 1, sheen);
        }
    return image;
}

IMAGE8 RouteMark(int mark) {
    if (mark == 0) return LitSquare();
    static const RGB kRings[7] = {{250, 230, 40}, {250, 140, 30},  {240, 60, 180}, {60, 200, 250},
                                  {120, 250, 90}, {250, 250, 250}, {160, 100, 250}};
    IMAGE8 image = NewImage(80, 60, COLOUR_KEY);
    uint8_t ink = Colour(kRings[mark]);
    FillIsoDisc(&image, TileFrame(), 0.5, 0.5, 0, 0.34, COLOUR_BLACK);
    FillIsoDisc(&image, TileFrame(), 0.5, 0.5, 0, 0.3, ink);
    FillIsoDisc(&image, TileFrame(), 0.5, 0.5, 0, 0.2, COLOUR_KEY);
    DrawText(&image, 36, 12, std::to_string(mark), ink, 1, COLOUR_BLACK);
    return image;
}
} // namespace

std::vector<IMAGE8> SampleMapTiles(SAMPLEMAPSTYLE style) {
    std::vector<IMAGE8> tiles;
    for (uint16_t index = 0; index < MAPTILE_COUNT; ++index)
        tiles.push_back(Tile(kStyles[style], index));
    return tiles;
}

std::vector<IMAGE8> SampleMapOverlays() {
    std::vector<IMAGE8> overlays = {ChooserMarker(true), ChooserMarker(false)};
    for (int mark = 0; mark < (int)(MAPW_OVERLAY_COUNT - MAPW_CHOOSER_OVERLAYS); ++mark)
        overlays.push_back(RouteMark(mark));
    return overlays;
}
