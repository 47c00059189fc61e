// The checker that keeps the board game's popup panels clear of the HUD drawn over them: the
// tool shop, the system menu and the overview maps land on a layer below the current player's
// portrait and the upper HUD plate with its Points and Cash, so no drawn pixel of a landed panel
// may lie under them.
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

// One line per fault; left out when "bitmaps.dat" or "sprite2.dat" is not among `files`.
std::vector<std::string> CheckHudClearance(const std::vector<SAMPLEFILE>& files);
