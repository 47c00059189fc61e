// Sleeping for real, or on the headless virtual clock, as the timer device in use sleeps.
#include "platform/sleep.h"

#include "platform/timer_device.h"

void PlatSleepMs(uint32_t ms) {
    g_PlatTimer->Sleep(ms);
}
