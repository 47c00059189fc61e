// The sample loading pictures on the way to the board: one that a new game and a save slot's
// load both show (the board set out), one for the autosave ring (a clock turning back), each
// with a band of the cycling colours 240..252.
#pragma once

#include "tools/image_writer.h"

enum : int { SAVE_LOADING_PICTURE = 51, RING_LOADING_PICTURE = 140 };

IMAGE8 SaveLoadingPicture(bool ring);
