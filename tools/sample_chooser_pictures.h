// The sample pictures of the other-player chooser: the banner that drops in behind the three
// name plates and leaves again, the cursor under the plate in reach, the flash of the choice,
// and the seat badges at the plates' corners.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/image_writer.h"

class SPRITEBANK;

enum : int {
    CHOOSER_BANNER_ANIMATION = 15, // of interface.dat
    CHOOSER_CONFIRM_ANIMATION = 16,
    CHOOSER_CURSOR_ANIMATION = 17,
    CHOOSER_SEAT_BADGE_PICTURE = 705, // of sprite2.dat, + seat
};

bool IsChooserAnimation(int id);
std::vector<uint8_t> ChooserAnimation(SPRITEBANK* bank, int id);
bool IsChooserSprite(int id);
IMAGE8 ChooserSprite(int id);
