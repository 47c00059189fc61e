// The software blitter: a memory picture drawn into a locked picture (plain, keyed or run-length
// with blending), the blend tables it uses, and a clipped rectangle fill.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

// Draws the rectangle of `src` into `dst`, both with memory pixels. -1 (all bits set) when it
// drew or when the source kind is PIC_SKIP; 0 when clipping leaves nothing.
int SoftBlit(const PICTURE* src, PICTURE* dst, const BLITRECT* rect);

// The colour, blend and shade tables; the blend tables are two of 65,536 bytes one after the
// other (level 1 translucent, level 2 additive).
void SetBlitTables(const uint8_t* colourTable, const uint8_t* blendTables,
                   const uint8_t* shadeTable);
const uint8_t* BlitBlendTables();

// Fills the rectangle's destination (clipped to the picture's window on both sides) with a
// colour; mode 0 only, other modes draw nothing. 1 when something was filled.
int FillRectSoft(PICTURE* pic, const BLITRECT* rect, uint8_t colour, int mode);

// The picture's clip window cut to the picture itself, so that no routine reads or writes
// outside its pixels whatever window a caller set.
PICCLIP PictureSafeClip(const PICTURE* pic);
