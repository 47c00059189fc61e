// The checker of how the sample set's pictures sit together on a screen: the print offer's frame
// round the character's card, the winner's backdrop without a seam, the tool shop's note clear of
// the card and its description without a lone short word on a line, the figures' labels lined up
// on the winner's panel, and the front end's small print.
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

// One line per fault; a rule whose packs are not among `files` is left out.
std::vector<std::string> CheckSampleScreenLayout(const std::vector<SAMPLEFILE>& files);
