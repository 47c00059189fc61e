// The checker of the challenge records' and name entry's sample data: every grid cell and
// every box of the result overlay drawn where the scenes put the cursor and the pictures, the
// ten positions of one size, and the cursor played once to an end, forward and back.
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

// One line per fault; a rule whose pack is not among `files` is left out.
std::vector<std::string> CheckChallengeRecordsData(const std::vector<SAMPLEFILE>& files);
