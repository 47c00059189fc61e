// The checker's rule that no entry the game reads (all but the few tools/scene_entries.h names) is
// one of the builder's placeholders: a picture, or an image an animation draws, that is the
// labelled box the builder stands in with (one fill in a one-pixel dark grey frame, with nothing on
// it but black writing).
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

// One line per entry that is a placeholder.
std::vector<std::string> CheckScenePlaceholders(const std::vector<SAMPLEFILE>& files);
