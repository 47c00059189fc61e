// Which entries of the packs the game's scenes read: the few that no code reads, by pack, with
// why (the placeholder rule of the sample set's checker looks at every other entry), and what a
// player sees in some of the read ones, for the rule's lines.
#pragma once
#include <vector>

struct SCENEENTRIES {
    const char* pack; // "sprite2.dat" and "bitmaps.dat" hold pictures, the rest animations
    int first, last;
    const char* what;
};

// What a player sees in entries of the scenes, the tools' fan icons (one entry per tool that
// shows one) among them.
std::vector<SCENEENTRIES> SceneEntries();
// Why no code reads entry `id` of `pack`, or reads only its palette; nullptr for an entry that
// may reach the screen.
const char* EntryNeverShown(const char* pack, int id);
