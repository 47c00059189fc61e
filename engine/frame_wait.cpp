// Waiting for the next frame's deadline inside a modal loop.
#include "engine/frame_wait.h"

#include "engine/app_state.h"
#include "engine/tick_timer.h"
#include "platform/pump.h"

void WaitNextFrame() {
    while (!TickAfter(g_Tick.load(std::memory_order_relaxed), g_FrameDeadline))
        PlatPump();
    g_FrameDeadline = g_Tick.load(std::memory_order_relaxed) + g_FramePeriod;
}
