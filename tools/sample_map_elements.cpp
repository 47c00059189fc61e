// Assembling an element set: tiles and buildings as run-length entries without a hot spot (the
// board forces them run-length), overlays keyed (forced colour-keyed), the cell animations and
// the master palette.
#include "tools/sample_map_elements.h"

#include "tools/sample_map_animations.h"
#include "tools/sample_map_buildings.h"
#include "tools/sample_map_tiles.h"
#include "tools/sample_palette.h"

namespace {
std::vector<std::vector<uint8_t>> Entries(const std::vector<IMAGE8>& images, IMAGEENTRYFORM form) {
    std::vector<std::vector<uint8_t>> entries;
    for (const IMAGE8& image : images)
        entries.push_back(BuildImageEntry(image, form));
    return entries;
}
} // namespace

MAPWELEMENTS BuildSampleMapElements(SAMPLEMAPSTYLE style) {
    MAPWELEMENTS elements;
    elements.tiles = Entries(SampleMapTiles(style), IMAGE_ENTRY_RLE);
    elements.overlays = Entries(SampleMapOverlays(), IMAGE_ENTRY_KEYED);
    elements.buildings = Entries(SampleMapBuildings(style), IMAGE_ENTRY_RLE);
    SAMPLEMAPANIMATIONS animations = BuildSampleMapAnimations(style);
    elements.animImages = std::move(animations.images);
    elements.anims = std::move(animations.entries);
    elements.palette.assign(SamplePalette(), SamplePalette() + MAPW_PALETTE_SIZE);
    return elements;
}
