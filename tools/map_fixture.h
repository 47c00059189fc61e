// A small element set for tests of the board: plain shapes in plain colours, so that a test can
// tell by a pixel's colour what was drawn there.
#pragma once
#include <cstdint>

#include "tools/image_writer.h"
#include "tools/map_writer.h"

enum : int {
    FIX_TILES = 8,     // tile n: an 80 x 60 diamond of colour 10 + n
    FIX_OVERLAYS = 9,  // overlay i: a keyed 8 x 8 square of colour 100 + i
    FIX_BUILDINGS = 6, // building n: an 80-wide block of colour 150 + n, 40 + 10 n high
    FIX_ANIMS = 4,     // animation n: n + 1 frames of image n, a 16 x 16 square of colour 200 + n
};

// A picture of one colour.
IMAGE8 FilledImage(int w, int h, uint8_t colour);
// An 80 x 60 tile picture: the square's diamond in the top 80 x 40, 255 around it.
IMAGE8 DiamondImage(uint8_t colour);
MAPWELEMENTS FixtureElements();
// A grid of plain cells (tile 0, no price, square kind 0), and a header whose play area is it.
MAPWGRID PlainGrid(uint32_t w, uint32_t h, uint32_t layers = 1);
MAPWHEADER PlainHeader(uint32_t w, uint32_t h);
