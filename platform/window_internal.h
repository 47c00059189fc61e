// Inside the platform layer: the window's parts that the backends share.
#pragma once
#include "platform/window.h"

void PlatSetWindowProc(PLATWNDPROC proc);
void PlatResetMessageQueue();

// SDL2 backend: makes the window; 0 when the video system or the window cannot be had.
int SdlCreateWindow(const char* title, int fullScreen);
// SDL2 backend: before a message box, the pointer is let go, so that the box can be clicked where
// no window manager gives it the focus.
void SdlReleaseForBox();
// SDL2 backend: after a message box, the game's window takes the focus back and the game counts
// itself active, where no window manager gives the focus back.
void SdlTakeFocusBack();
