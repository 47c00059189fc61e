// The pictures of the second sprite pack that the tool panels draw into their own picture.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

// The pack's picture drawn with its top left corner at (x, y) of the target.
void DrawPanelSprite(uint32_t id, PICTURE* target, int32_t x, int32_t y);
