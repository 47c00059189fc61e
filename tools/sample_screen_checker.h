// The checker of what a person reads on the sample set's screens: on the monthly statement each
// figure lies clear of the faces drawn into its column and of every other figure; the figures of
// the statement and of the result page stand out from the panel under them; every character's
// figure stands apart from each result page's ground, and the name boxes' and the record's
// figure labels' writing from theirs;
// no writing or line of a result page shows cut by the pictures of the best records, the
// challenge record or the name entry; the best records' and the records' rows, and the
// winner's ribbons, let their glyphs read; the winner's banner reads in every step of its
// palette cycle; the message windows' text ink stands apart from its shadow and from the
// window's ground; the best records' top name and a bad event's days-left digit lie on plain
// ground; the card's decorations end above the note written under the card; and no screen
// picture carries a caption of the builder's (a pack's name written on it).
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

// One line per fault; the rules that need "bitmaps.dat", "sprite2.dat", "fonts.dat",
// "sysfont.dat", "interface.dat", "Tools.dat" or "sprite1.dat" are left out when the file is
// not among `files`.
std::vector<std::string> CheckSampleScreens(const std::vector<SAMPLEFILE>& files);
