// Presentation of the 8-bit screen, handed to the video device of the backend in use.
#include "platform/video.h"

#include "platform/video_device.h"

// Frames and palettes pass from here to whichever device g_PlatVideo points to, which must be set
// before the first call. A null pointer, an empty size or a pitch shorter than a row returns 0 and
// shows nothing, so the devices can use their arguments unchecked.
int PlatVideoPresent8(const uint8_t* pixels, int width, int height, int pitch,
                      const PLATRGB* palette) {
    if (!pixels || !palette || width <= 0 || height <= 0 || pitch < width) return 0;
    g_PlatVideo->Present8(pixels, width, height, pitch, palette);
    return 1;
}

// The pitch counts bytes, so a row of 640 pixels needs at least 1280.
int PlatVideoPresent16(const uint8_t* pixels, int width, int height, int pitch) {
    if (!pixels || width <= 0 || height <= 0 || pitch < width * 2) return 0;
    g_PlatVideo->Present16(pixels, width, height, pitch);
    return 1;
}

int PlatVideoReshow8(const uint8_t* pixels, int width, int height, int pitch,
                     const PLATRGB* palette) {
    if (!pixels || !palette || width <= 0 || height <= 0 || pitch < width) return 0;
    g_PlatVideo->Reshow8(pixels, width, height, pitch, palette);
    return 1;
}

int PlatVideoToggleFullScreen() {
    return g_PlatVideo->ToggleFullScreen();
}
