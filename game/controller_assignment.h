// Giving each seat its controller from a layout of four (kind, device) pairs.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

// Makes each seat's controller from the layout, gives seats left without a working device the
// first free one (joysticks 0..3, key sets 0..2, the mouse) and rebuilds g_AnyController.
void AssignControllers(const uint32_t kinds[SEAT_COUNT], const uint32_t devices[SEAT_COUNT]);
