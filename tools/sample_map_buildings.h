// The sample element sets' building pictures, one per code 0..BUILDING_COUNT - 1: 80 wide, as
// high as the building, its bottom 40 rows the square's diamond, drawn in the seat colours and
// the characters' colours the rest of the sample set uses.
#pragma once
#include <vector>

#include "tools/image_writer.h"
#include "tools/sample_map_elements.h"

std::vector<IMAGE8> SampleMapBuildings(SAMPLEMAPSTYLE style);
