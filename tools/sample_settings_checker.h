// The checker of the controller set-up's sample data: the hand has the frame 13 it rests on,
// and the eight device entries are of one size, since the list's rows are made the size of the
// first one.
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

// One line per fault; a rule whose pack is not among `files` is left out.
std::vector<std::string> CheckSettingsData(const std::vector<SAMPLEFILE>& files);
