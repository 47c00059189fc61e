// Assembling the sample maps: each source compiled, its preview drawn, its members laid out by
// the map writer; the element sets drawn once each.
#include "tools/sample_maps.h"

#include <cstdio>

#include "tools/map_writer.h"
#include "tools/sample_map_preview.h"
#include "tools/sample_map_sources.h"

namespace {
// The number is padded to at least four digits, so 99 through "map%04u.dat" gives "map0099.dat";
// snprintf cuts a longer result to 31 characters instead of overrunning the buffer.
std::string PackName(const char* format, uint32_t number) {
    char name[32];
    snprintf(name, sizeof name, format, (unsigned)number);
    return name;
}
} // namespace

bool CompileSampleMaps(std::vector<SAMPLEMAP>* maps, std::string* error) {
    const std::pair<uint32_t, std::string> kSources[] = {
        {0, kSampleMap0000},
        {1, kSampleMap0001},
        {2, kSampleMap0002},
        {SAMPLE_GALLERY_MAP, SampleGalleryMapText()},
    };
    maps->clear();
    error->clear();
    // A source that fails does not stop the loop: its reason becomes one more line of the error,
    // and the maps that do compile are kept in table order.
    for (const auto& source : kSources) {
        SAMPLEMAP map{source.first, {}};
        std::string why;
        if (CompileMapSource(source.second, &map.source, &why))
            maps->push_back(std::move(map));
        else
            *error += PackName("map%04u.dat", source.first) + ": " + why + "\n";
    }
    return error->empty();
}

SAMPLEPACK SampleMapPack(uint32_t number, const MAPSOURCE& map) {
    SAMPLEPACK pack;
    pack.name = PackName("map%04u.dat", number);
    // The members carry no names, only positions, so this order is the pack's layout.
    pack.members = {BuildMapGrid(map.grid), BuildMapPreview(map, number),
                    BuildMapHeader(map.header), BuildShopRecords(map.shops)};
    return pack;
}

SAMPLEPACK SampleElementPack(SAMPLEMAPSTYLE style) {
    SAMPLEPACK pack;
    pack.name = PackName("mapElem%04u.dat", (uint32_t)style);
    pack.members = BuildMapElementMembers(BuildSampleMapElements(style));
    return pack;
}

std::vector<SAMPLEPACK> BuildSampleMapPacks() {
    std::vector<SAMPLEPACK> packs;
    std::vector<SAMPLEMAP> maps;
    std::string error;
    // A failure is only reported here; the packs are still built from whatever maps compiled.
    if (!CompileSampleMaps(&maps, &error)) fprintf(stderr, "sample maps:\n%s", error.c_str());
    for (const SAMPLEMAP& map : maps)
        packs.push_back(SampleMapPack(map.number, map.source));
    // The style's value doubles as the file number, so style 1 becomes "mapElem0001.dat".
    for (int style = 0; style < MAP_STYLE_COUNT; ++style)
        packs.push_back(SampleElementPack((SAMPLEMAPSTYLE)style));
    return packs;
}
