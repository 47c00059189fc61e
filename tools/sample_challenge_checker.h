// The checker of the challenge's sample data: the titles fill the screen, the question plays
// once to an end, the options are one size and stand side by side below it, and the heading,
// the labels and the icons fit where the scene draws them on the board and in its rows.
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

// One line per fault; a rule whose pack is not among `files` is left out.
std::vector<std::string> CheckChallengeData(const std::vector<SAMPLEFILE>& files);
