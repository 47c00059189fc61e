// Walking cycles of the sample figures, shared by the animation builder and the checker: the step
// a facing makes on the screen and how far each frame of a cycle has carried the figure.
#pragma once

// A cycle carries its figure one square: the normal figures in 10 frames, the small ones, at half
// speed, in 20. The normal figure may turn at its turn point, on the frame that reaches the
// square's edge; the small figure reaches the half-square point (its half step and turn point
// at once) on the frame of the same offset.
enum : int {
    WALK_FRAMES_NORMAL = 10,
    WALK_FRAMES_SMALL = 20,
    WALK_TURN_FRAME = 4,
    WALK_HALFSTEP_FRAME = 9,
};

// The screen step of one square by facing DIR_UP, DIR_DOWN, DIR_LEFT, DIR_RIGHT (y - 1, y + 1,
// x - 1, x + 1): x + 1 moves a square 40 px right and 20 px down, y + 1 40 px left and 20 down.
extern const int kFacingStep[4][2];

// How far the figure is from its square on frame `frame` of a cycle of `frames`: (frame + 1) /
// frames of the step, so that the last frame stands on the next square. The walker moves it
// there at the end marker and the cycle starts again. Also the frame's view scroll, which is
// counted from the start of the cycle: the view moves with the figure and reaches the next
// square with it, where the walker's recentring then changes nothing.
void WalkOffset(int facing, int frame, int frames, int* x, int* y);
