// The part animations of the ambient figures: made from the figures' packs, checked, drawn at a
// figure's place with its pixel scroll, and polled for the end of their walking cycles; and the
// column a figure picks between its bounds.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/anim_seq.h"

class RESPACK;

enum : uint32_t {
    // The depth key of the sky and of an ambient figure on its way from one square to the next.
    MAP_DEPTH_TOP = 10000000,
};

// A part animation of an ambient figure (images loaded when first drawn, then kept).
ANIMSEQ* NewAmbientPart(RESPACK* animPack, RESPACK* imageBank, uint32_t id, PICTURE* target);
// 1 when every one of the `count` parts has frames to play: a missing entry leaves its part
// empty and inactive.
int AmbientPartsLoaded(ANIMSEQ* const* parts, size_t count);
// Draws the part's current frame at (x, y) with the extra offset (ox, oy).
int DrawAmbientPart(ANIMSEQ* part, int32_t x, int32_t y, int32_t ox, int32_t oy);
// Takes the part's pending end marker; 1 when it had one.
int TakeEndMarker(ANIMSEQ* part);
// A column drawn from first .. last - 1, or first when last <= first.
uint32_t PickAmbientColumn(uint32_t first, uint32_t last);
