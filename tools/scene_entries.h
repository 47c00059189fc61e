// The entries of the packs that the game's scenes read and show to a player, by pack: the table
// the placeholder rule of the sample set's checker goes through. A scene that comes to read more
// entries adds its rows here.
#pragma once
#include <vector>

struct SCENEENTRIES {
    const char* pack; // "sprite2.dat" and "bitmaps.dat" hold pictures, the rest animations
    int first, last;
    const char* what;
};

// Every row of the table, the tools' fan icons (one entry per tool that shows one) among them.
std::vector<SCENEENTRIES> SceneEntries();
