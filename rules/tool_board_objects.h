// The animations that tools stand on board squares or show over the board: made held on their
// last frame, placed with the board's view origin, and taken away again safely.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class MAPOBJ;
class MAPWALKER;
class MARKERWAIT;
struct MAPREGION;

enum : int32_t {
    SHOW_DEPTH_BIAS = 9, // over the square's own objects
    // The board's view keeps the figure it centres this many squares right of its origin and
    // this many down.
    VIEW_SPOT_X = 10,
    VIEW_SPOT_Y = 2,
};

// A new animation of "Tools.dat" drawing into the target (null for a screen layer's own), in
// play-once-and-hold mode; null when the pack has no frames for it, so that the board never
// gets an object that ends at its first step.
MAPOBJ* NewHeldToolObject(int32_t animation, PICTURE* target);
// Places the object on the square (layer 0) with the board's current view origin.
void PlaceOnBoardView(MAPOBJ* object, int32_t x, int32_t y);
// Takes the object off the board's display list and off the screen, deletes it and clears
// the pointer.
void DropToolObject(MAPOBJ** object);
// One frame of the wait for the object's marker: whether the one asked for has come (a pending
// marker is taken, one of another code dropped). A missing object, or a wait that runs out,
// counts as the marker.
bool TakeToolMarker(MAPOBJ* object, uint32_t marker, MARKERWAIT* wait);
// Whether the square lies in the region, its corners included.
bool InRegion(const MAPREGION& r, int32_t x, int32_t y);
// Deletes a figure of a chain; the figures behind it close up on the one in front.
void DeleteChainFigure(MAPWALKER* figure);
