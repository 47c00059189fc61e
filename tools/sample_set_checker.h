// The checker of the sample set: every file start-up needs, every entry id the game names, every
// entry decodable and within its cache pool, animations carrying the markers the game waits for
// and none it must not meet, coins played once, texts ended and fitting their windows, the
// players' panel pictures sized alike and the counters' digits in their glyph sets, and the maps
// (tools/sample_map_checker.h).
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

// One line per fault; empty when the set is sound.
std::vector<std::string> CheckSampleFiles(const std::vector<SAMPLEFILE>& files);
