// Inside the platform layer: what the two backends provide to the shared parts.
#pragma once
#include <cstdint>

// Back to the state of a fresh start (headless: clock, timers, queue, recordings).
void PlatBackendReset();
void PlatBackendShutdown();

// SDL2 backend: takes the window system's pending events into the message queue and key state.
void SdlPollEvents();
// SDL2 backend: waits up to `ms` for an event and takes it in.
void SdlWaitEvents(int ms);
void SdlShutdownVideo();

// Headless backend: the virtual clock moves to the next due timer (at least 1 ms) and runs it.
void HeadlessStepClock();
void HeadlessResetClock();
void HeadlessResetVideo();
void HeadlessResetMessageBoxes();
