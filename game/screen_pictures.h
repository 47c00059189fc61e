// Pictures a scene puts on the screen for its own life: loaded into a layer slot at a place, and
// taken off and freed again.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class RESPACK;

// Picture `id` of `bank` at (x, y) in layer `slot` (-1: the first free one); null, with a
// diagnostic line naming `scene`, when it does not load.
PICTURE* PutScreenPicture(RESPACK* bank, uint32_t id, int x, int y, int slot, const char* scene);
// The picture off the screen and freed, the pointer cleared; nothing for a null one.
void DropScreenPicture(PICTURE** picture);
