// The checker of what a person reads on the sample set's screens: on the monthly statement each
// figure lies clear of the faces drawn into its column and of every other figure; the figures of
// the statement and of the result page stand out from the panel under them; every character's
// figure stands apart from each result page's ground, and the name boxes' writing from theirs;
// no writing or line of a best records backdrop shows cut by that screen's pictures; and no
// screen picture carries a caption of the builder's (a pack's name written on it).
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

// One line per fault; the rules that need "bitmaps.dat", "sprite2.dat", "fonts.dat" or
// "sysfont.dat" are left out when the file is not among `files`.
std::vector<std::string> CheckSampleScreens(const std::vector<SAMPLEFILE>& files);
