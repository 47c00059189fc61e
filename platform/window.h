// The one window of the program, its message queue and the window procedure that receives it.
#pragma once
#include <cstdint>

// Message numbers, with the values of the system the program was written for.
enum : uint32_t {
    PLAT_WM_NULL = 0x0000,
    PLAT_WM_DESTROY = 0x0002,
    PLAT_WM_QUIT = 0x0012,
    PLAT_WM_ACTIVATEAPP = 0x001C,
    PLAT_WM_CHAR = 0x0102,
    PLAT_WM_QUERYNEWPALETTE = 0x030F,
};

struct PLATMSG {
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
};

typedef intptr_t (*PLATWNDPROC)(uint32_t message, uintptr_t wParam, intptr_t lParam);

// Opens the window titled `title`: desktop full screen when `fullScreen`, else a resizable window.
// Returns 0 on failure.
int PlatCreateWindow(const char* title, PLATWNDPROC proc, int fullScreen);
void PlatDestroyWindow();
int PlatWindowExists();

// Non-blocking look at the queue: 1 and the first message (left in the queue) when one waits.
int PlatPeekMessage(PLATMSG* msg);
// Blocking take: waits until a message arrives; 0 for the quit message, else 1.
int PlatGetMessage(PLATMSG* msg);
// 1 when the window is being closed or the quit message waits, without taking anything: the
// game's waits for a person's answer end on it, so closing the window is never held up.
int PlatQuitPending();
// Calls the window procedure with the message and returns its result.
intptr_t PlatDispatchMessage(const PLATMSG* msg);
// What the window procedure returns for messages it does not handle.
intptr_t PlatDefWindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam);

void PlatPostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
// Queues the quit message with its exit code; it is taken after the messages already waiting.
void PlatPostQuitMessage(int exitCode);
