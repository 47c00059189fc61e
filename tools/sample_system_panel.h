// The sample pictures of the system menu: the panel (bitmaps 7) drawn round its six items with
// their labels, the slot cells 8..13 and their lit copies 14..19, and in "sprite2.dat" the lit
// labels 79..83, the speed options 84..87, the lit quit 88, the slider's track 89 and knob 90;
// and the checks that the items lie inside the panel, the cells fit their grid and the track
// holds the knob's whole travel.
#pragma once
#include <string>
#include <vector>

#include "tools/image_writer.h"
#include "tools/sample_set.h"

enum : int {
    SYSTEM_PANEL_PICTURE = 7,
    SYSTEM_CELL_FIRST = 8,
    SYSTEM_LIT_CELL_FIRST = 14,
    SYSTEM_SPRITE_FIRST = 79,
    SYSTEM_TRACK_PICTURE = 89,
    SYSTEM_KNOB_PICTURE = 90,
};

bool IsSystemPanelBitmap(int id);
IMAGE8 SystemPanelBitmap(int id);
bool IsSystemPanelSprite(int id);
IMAGE8 SystemPanelSprite(int id);

// One line per fault; nothing when "bitmaps.dat" or "sprite2.dat" is not among the files.
std::vector<std::string> CheckSystemPanelPictures(const std::vector<SAMPLEFILE>& files);
