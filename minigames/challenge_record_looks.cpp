// The challenge result's pictures by place, seat, total and position.
#include "minigames/challenge_record_looks.h"

namespace {
enum : int32_t {
    TITLE_FIRST = 379,
    PORTRAIT_FIRST = 400,
    SHARED_BACKDROP = 54, // character 6's backdrop, the same for every seat
};

// By place 0..6, and place 0's again for the eighth value of three bits.
const int32_t kBackdrop[8] = {68, 76, 64, SHARED_BACKDROP, 80, 84, 72, 68};
const int32_t kPortrait[8] = {88, 100, 92, 104, 108, 112, 96, 88};
const uint32_t kBands[5] = {70000, 60000, 50000, 40000, 30000};

uint32_t Place(uint8_t placeByte) {
    return placeByte & 7u;
}

int32_t SeatStep(uint32_t seat) {
    return (int32_t)(seat & 3u);
}
} // namespace

int32_t ChallengeResultBackdrop(uint8_t placeByte, uint32_t seat) {
    int32_t base = kBackdrop[Place(placeByte)];
    return base == SHARED_BACKDROP ? base : base + SeatStep(seat);
}

int32_t ChallengeResultPortrait(uint8_t placeByte) {
    return PORTRAIT_FIRST + (int32_t)ChallengePlaceCharacter(placeByte);
}

int32_t NameEntryPortrait(uint8_t placeByte, uint32_t seat) {
    return kPortrait[Place(placeByte)] + SeatStep(seat);
}

int32_t ChallengeResultTitle(uint32_t total) {
    int32_t band = 0;
    while (band < 5 && total <= kBands[band])
        ++band;
    return TITLE_FIRST + band;
}
