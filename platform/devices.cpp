// The devices of the backend in use, chosen when the platform opens, so that no call asks again
// which backend runs. Before the platform opens they are the SDL2 ones, the audio as
// PELMUTTO_AUDIO asks.
#include <cstdlib>
#include <cstring>

#include "platform/audio_device.h"
#include "platform/backend.h"
#include "platform/cd_device.h"
#include "platform/input_device.h"
#include "platform/timer_device.h"
#include "platform/video_device.h"
#include "platform/window_device.h"

namespace {
// Sound may be recorded beside a real window, or played beside the headless screen.
bool AudioHeadless(PLATBACKEND backend) {
    const char* mode = getenv("PELMUTTO_AUDIO");
    if (mode && strcmp(mode, "headless") == 0) return true;
    if (mode && strcmp(mode, "sdl") == 0) return false;
    return backend == PLAT_BACKEND_HEADLESS;
}
} // namespace

PLATAUDIODEVICE* g_PlatAudio =
    AudioHeadless(PLAT_BACKEND_SDL) ? HeadlessAudioDevice() : SdlAudioDevice();
PLATCDDEVICE* g_PlatCd = AudioHeadless(PLAT_BACKEND_SDL) ? HeadlessCdDevice() : SdlCdDevice();
PLATVIDEODEVICE* g_PlatVideo = SdlVideoDevice();
PLATTIMERDEVICE* g_PlatTimer = ThreadTimerDevice();
PLATWINDOWDEVICE* g_PlatWindow = SdlWindowDevice();
PLATINPUTDEVICE* g_PlatInput = SdlInputDevice();

void PlatChooseDevices(PLATBACKEND backend) {
    const bool headless = backend == PLAT_BACKEND_HEADLESS;
    const bool audioHeadless = AudioHeadless(backend);
    g_PlatAudio = audioHeadless ? HeadlessAudioDevice() : SdlAudioDevice();
    g_PlatCd = audioHeadless ? HeadlessCdDevice() : SdlCdDevice();
    g_PlatVideo = headless ? HeadlessVideoDevice() : SdlVideoDevice();
    g_PlatTimer = headless ? HeadlessTimerDevice() : ThreadTimerDevice();
    g_PlatWindow = headless ? HeadlessWindowDevice() : SdlWindowDevice();
    g_PlatInput = headless ? HeadlessInputDevice() : SdlInputDevice();
}
