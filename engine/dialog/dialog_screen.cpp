// The dialogs on the game's screen: the shown frame read back, a dialog frame shown.
#include "engine/dialog/dialog_screen.h"

#include <cstring>

#include "engine/dialog/dialog_colours.h"
#include "engine/palette.h"
#include "engine/screen.h"

namespace {
// Copies 640 x 480 bytes between a locked 8-bit surface and a plain frame.
int CopySurface(PLATSURFACE* surface, uint8_t* frame, int toSurface) {
    if (!surface || PlatSurfaceBitsPerPixel(surface) != 8 ||
        PlatSurfaceWidth(surface) < SCREEN_WIDTH || PlatSurfaceHeight(surface) < SCREEN_HEIGHT)
        return 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (PlatSurfaceLock(surface, &pixels, &pitch) != PLAT_VIDEO_OK) return 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        uint8_t* row = (uint8_t*)pixels + (long)y * pitch;
        if (toSurface)
            memcpy(row, frame + y * SCREEN_WIDTH, SCREEN_WIDTH);
        else
            memcpy(frame + y * SCREEN_WIDTH, row, SCREEN_WIDTH);
    }
    PlatSurfaceUnlock(surface);
    return 1;
}
} // namespace

int DialogScreenReady() {
    return g_Screen && g_Screen->GetPrimarySurface() && g_Screen->GetBackSurface() &&
           PlatSurfaceBitsPerPixel(g_Screen->GetBackSurface()) == 8;
}

void CaptureShownScreen(uint8_t* out) {
    // After a flip or a window's copy, the primary surface holds what is shown.
    if (!DialogScreenReady() || !CopySurface(g_Screen->GetPrimarySurface(), out, 0))
        memset(out, 0, (size_t)SCREEN_WIDTH * SCREEN_HEIGHT);
}

void ShowDialogFrame(const uint8_t* frame) {
    if (!DialogScreenReady()) return;
    PLATSURFACE* primary = g_Screen->GetPrimarySurface();
    PLATSURFACE* back = g_Screen->GetBackSurface();
    if (!CopySurface(back, (uint8_t*)frame, 1)) return;
    if (PlatDisplayGetBackBuffer(primary))
        PlatDisplayFlip(primary);
    else
        PlatSurfaceBlit(primary, 0, 0, back, nullptr, 0);
}

void DialogScreenColours(DLGCOLOURS* out) {
    PALETTE palette;
    if (g_Screen)
        g_Screen->GetPalette(&palette);
    else
        MakeDialogPalette(&palette);
    MakeDialogColours(&palette, out);
}
