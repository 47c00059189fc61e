// The modal loops' wait for the next frame: the same deadline rule as the frame loop.
#pragma once

// Waits (pumping) until g_Tick is past g_FrameDeadline, then sets the next deadline.
void WaitNextFrame();
