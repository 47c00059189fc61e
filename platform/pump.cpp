// The pump of every busy wait: input and window events come in, time passes, hooks run.
#include "platform/pump.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {
std::vector<PLATPUMPHOOK> s_hooks;
}

void PlatPump() {
    if (PlatIsHeadless()) {
        HeadlessStepClock();
    } else {
        SdlPollEvents();
        // A short pause keeps a waiting program from burning a whole core; it is far below the
        // 6 ms tick, so pacing does not change.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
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
