// The two video devices: the headless frame store that tests capture, and the SDL2 window.
#include "platform/video_device.h"

#include "platform/video_internal.h"

namespace video_devices {
// Holds no state of its own: each present goes on to the headless functions, which keep the frame,
// count it and run the script.
class HEADLESSVIDEO final : public PLATVIDEODEVICE {
public:
    void Present8(const uint8_t* pixels, int width, int height, int pitch,
                  const PLATRGB* palette) override {
        HeadlessPresent8(pixels, width, height, pitch, palette);
    }
    void Present16(const uint8_t* pixels, int width, int height, int pitch) override {
        HeadlessPresent16(pixels, width, height, pitch);
    }
    // The pixels are ignored because the frame store still has the last frame; only its palette is
    // replaced.
    void Reshow8(const uint8_t*, int, int, int, const PLATRGB* palette) override {
        HeadlessReshow8(palette);
    }
    // There is no window to switch, so the answer is always windowed.
    int ToggleFullScreen() override { return 0; }
};

// Passes each call on to the SDL functions and, like the headless device, keeps no state.
class SDLVIDEO final : public PLATVIDEODEVICE {
public:
    void Present8(const uint8_t* pixels, int width, int height, int pitch,
                  const PLATRGB* palette) override {
        SdlPresent8(pixels, width, height, pitch, palette);
    }
    void Present16(const uint8_t* pixels, int width, int height, int pitch) override {
        SdlPresent16(pixels, width, height, pitch);
    }
    // The window is drawn whole: the screen is presented again under the new palette.
    void Reshow8(const uint8_t* pixels, int width, int height, int pitch,
                 const PLATRGB* palette) override {
        SdlPresent8(pixels, width, height, pitch, palette);
    }
    int ToggleFullScreen() override { return SdlToggleFullScreen(); }
};

// constinit makes the compiler refuse any run-time initialisation, so both devices are ready
// before other static initialisers run.
constinit HEADLESSVIDEO s_headlessDevice;
constinit SDLVIDEO s_sdlDevice;
} // namespace video_devices

// Returns the same object on each call; the caller does not own it.
PLATVIDEODEVICE* HeadlessVideoDevice() {
    return &video_devices::s_headlessDevice;
}

PLATVIDEODEVICE* SdlVideoDevice() {
    return &video_devices::s_sdlDevice;
}
