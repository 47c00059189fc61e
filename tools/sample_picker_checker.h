// The checker of the mini-game picker's sample data: every card of the overlay drawn in its
// cursor cell with its label inside its plate's frame, and the confirm animation, which the
// picker and the player chooser wait through, played once to an end.
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

// One line per fault; a rule whose pack is not among `files` is left out.
std::vector<std::string> CheckPickerData(const std::vector<SAMPLEFILE>& files);
