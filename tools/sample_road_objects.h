// The road objects' animations of "Tools.dat": the size gate's standing and end pictures by
// direction (21-24, 29-32), the transporter's standing, facing and moving pictures (47-54), and
// the pictograms on their fan icons (269, 37).
#pragma once
#include <cstdint>
#include <vector>

#include "tools/image_writer.h"

class SPRITEBANK;

bool IsRoadObjectAnimation(int id);
// `hit`: the animation carries marker 111 (before its end).
std::vector<uint8_t> RoadObjectAnimation(SPRITEBANK* bank, int id, bool hit);
// The object's small picture drawn over the middle of fan icon `id`'s token; false (nothing
// drawn) for the other fan icons.
bool DrawRoadObjectPictogram(IMAGE8* token, int id);
