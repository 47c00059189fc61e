// The chooser's pictures. The chooser puts the banner at (0, 111), the plates (72 x 36) at
// x 146, 241 and 336 and y 145, a seat badge 15 pixels up and left of each plate, and the cursor
// and the flash of the choice at the chosen plate's x and y 180, whose frames go round the plate.
#include "tools/sample_chooser_pictures.h"

#include <string>

#include "tools/anim_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_markers.h"
#include "tools/sample_palette.h"
#include "tools/sprite_bank.h"

namespace {
enum : int {
    BANNER_X = 120, // of the band, from the animation's place at x 0
    BANNER_WIDTH = 336,
    BANNER_TOP = -22,    // the title stands above the badges
    BANNER_HEIGHT = 124, // down to the cursor's foot
    BANNER_STEPS = 2,    // frames to drop in, and to leave: the chooser comes at once
    BADGE_SIZE = 26,
};

// A band with its title above the plates' row, a lighter strip where the plates stand.
IMAGE8 Band() {
    IMAGE8 band = NewImage(BANNER_WIDTH, BANNER_HEIGHT, SampleColour(40, 60, 130));
    FrameRect(&band, 0, 0, BANNER_WIDTH, BANNER_HEIGHT, SampleColour(250, 200, 60), 3);
    FillRect(&band, 6, 48, BANNER_WIDTH - 12, 48, SampleColour(90, 110, 180));
    DrawTextCentred(&band, 0, 4, BANNER_WIDTH, 24, "Choose a player", COLOUR_WHITE, 1,
                    COLOUR_BLACK);
    return band;
}

// Drops in from above, says it is in (marker 111) and stays while the player chooses; then
// rises away and ends.
std::vector<uint8_t> BannerAnimation(SPRITEBANK* bank) {
    BANKEDENTRY entry(bank, 2 * BANNER_STEPS + 1, 0);
    const uint16_t band = entry.Image("chooser banner", Band(), 0, 0);
    for (int f = 0; f <= 2 * BANNER_STEPS; ++f) {
        const int away = f <= BANNER_STEPS ? BANNER_STEPS - f : f - BANNER_STEPS;
        entry.Add(AnimPart((uint16_t)f, band, BANNER_X,
                           (int16_t)(BANNER_TOP - away * (BANNER_HEIGHT + 111) / BANNER_STEPS)));
    }
    entry.Add(AnimMarker(BANNER_STEPS, MARKER_HIT));
    return entry.Bytes();
}

// The seat's number on a disc of the seat's colour.
IMAGE8 SeatBadge(int seat) {
    IMAGE8 badge = NewImage(BADGE_SIZE, BADGE_SIZE, COLOUR_KEY);
    FillDisc(&badge, BADGE_SIZE / 2, BADGE_SIZE / 2, BADGE_SIZE / 2 - 1, COLOUR_BLACK);
    FillDisc(&badge, BADGE_SIZE / 2, BADGE_SIZE / 2, BADGE_SIZE / 2 - 3, SeatColour(seat));
    DrawTextCentred(&badge, 0, 0, BADGE_SIZE, BADGE_SIZE, "P" + std::to_string(seat + 1),
                    COLOUR_WHITE, 1, COLOUR_BLACK);
    return badge;
}
} // namespace

bool IsChooserAnimation(int id) {
    return id == CHOOSER_BANNER_ANIMATION;
}

std::vector<uint8_t> ChooserAnimation(SPRITEBANK* bank, int) {
    return BannerAnimation(bank);
}

bool IsChooserSprite(int id) {
    return id >= CHOOSER_SEAT_BADGE_PICTURE && id < CHOOSER_SEAT_BADGE_PICTURE + 4;
}

IMAGE8 ChooserSprite(int id) {
    return SeatBadge(id - CHOOSER_SEAT_BADGE_PICTURE);
}
