// The pump of every busy wait: input and window events come in, time passes, hooks run.
#include "platform/pump.h"

#include <algorithm>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/timer_internal.h"

namespace {
std::vector<PLATPUMPHOOK> s_hooks;
constexpr int kMaxWaitMs = 10;
} // namespace

void PlatPump() {
    if (PlatIsHeadless()) {
        HeadlessStepClock();
    } else {
        // Nothing the program waits for can change before the next timer call or the next
        // event: sleep until the first of them. Each timer call ends the wait at once, so the
        // tick and the palette keep their timing; the cap only bounds a wait whose wake is lost.
        SdlWaitEvents(ThreadTimerWaitMs(kMaxWaitMs));
    }
    for (size_t i = 0; i < s_hooks.size(); ++i)
        s_hooks[i]();
}

void PlatAddPumpHook(PLATPUMPHOOK hook) {
    if (std::find(s_hooks.begin(), s_hooks.end(), hook) == s_hooks.end()) s_hooks.push_back(hook);
}

void PlatRemovePumpHook(PLATPUMPHOOK hook) {
    s_hooks.erase(std::remove(s_hooks.begin(), s_hooks.end(), hook), s_hooks.end());
}
