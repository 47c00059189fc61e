// The checker of the sample set's maps: what the board demands of "map%04d.dat" and of the
// "mapElem%04d.dat" it names (members stored plain with their exact sizes, every index inside
// its table), and what the rules demand of a board (start squares and the site-3 point on open
// road, banks and animation squares with their animations, a price record for every tool shop,
// a buy price for every tool in some shop, lots priced below and above 800, a bank, a tool shop, an
// event, a fine and a site-3 warp square, site 1's gate raising marker 123, a play area around
// every road and wider than a view, plain road enough for the square items, previews that fit the
// map select's frame).
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

// One line per fault of the map and element files among `files`; also a fault when map select
// would find no map (none of "map0000.dat" .. "map0019.dat").
std::vector<std::string> CheckSampleMapFiles(const std::vector<SAMPLEFILE>& files);
