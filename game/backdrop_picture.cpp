// A scene's full-screen backdrop picture.
#include "game/backdrop_picture.h"

#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/resource_globals.h"
#include "engine/scene_backdrop.h"
#include "engine/screen.h"

uint8_t* ShowBackdropPicture(int bitmap) {
    ClearMenuBackdrops();
    PalFadeOut();
    // The screen must be dark before the new picture is presented, or it would show in the old
    // colours.
    PalWaitFade();
    uint8_t* palette =
        g_Backdrop1 ? LoadPcxPack(g_BitmapsPack, bitmap, g_Backdrop1, 0, 0, 0) : nullptr;
    if (g_Screen) g_Screen->Present();
    // A failed load leaves the source palette as it was.
    if (palette) PalSetPalette((const PALETTE*)palette);
    return palette;
}
