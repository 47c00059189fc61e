// A map's preview (map member 1), the picture the map select screen shows in a frame of
// 148 x 245: a PCX in the master palette with the map's name and number, its plan in the
// board's projection (what the view can reach of it) and a key to the plan's colours.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/image_writer.h"
#include "tools/map_source.h"

enum : int { MAP_PREVIEW_WIDTH = 148, MAP_PREVIEW_HEIGHT = 245 };

IMAGE8 MapPreviewPicture(const MAPSOURCE& map, uint32_t number);
std::vector<uint8_t> BuildMapPreview(const MAPSOURCE& map, uint32_t number);
