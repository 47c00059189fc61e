// The places of the character select: place 3 holds character 6, who needs unlocking; the
// other places follow the character order.
#include "players/select_places.h"

namespace {
const uint32_t kPlaceCharacter[SELECT_PLACES] = {0, 1, 2, 6, 3, 4, 5};
} // namespace

uint32_t PlaceCharacter(int place) {
    return place >= 0 && place < SELECT_PLACES ? kPlaceCharacter[place] : 0;
}
