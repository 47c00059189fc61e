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
