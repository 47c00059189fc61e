// A picture's pixels, width x height with no row padding, read through a lock (none for a
// missing picture or one that does not lock), and the colour of one of them (-1).
#pragma once
#include <cstdint>
#include <vector>

#include "engine/memory.h"
#include "engine/picture.h"

inline std::vector<uint8_t> Pixels(PICTURE* p) {
    std::vector<uint8_t> out;
    PICTURE* locked = p ? LockPicture(p) : nullptr;
    if (!locked) return out;
    out.reserve((size_t)p->width * p->height);
    for (int y = 0; y < p->height; ++y)
        out.insert(out.end(), locked->pixels + y * locked->width,
                   locked->pixels + y * locked->width + p->width);
    UnlockPicture(p);
    MemFree(locked);
    return out;
}

inline int PixelAt(PICTURE* p, int x, int y) {
    PICTURE* locked = p ? LockPicture(p) : nullptr;
    if (!locked) return -1;
    const int colour = locked->pixels[(size_t)y * locked->width + x];
    UnlockPicture(p);
    MemFree(locked);
    return colour;
}
