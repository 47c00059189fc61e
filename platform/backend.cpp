// Resetting and shutting down the backend in use.
#include "platform/backend.h"

#include "platform/audio_internal.h"
#include "platform/input.h"
#include "platform/instance_lock.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/timer_internal.h"
#include "platform/window.h"
#include "platform/window_internal.h"

// Resets the platform layer or takes it down by calling, one after another, the parts that hold
// the state; none of it is kept here.
void PlatBackendReset() {
    PlatResetMessageQueue();
    PlatResetKeys();
    PlatScriptClear();
    HeadlessResetClock();
    HeadlessResetVideo();
    HeadlessResetMessageBoxes();
    PlatInputReset();
    HeadlessAudioReset();
}

void PlatBackendShutdown() {
    ThreadTimerStopAll();
    PlatInputShutdown();
    PlatDestroyWindow();
    // Given up last, once the calls above have returned.
    PlatReleaseSingleInstance();
}

// A second name for PlatBackendReset, with nothing of its own.
void PlatHeadlessReset() {
    PlatBackendReset();
}
