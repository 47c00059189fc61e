// Presentation of the 8-bit screen, handed to the backend in use.
#include "platform/video.h"

#include "platform/platform.h"
#include "platform/video_internal.h"

int PlatVideoPresent8(const uint8_t* pixels, int width, int height, int pitch,
                      const PLATRGB* palette) {
    if (!pixels || !palette || width <= 0 || height <= 0 || pitch < width) return 0;
    if (PlatIsHeadless())
        HeadlessPresent8(pixels, width, height, pitch, palette);
    else
        SdlPresent8(pixels, width, height, pitch, palette);
    return 1;
}

int PlatVideoPresent16(const uint8_t* pixels, int width, int height, int pitch) {
    if (!pixels || width <= 0 || height <= 0 || pitch < width * 2) return 0;
    if (PlatIsHeadless())
        HeadlessPresent16(pixels, width, height, pitch);
    else
        SdlPresent16(pixels, width, height, pitch);
    return 1;
}

int PlatVideoReshow8(const uint8_t* pixels, int width, int height, int pitch,
                     const PLATRGB* palette) {
    if (!pixels || !palette || width <= 0 || height <= 0 || pitch < width) return 0;
    if (PlatIsHeadless())
        HeadlessReshow8(palette);
    else
        SdlPresent8(pixels, width, height, pitch, palette);
    return 1;
}

int PlatVideoToggleFullScreen() {
    return PlatIsHeadless() ? 0 : SdlToggleFullScreen();
}
