// A picture's pixels, width x height with no row padding, read through a lock; none for a
// missing picture or one that does not lock.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/memory.h"
#include "engine/picture.h"

inline std::vector<uint8_t> LockedPixels(PICTURE* p) {
    std::vector<uint8_t> out;
    PICTURE* locked = p ? LockPicture(p) : nullptr;
    if (!locked) return out;
    for (int y = 0; y < p->height; ++y)
        out.insert(out.end(), locked->pixels + y * locked->width,
                   locked->pixels + y * locked->width + p->width);
    UnlockPicture(p);
    MemFree(locked);
    return out;
}
