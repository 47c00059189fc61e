// The sample element sets' tiles and overlays: every tile 80 x 60 with the square's diamond in
// its top 80 x 40 and colour 255 elsewhere (the bridge deck also shows its side below), in the
// order of the MAPTILE_ indexes; the overlays the chooser's accepted and refused markers, then
// the route's marks 0..6.
#pragma once
#include <vector>

#include "tools/image_writer.h"
#include "tools/sample_map_elements.h"

std::vector<IMAGE8> SampleMapTiles(SAMPLEMAPSTYLE style);
std::vector<IMAGE8> SampleMapOverlays();
