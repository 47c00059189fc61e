// The board frames that the facility, special-square and site states run while an animation
// plays: one frame of the board, a wait for an animation's marker, and a square's own object
// played once.
#pragma once
#include <cstdint>

class ANIMSEQ;
class PLAYER;

// One frame of the board: its step, the screen and the redraw flag cleared.
void RunSquareFrame();
// Frames until the animation raises a marker (any one when `marker` is 0), which is taken; at
// most a marker wait's frames, as if it had come. 1 when it came.
int WaitSquareMarker(ANIMSEQ* animation, uint32_t marker);
// Whether the square lies inside site area 1 (bounds included); 0 without a board.
int InSiteArea1(int32_t x, int32_t y);
// The square object of (x, y) restarted and played until its marker, unless the player stands
// in site area 1 or the square has none.
void PlaySquareObject(const PLAYER* player, uint32_t x, uint32_t y);
