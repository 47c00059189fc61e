// The sample maps as packs of the sample set: maps 0..2 (offered by map select) and the
// building gallery 99 (never offered: only 0..19 are looked for), each "map%04d.dat" holding its
// grid, preview, header and shop records; and the element sets "mapElem0000.dat" (the seaside
// town of maps 0, 2 and 99) and "mapElem0001.dat" (the old town of map 1).
#pragma once
#include <string>
#include <vector>

#include "tools/map_source.h"
#include "tools/sample_map_elements.h"
#include "tools/sample_set.h"

struct SAMPLEMAP {
    uint32_t number;
    MAPSOURCE source;
};

// Every sample map that compiles from its source; false, with each failing map and the reason
// on a line of `error`, when one does not.
bool CompileSampleMaps(std::vector<SAMPLEMAP>* maps, std::string* error);
// A map's pack, members stored plain (the board reads them as byte streams).
SAMPLEPACK SampleMapPack(uint32_t number, const MAPSOURCE& map);
SAMPLEPACK SampleElementPack(SAMPLEMAPSTYLE style);
// The packs of every map and element set; a map whose source does not compile is left out,
// with the reason on the standard error (the set's check then misses it).
std::vector<SAMPLEPACK> BuildSampleMapPacks();
