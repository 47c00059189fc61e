// Inside the platform layer: what the two backends provide to the shared parts.
#pragma once
#include <cstdint>

#include "platform/platform.h"

// Points every device (audio, CD, video, timer, window, input) at the backend's; the audio and
// the CD are the headless ones also under PELMUTTO_AUDIO=headless, the SDL2 ones under
// PELMUTTO_AUDIO=sdl.
void PlatChooseDevices(PLATBACKEND backend);

// Back to the state of a fresh start (headless: clock, timers, queue, recordings).
void PlatBackendReset();
void PlatBackendShutdown();

// SDL2 backend: takes the window system's pending events into the message queue and key state.
void SdlPollEvents();
// SDL2 backend: waits up to `ms` for an event and takes it in.
void SdlWaitEvents(int ms);
void SdlShutdownVideo();
// SDL2 backend: the window's icon from rows of RGBA; 1 also when there is no window to show it.
int SdlSetWindowIcon(uint8_t* rgba, int width, int height);
// The two backends' message boxes: the SDL2 one shows it, the headless one records it and
// prints it to standard error.
int SdlMessageBox(const char* text, const char* caption, uint32_t flags);
int HeadlessMessageBox(const char* text, const char* caption, uint32_t flags);

// Headless backend: the virtual clock moves to the next due timer (at least 1 ms) and runs it.
void HeadlessStepClock();
void HeadlessResetClock();
void HeadlessResetVideo();
void HeadlessResetMessageBoxes();
