// Inside the platform layer: what presenting the screen asks of the backend in use, the SDL2
// window or the headless frame store.
#pragma once
#include <cstdint>

#include "platform/video.h"

class PLATVIDEODEVICE {
public:
    virtual void Present8(const uint8_t* pixels, int width, int height, int pitch,
                          const PLATRGB* palette) = 0;
    virtual void Present16(const uint8_t* pixels, int width, int height, int pitch) = 0;
    // The last frame again under a new palette.
    virtual void Reshow8(const uint8_t* pixels, int width, int height, int pitch,
                         const PLATRGB* palette) = 0;
    // 1 when the window changed between full screen and windowed.
    virtual int ToggleFullScreen() = 0;

protected:
    // Each backend's device lives as long as the program: none is deleted.
    ~PLATVIDEODEVICE() = default;
};

PLATVIDEODEVICE* HeadlessVideoDevice();
PLATVIDEODEVICE* SdlVideoDevice();

// The video device of the backend in use, chosen when the platform opens.
extern PLATVIDEODEVICE* g_PlatVideo;
