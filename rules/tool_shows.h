// What the shows of the lot, trap, movement and lasting tools share: animations at the spotlight
// position or standing on a board square, the view brought to a square, the chooser closed to
// its end, the lot's building picture, and their marker waits, a frame at a time.
#pragma once
#include <cstdint>

#include "rules/tool_board_objects.h"

class MAPOBJ;
class MARKERWAIT;
class PLAYER;

enum : int32_t {
    SHOW_CAUGHT_VOICE = 54,
    ACTION_CARRIED_IN = 7,
    ACTION_CARRIED_OFF = 9,
    SHOW_NO_MARKER = -1,
};
enum : uint32_t { SHOW_OWN_MODE = 0xFFFFFFFFu }; // the animation keeps its own playback mode

// An animation of Tools.dat on the first free screen layer, advanced before drawing, where the
// figure at the centre of the view stands; null (with a diagnostic) when the pack lacks it.
MAPOBJ* SpotlightAnimation(int32_t id, uint32_t mode);
// An animation of Tools.dat (or of anime.dat) drawn into the board's back picture, standing on
// the square with the current view origin and added to the board's display list. The tool keeps
// it and takes it off again; null (with a diagnostic) when the pack lacks it.
MAPOBJ* BoardAnimation(int32_t id, int32_t x, int32_t y, uint32_t mode, int32_t bias,
                       bool anime = false);
// Off the screen, or off the board, and deleted; the pointer is cleared.
void DropScreenAnimation(MAPOBJ** object);
void DropBoardAnimation(MAPOBJ** object);
// The view origin set so that the square stands at the spotlight position, the terrain redrawn.
void LookAtSquare(int32_t x, int32_t y);
// One frame of the wait: the animation's pending marker, taken; SHOW_NO_MARKER while none has
// come. A missing animation, or a wait that runs out, answers ANIM_MARKER_END as if it had come.
// Whatever it answers but SHOW_NO_MARKER restarts the wait for the next marker.
int32_t NextMarker(MAPOBJ* object, MARKERWAIT* wait);
// A marker of the player's own walker (or, with followers, of one of its followers), as
// NextMarker answers.
int32_t NextWalkerMarker(PLAYER* player, bool followers, MARKERWAIT* wait);
// The figure drawn over its square's objects (on) or as usual again, the board's figures sorted
// again by their new depth.
void SetFigureFrontmost(PLAYER* player, uint32_t on);
// The square chooser closed, frames run in place until its closing animation has ended.
void CloseSquareChooser(PLAYER* player);
// The lot beside the player's square (the first neighbour up, down, left, right that is not open
// walkway); false when there is none.
bool LotBeside(const PLAYER* player, uint32_t* x, uint32_t* y);
// The square's building picture replaced by the code of its owner, kind and level with the
// facing (none for a free lot); the terrain is not redrawn.
void PaintLot(uint32_t x, uint32_t y, uint32_t facing);
// A refusal: a human user is shown the message on layer 15; 0 for the caller to return.
int RefuseUse(PLAYER* user, uint32_t message);
