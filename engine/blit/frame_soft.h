// Rectangle outlines drawn into a locked picture, each edge clipped to the picture's window.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

// Corners {x0, y0, x1, y1}; mode 0 stores the colour, mode 1 exclusive-ors it, other modes
// write nothing. Edges in the order top, left, bottom, right.
void DrawFrameSoft(PICTURE* pic, const int16_t* corners, uint8_t colour, int mode);
