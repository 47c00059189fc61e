// The start-up backdrops, the logo and the loading picture.
#include "app/startup_pictures.h"

#include "engine/app_state.h"
#include "engine/logo_movie.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/tick_timer.h"

// Needs g_Screen to exist already. If one picture fails the result is 0, but the other stays in
// its global until FreeBackdrops.
int CreateBackdrops() {
    g_Backdrop0 = CreatePicture(SCREEN_WIDTH, SCREEN_HEIGHT, 0);
    if (g_Backdrop0) g_Screen->SetLayer(-1, g_Backdrop0, 0);
    g_Backdrop1 = CreatePicture(SCREEN_WIDTH, SCREEN_HEIGHT, 0);
    if (g_Backdrop1) {
        g_Screen->SetLayer(-1, g_Backdrop1, 0);
        g_Backdrop1->kind = 0; // opaque: the scenes' backgrounds cover the whole screen
    }
    return g_Backdrop0 && g_Backdrop1;
}

void FreeBackdrops() {
    FreePicture(g_Backdrop1);
    g_Backdrop1 = nullptr;
    FreePicture(g_Backdrop0);
    g_Backdrop0 = nullptr;
}

void ShowStartupPicture(int index) {
    ClearPicture(g_Backdrop0);
    ClearPicture(g_Backdrop1);
    g_Screen->ShowObject(g_Backdrop1, 1);
    g_Screen->ShowObject(g_Backdrop0, 0);
    // The fade-out has to finish before the new picture's palette is loaded, or the change of
    // colours would show on screen.
    PalFadeOut();
    PalWaitFade();
    uint8_t* palette = LoadPcxPack(g_BitmapsPack, index, g_Backdrop1, 1, 0, 0);
    // The palette block that LoadPcxPack returns belongs to the caller and is not needed after the
    // load.
    MemFree(palette);
    g_Screen->Present();
    PalFadeIn(); // not waited for
}

void ShowLogo() {
    if (!g_FullScreen) return;
    if (PlayLogoMovie("svlogo.avi")) return;
    ShowStartupPicture(STARTUP_LOGO_PICTURE);
    // The 288 ticks last 1,728 ms, 6 ms each, and include the fade-in that ShowStartupPicture
    // started without waiting for it.
    WaitTicks(STARTUP_LOGO_TICKS);
}
