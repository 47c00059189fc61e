// The sample pictures of the other-player chooser: the banner that drops in behind the three
// name plates and leaves again, and the seat badges at the plates' corners. Its cursor and the
// flash of the choice are the mini-game picker's frame and its closing (tools/sample_picker.h).
#pragma once
#include <cstdint>
#include <vector>

#include "tools/image_writer.h"

class SPRITEBANK;

enum : int {
    CHOOSER_BANNER_ANIMATION = 15,    // of interface.dat
    CHOOSER_SEAT_BADGE_PICTURE = 705, // of sprite2.dat, + seat
};

bool IsChooserAnimation(int id);
std::vector<uint8_t> ChooserAnimation(SPRITEBANK* bank, int id);
bool IsChooserSprite(int id);
IMAGE8 ChooserSprite(int id);
