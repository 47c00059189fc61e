// Inside the picture routines: limits shared by their files.
#pragma once

enum : int {
    PICTURE_MAX_SIDE = 4096,  // the largest width or height a picture may have
    PICTURE_RETRY_LIMIT = 64, // tries of a blit, fill or lock that keeps meeting a lost surface
};
