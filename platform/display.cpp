// The display: its mode (8 or 16 bits), the primary surface with a flip chain or a window's
// visible screen, and showing a changed palette again at the next pump while nothing presents.
#include <atomic>
#include <cstring>

#include "platform/pump.h"
#include "platform/surface_internal.h"

namespace {
int s_modeBits = 8;
PLATSURFACE* s_primary = nullptr;
bool s_shown = false; // the primary has shown a frame that a palette change can show again
std::atomic<bool> s_reshow{false};

const PLATRGB* BlackPalette() {
    static PLATRGB black[256];
    return black;
}

void ShowPixels(PLATSURFACE* primary, bool again) {
    if (primary->bitsPerPixel == 16) {
        if (!again)
            PlatVideoPresent16(primary->memory.data(), primary->width, primary->height,
                               primary->pitch);
        return;
    }
    PLATRGB colours[256];
    if (primary->palette)
        PaletteCopyEntries(primary->palette, colours);
    else
        memcpy(colours, BlackPalette(), sizeof colours);
    if (again)
        PlatVideoReshow8(primary->memory.data(), primary->width, primary->height, primary->pitch,
                         colours);
    else
        PlatVideoPresent8(primary->memory.data(), primary->width, primary->height, primary->pitch,
                          colours);
}

// The pump hook: a palette stored while nothing presents shows at once, as on the hardware.
void ReshowHook() {
    if (!s_reshow.exchange(false)) return;
    if (s_primary && s_shown && !s_primary->lost) ShowPixels(s_primary, true);
}
} // namespace

void DisplayShow(PLATSURFACE* primary) {
    s_reshow = false;
    ShowPixels(primary, false);
    s_shown = true;
}

void DisplayForgetPrimary(PLATSURFACE* primary) {
    if (s_primary == primary) {
        s_primary = nullptr;
        s_shown = false;
    }
}

void DisplayPaletteChanged(const PLATPALETTE*) {
    // May run on the palette timer's thread: it only raises the flag that the pump reads.
    s_reshow = true;
}

void DisplayReset() {
    s_modeBits = 8;
    s_primary = nullptr;
    s_shown = false;
    s_reshow = false;
    SurfaceResetFaults();
}

PLATVIDEORESULT PlatDisplaySetMode(int bitsPerPixel) {
    if (bitsPerPixel != 8 && bitsPerPixel != 16) return PLAT_VIDEO_INVALID;
    s_modeBits = bitsPerPixel;
    return PLAT_VIDEO_OK;
}

int PlatDisplayBitsPerPixel() {
    return s_modeBits;
}

PLATSURFACE* PlatDisplayCreatePrimary(int flipping) {
    if (s_primary) return nullptr;
    PLATSURFACE* primary = SurfaceMake(PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT, s_modeBits);
    if (!primary) return nullptr;
    primary->isPrimary = true;
    if (flipping) {
        primary->back = SurfaceMake(PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT, s_modeBits);
        if (!primary->back) {
            SurfaceFree(primary);
            return nullptr;
        }
    }
    s_primary = primary;
    s_shown = false;
    PlatAddPumpHook(ReshowHook);
    return primary;
}

PLATSURFACE* PlatDisplayGetBackBuffer(PLATSURFACE* primary) {
    return primary ? primary->back : nullptr;
}

PLATVIDEORESULT PlatDisplayFlip(PLATSURFACE* primary) {
    if (!primary || !primary->back || primary->locked || primary->back->locked)
        return PLAT_VIDEO_INVALID;
    if (primary->lost || primary->back->lost) return PLAT_VIDEO_SURFACE_LOST;
    if (SurfaceTakeStillDrawing() != PLAT_VIDEO_OK) return PLAT_VIDEO_STILL_DRAWING;
    primary->memory.swap(primary->back->memory);
    std::swap(primary->pitch, primary->back->pitch);
    DisplayShow(primary);
    return PLAT_VIDEO_OK;
}
