// The checker of the sample set: every file start-up needs, every entry id the game names, every
// entry decodable and within its cache pool, animations carrying the markers the game waits for and
// none it must not meet (the event indicator's looks toggling its icon an odd and an even number of
// times), coins played once, every tool's pictures and animations present and drawing, texts ended
// and fitting their windows (tool texts named up to a backslash, event descriptions also when
// joined around a name or an amount), the players' panel pictures sized alike and the counters'
// digits in their glyph sets, the calendar badge's month and weekday icons drawn, the turn's panels
// holding what is put into them and its menu buttons, route markers, page arrows and portraits of
// their places' sizes, the bank's digits fitting its numbers, the rows and animations the warps
// wait through ending plainly, voices RIFF/WAVE, the maps (tools/sample_map_checker.h) and what
// a person reads on the screens (tools/sample_screen_checker.h), and no builder's placeholder
// among the entries the scenes read (tools/sample_placeholder_checker.h).
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

// One line per fault; empty when the set is sound.
std::vector<std::string> CheckSampleFiles(const std::vector<SAMPLEFILE>& files);
