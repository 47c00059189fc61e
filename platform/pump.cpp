// The pump of every busy wait: input and window events come in, time passes, hooks run.
#include "platform/pump.h"

#include <algorithm>
#include <vector>

#include "platform/window_device.h"

namespace {
std::vector<PLATPUMPHOOK> s_hooks;
} // namespace

void PlatPump() {
    g_PlatWindow->Idle();
    for (size_t i = 0; i < s_hooks.size(); ++i)
        s_hooks[i]();
}

void PlatPumpIdleFor(uint32_t timerId, uint32_t calls) {
    g_PlatWindow->IdleFor(timerId, calls);
    for (size_t i = 0; i < s_hooks.size(); ++i)
        s_hooks[i]();
}

void PlatAddPumpHook(PLATPUMPHOOK hook) {
    if (std::find(s_hooks.begin(), s_hooks.end(), hook) == s_hooks.end()) s_hooks.push_back(hook);
}

void PlatRemovePumpHook(PLATPUMPHOOK hook) {
    s_hooks.erase(std::remove(s_hooks.begin(), s_hooks.end(), hook), s_hooks.end());
}
