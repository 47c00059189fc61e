// Clipping a blit rectangle against the clip windows of its source and its destination.
#pragma once
#include "engine/blit/picture_record.h"

// 1 and the clipped rectangle in `out`, or 0 when nothing is left. Arithmetic on 16-bit values.
int ClipBlitRect(const PICCLIP* source, const PICCLIP* dest, const BLITRECT* in, BLITRECT* out);
