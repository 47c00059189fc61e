// Sleeping for real, or on the headless virtual clock.
#include "platform/sleep.h"

#include <chrono>
#include <thread>

#include "platform/headless.h"
#include "platform/platform.h"

void PlatSleepMs(uint32_t ms) {
    if (PlatIsHeadless()) {
        PlatHeadlessAdvance(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
