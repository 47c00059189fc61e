// The sample loading pictures of a saved game: one for the save slots, one for the autosave
// ring (a clock turning back), each with a band of the cycling colours 240..252.
#pragma once

#include "tools/image_writer.h"

enum : int { SAVE_LOADING_PICTURE = 51, RING_LOADING_PICTURE = 140 };

IMAGE8 SaveLoadingPicture(bool ring);
