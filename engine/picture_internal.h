// Inside the picture routines: limits shared by their files.
#pragma once
#include "engine/blit/picture_record.h"

enum : int {
    PICTURE_MAX_SIDE = 4096,  // the largest width or height a picture may have
    PICTURE_RETRY_LIMIT = 64, // tries of a blit, fill or lock that keeps meeting a lost surface
};

// A memory record over the picture's own data for the software blitter: run-length data drawn
// by its runs, a pixel copy plain or keyed by the picture's kind.
PICTURE PictureDataView(const PICTURE* picture);
