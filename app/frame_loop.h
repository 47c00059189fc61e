// The only main loop of the program: messages first, then one scene frame whenever the tick
// counter has passed the frame deadline.
#pragma once
#include <cstdint>

class STATEMACHINE;

struct FRAMELOOP {
    STATEMACHINE* scenes;
    uint32_t firstPass;  // the title scene is entered on the first idle pass
    uint32_t quitPosted; // the quit message is posted once
    uint32_t charTaken;  // a typed character went to the window since the last frame
    int exitCode;        // the quit message's code, once the loop has ended
};

void FrameLoopInit(FRAMELOOP* loop, STATEMACHINE* scenes);
// One pass of the loop; 0 when the quit message was taken (loop->exitCode holds its code).
int FrameLoopPass(FRAMELOOP* loop);
// Passes until the quit message; returns its exit code.
int RunFrameLoop(FRAMELOOP* loop);
