// Inside the platform layer: the window's parts that the backends share.
#pragma once
#include "platform/window.h"

void PlatSetWindowProc(PLATWNDPROC proc);
void PlatResetMessageQueue();

// SDL2 backend: makes the window; 0 when the video system or the window cannot be had.
int SdlCreateWindow(const char* title, int fullScreen);
