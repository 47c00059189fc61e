// The animations that tools stand on board squares or show over the board: made held on their
// last frame, placed with the board's view origin, and taken away again safely.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class MAPOBJ;
class MAPWALKER;
class MARKERWAIT;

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
// Deletes a figure of a chain; the figures behind it close up on the one in front.
void DeleteChainFigure(MAPWALKER* figure);
