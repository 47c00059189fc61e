// The window's message queue and the dispatch to its window procedure, shared by both backends.
#include <deque>

#include "platform/pump.h"
#include "platform/window.h"
#include "platform/window_device.h"

namespace {
// Queues window messages in posting order and hands them to the window procedure. Peeking and
// getting both collect backend events first, then look through Front; only getting removes the
// message. Quitting is a flag kept beside the queue, reported once the queue is empty.
std::deque<PLATMSG> s_queue;
PLATWNDPROC s_proc = nullptr;
int s_quitPending = 0;
int s_quitCode = 0;

int Front(PLATMSG* msg) {
    if (!s_queue.empty()) {
        *msg = s_queue.front();
        return 1;
    }
    if (s_quitPending) {
        *msg = {PLAT_WM_QUIT, (uintptr_t)s_quitCode, 0};
        return 1;
    }
    return 0;
}
} // namespace

void PlatSetWindowProc(PLATWNDPROC proc) {
    s_proc = proc;
}

// The window procedure stays set.
void PlatResetMessageQueue() {
    s_queue.clear();
    s_quitPending = 0;
    s_quitCode = 0;
}

int PlatPeekMessage(PLATMSG* msg) {
    g_PlatWindow->CollectEvents();
    return Front(msg);
}

int PlatGetMessage(PLATMSG* msg) {
    for (;;) {
        g_PlatWindow->CollectEvents();
        if (Front(msg)) break;
        g_PlatWindow->AwaitMessage();
    }
    // A message still queued is the one Front copied; an empty queue means Front made the quit
    // message, whose wParam is the exit code.
    if (!s_queue.empty()) {
        s_queue.pop_front();
        return 1;
    }
    s_quitPending = 0;
    return 0;
}

int PlatQuitPending() {
    g_PlatWindow->CollectEvents();
    if (s_quitPending) return 1;
    // Looks past waiting messages without removing them.
    for (const PLATMSG& m : s_queue)
        if (m.message == PLAT_WM_DESTROY || m.message == PLAT_WM_QUIT) return 1;
    return 0;
}

intptr_t PlatDispatchMessage(const PLATMSG* msg) {
    if (!s_proc) return PlatDefWindowProc(msg->message, msg->wParam, msg->lParam);
    return s_proc(msg->message, msg->wParam, msg->lParam);
}

intptr_t PlatDefWindowProc(uint32_t, uintptr_t, intptr_t) {
    return 0;
}

void PlatPostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    s_queue.push_back({message, wParam, lParam});
}

void PlatPostQuitMessage(int exitCode) {
    // A second call replaces the exit code.
    s_quitPending = 1;
    s_quitCode = exitCode;
}
