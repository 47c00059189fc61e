// A palette colour as the 16-bit screen of the movie player shows it.
#pragma once
#include <cstdint>

#include "platform/video.h"

inline uint16_t To565(PLATRGB c) {
    return (uint16_t)((c.r >> 3) << 11 | (c.g >> 2) << 5 | c.b >> 3);
}
