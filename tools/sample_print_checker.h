// The checker of the print pages and rank stamps: the printer puts them on the sheet unturned
// and writes the record's texts running down it, so the sheet is read with its right edge up.
// Each page's portrait must stand upright that way (its chin toward the page's left edge), each
// stamp's lettering must keep inside its frame, and every colour drawn outside the portrait must
// read on white paper.
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

// One line per fault; nothing when "bitmaps.dat" is not among `files`.
std::vector<std::string> CheckPrintPictures(const std::vector<SAMPLEFILE>& files);
