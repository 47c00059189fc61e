// The animations of Building.dat that play on a lot while it is bought, built on, sold or given
// away, the frames they run until their markers, and the lot's building picture.
#pragma once
#include <cstdint>

#include "engine/marker_wait.h"

class MAPOBJ;

enum : uint32_t {
    LOT_MARKER_PUT = 111, // the new building goes up
    LOT_MARKER_END = 101,
};

// An animation of Building.dat standing on the lot, on the board or on a screen layer over
// it. It plays held so that the board never deletes it under its owner. Null when the pack
// lacks it: the lot then changes without an animation (the board would delete one that cannot
// play at its first step).
MAPOBJ* StartLotAnimation(uint32_t animation, uint32_t x, uint32_t y, bool onScreen,
                          bool backwards);
// Takes the animation off the board or the screen and deletes it.
void EndLotAnimation(MAPOBJ* object, bool onScreen);
// Runs frames until the animation raises a marker; the marker, or ~0 when it raised none before
// the wait ran out or when there is no animation. One wait serves all the markers of an
// animation: it counts every frame run.
uint32_t NextLotMarker(MAPOBJ* object, bool onScreen, MARKERWAIT* wait);
// The square's building picture replaced by the code's (none for -1).
void SetBuildingCode(int32_t code, uint32_t x, uint32_t y);
