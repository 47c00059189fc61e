// The small test element set and plain grids.
#include "tools/map_fixture.h"

#include "tools/anim_writer.h"

// Makes flat one-colour pictures and packs them into a small element set, with plain grids and
// headers to go with it. FixtureElements encodes its pictures through BuildImageEntry and derives
// each colour from the picture's kind and number, so a pixel's index tells where it came from.
IMAGE8 FilledImage(int w, int h, uint8_t colour) {
    IMAGE8 image;
    image.width = w;
    image.height = h;
    image.pixels.assign((size_t)w * h, colour);
    return image;
}

IMAGE8 DiamondImage(uint8_t colour) {
    IMAGE8 image = FilledImage(80, 60, 255);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            int dx = 2 * x - 79, dy = 2 * y - 39;
            // Dividing by 20 gives the same test as InDiamond, so the two outlines agree pixel for
            // pixel.
            if ((dx < 0 ? -dx : dx) * 20 + (dy < 0 ? -dy : dy) * 40 <= 80 * 20)
                image.pixels[(size_t)y * 80 + x] = colour;
        }
    return image;
}

MAPWELEMENTS FixtureElements() {
    MAPWELEMENTS e;
    for (int n = 0; n < FIX_TILES; ++n)
        e.tiles.push_back(BuildImageEntry(DiamondImage((uint8_t)(10 + n)), IMAGE_ENTRY_RLE));
    for (int i = 0; i < FIX_OVERLAYS; ++i)
        e.overlays.push_back(
            BuildImageEntry(FilledImage(8, 8, (uint8_t)(100 + i)), IMAGE_ENTRY_KEYED));
    for (int n = 0; n < FIX_BUILDINGS; ++n)
        e.buildings.push_back(
            BuildImageEntry(FilledImage(80, 40 + 10 * n, (uint8_t)(150 + n)), IMAGE_ENTRY_RLE));
    for (int n = 0; n < FIX_ANIMS; ++n) {
        e.animImages.push_back(
            BuildImageEntry(FilledImage(16, 16, (uint8_t)(200 + n)), IMAGE_ENTRY_KEYED));
        ANIMWRITEENTRY a;
        a.frameCount = (uint32_t)n + 1;
        a.imageIds = {(uint32_t)n};
        // One part per frame leaves no frame empty: animation 2 gets parts for frames 0, 1 and 2.
        for (uint16_t f = 0; f < a.frameCount; ++f)
            a.records.push_back(AnimPart(f, 0, 32, 20));
        e.anims.push_back(AnimWriteEntry(a));
    }
    e.palette.resize(768);
    // The bytes repeat every 64 colours, so compare indices, not shades: 10 and 202 both hold 30,
    // 31, 32.
    for (size_t i = 0; i < 768; ++i)
        e.palette[i] = (uint8_t)(i % 64);
    return e;
}

MAPWGRID PlainGrid(uint32_t w, uint32_t h, uint32_t layers) {
    MAPWGRID g;
    g.width = w;
    g.height = h;
    g.layers = layers;
    g.cells.assign((size_t)w * h * layers, MAPWCELL{});
    return g;
}

MAPWHEADER PlainHeader(uint32_t w, uint32_t h) {
    MAPWHEADER header;
    // The far corner is inclusive, so w and h must be at least 1.
    header.regions[0] = {0, 0, 0, w - 1, h - 1, 0};
    return header;
}
