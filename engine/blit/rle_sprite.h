// Run-length sprites: checking their data, and drawing their rows into a memory picture with
// each run clipped against the destination's window, plainly or through a blend table.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

// 1 when `size` bytes of run-length data describe `height` rows of exactly `width` pixels each,
// row after row by their byte counts, with every row listed in the row table where it lies;
// else 0.
int RleValidate(const uint8_t* data, uint32_t size, int width, int height);

// Draws rows `rect->sy` .. `rect->sy + rect->h - 1` of the sprite (its pixels are run-length
// data) into rows from `rect->dy` of `dst`, each row starting at column `startX`; runs are clipped
// against `window` (the destination's clip window). With a blend table (65,536 bytes), a
// destination byte d under a run byte s becomes table[s * 256 + d].
void RleDrawRows(const PICTURE* sprite, PICTURE* dst, const BLITRECT* rect, int startX,
                 const PICCLIP* window, const uint8_t* blendTable);
