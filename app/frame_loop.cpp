// The frame loop. A frame runs when g_Tick is strictly later than g_FrameDeadline; the next
// deadline counts from the tick of that moment, so a late frame is never made up.
#include "app/frame_loop.h"

#include "app/scene_await.h"
#include "app/screen_hooks.h"
#include "engine/app_state.h"
#include "engine/scene_ids.h"
#include "engine/state_machine.h"
#include "engine/tick_timer.h"
#include "platform/pump.h"
#include "platform/window.h"

namespace {
// Takes one message and dispatches it; 0 when it was the quit message.
int TakeMessage(FRAMELOOP* loop) {
    PLATMSG msg;
    if (!PlatGetMessage(&msg)) {
        loop->exitCode = (int)msg.wParam;
        return 0;
    }
    if (msg.message == PLAT_WM_CHAR) loop->charTaken = 1;
    PlatDispatchMessage(&msg);
    return 1;
}

// The window keeps one typed character for the frame to take: a second one that came in the
// same pause between frames (a paste, a fast typist) waits in the queue for the next frame
// rather than writing over the first. Once no frame runs any more nothing waits.
bool HoldForNextFrame(const FRAMELOOP* loop, const PLATMSG& msg) {
    return msg.message == PLAT_WM_CHAR && loop->charTaken && !g_QuitRequested;
}

void RunDueFrame(FRAMELOOP* loop) {
    if (!TickAfter(g_Tick.load(std::memory_order_relaxed), g_FrameDeadline)) return;
    g_FrameDeadline = g_Tick.load(std::memory_order_relaxed) + g_FramePeriod;
    loop->charTaken = 0;
    uint32_t present = loop->scenes->RunFrame();
    NoteSceneEntry(loop->scenes);
    if (present) {
        PresentScreen();
        g_FullRedraw = 0;
    }
}
} // namespace

void FrameLoopInit(FRAMELOOP* loop, STATEMACHINE* scenes) {
    loop->scenes = scenes;
    loop->firstPass = 1;
    loop->quitPosted = 0;
    loop->charTaken = 0;
    loop->exitCode = 0;
    g_AppActive = 1;
    g_FrameDeadline = g_Tick.load(std::memory_order_relaxed) + g_FramePeriod;
}

int FrameLoopPass(FRAMELOOP* loop) {
    if (!g_AppActive) return TakeMessage(loop); // blocks; no frame runs while inactive
    PLATMSG msg;
    if (PlatPeekMessage(&msg) && !HoldForNextFrame(loop, msg)) return TakeMessage(loop);
    if (loop->firstPass) {
        loop->firstPass = 0;
        loop->scenes->Enter(SCENE_TITLE);
        NoteSceneEntry(loop->scenes);
    }
    if (!g_QuitRequested) {
        RunDueFrame(loop);
    } else if (!loop->quitPosted) {
        PlatPostQuitMessage(0);
        loop->quitPosted = 1;
    }
    // Nothing runs before the next frame is due (the tick after the deadline) or an event
    // comes: the pump sleeps through the ticks before it.
    if (g_QuitRequested)
        PlatPump();
    else
        PumpUntilTick(g_FrameDeadline + 1);
    return 1;
}

int RunFrameLoop(FRAMELOOP* loop) {
    while (FrameLoopPass(loop)) {
    }
    return loop->exitCode;
}
