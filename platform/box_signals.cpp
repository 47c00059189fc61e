// SIGTERM and SIGINT while a message box is up. SDL's own handlers only queue a quit, which
// nothing reads while the box waits for its OK, so for that time the signals end the process.
// SDL shows the box in a process it forks, which would stay behind with the box and the game's
// window (it shares the connection to the display); the handler ends it first.
#include "platform/box_signals.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
struct sigaction s_hadTerm, s_hadInt;
// The calling thread's children in /proc, written before the box so that the handler only reads.
char s_childrenPath[64];

void EndTheChildren() {
    const int fd = open(s_childrenPath, O_RDONLY);
    if (fd < 0) return;
    char list[512];
    const ssize_t n = read(fd, list, sizeof list);
    close(fd);
    pid_t pid = 0;
    for (ssize_t i = 0; i <= n; ++i) {
        if (i < n && list[i] >= '0' && list[i] <= '9') {
            pid = pid * 10 + (list[i] - '0');
            continue;
        }
        if (pid > 0) kill(pid, SIGKILL);
        pid = 0;
    }
}

// Only async-signal-safe calls: open, read, close, kill, sigaction, raise.
void EndWithTheBox(int sig) {
    EndTheChildren();
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(sig, &fallback, nullptr);
    raise(sig);
}
} // namespace

void BoxSignalsEndTheProcess() {
    snprintf(s_childrenPath, sizeof s_childrenPath, "/proc/self/task/%ld/children",
             (long)syscall(SYS_gettid));
    struct sigaction ending = {};
    ending.sa_handler = EndWithTheBox;
    sigemptyset(&ending.sa_mask);
    sigaddset(&ending.sa_mask, SIGTERM);
    sigaddset(&ending.sa_mask, SIGINT);
    sigaction(SIGTERM, &ending, &s_hadTerm);
    sigaction(SIGINT, &ending, &s_hadInt);
}

void BoxSignalsRestore() {
    sigaction(SIGTERM, &s_hadTerm, nullptr);
    sigaction(SIGINT, &s_hadInt, nullptr);
}
