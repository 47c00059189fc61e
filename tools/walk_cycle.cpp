// The walking cycles' steps and offsets.
#include "tools/walk_cycle.h"

const int kFacingStep[4][2] = {{40, -20}, {-40, 20}, {-40, -20}, {40, 20}};

void WalkOffset(int facing, int frame, int frames, int* x, int* y) {
    *x = kFacingStep[facing & 3][0] * (frame + 1) / frames;
    *y = kFacingStep[facing & 3][1] * (frame + 1) / frames;
}
