// The start-up settings dialog in a window of its own.
#include "app/modesel_dialog.h"

#include <cstdio>

#include "app/program_icon.h"
#include "app/window_proc.h"
#include "engine/app_state.h"
#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_colours.h"
#include "engine/dialog/dialog_face.h"
#include "engine/palette.h"
#include "engine/screen.h"
#include "engine/text/font.h"
#include "game/mode_select_dialog.h"
#include "platform/window.h"

namespace {
// A screen of one layer in the dialog's own colours, shown black.
SCREENOBJ* OpenOwnScreen() {
    // Init asks for a single layer, and a failed Init deletes the object here, so the caller gets
    // either a working screen or null and has nothing to undo.
    SCREENOBJ* screen = new SCREENOBJ();
    if (!screen->Init(0, 1, 0)) {
        delete screen;
        return nullptr;
    }
    PALETTE palette;
    MakeDialogPalette(&palette);
    screen->StorePalette(&palette);
    screen->Present();
    return screen;
}

// Peeking leaves the message in the queue, as FrameLoopPass also relies on when it peeks first and
// takes the message afterwards.
int WindowWasClosed() {
    PLATMSG m;
    return PlatPeekMessage(&m) && (m.message == PLAT_WM_QUIT || m.message == PLAT_WM_DESTROY);
}
} // namespace

int OpenModeSelDialog() {
    if (!LoadFonts()) {
        fprintf(stderr, "System Setting: the fonts cannot be read; the switches are kept\n");
        return 1;
    }
    ResetDialogFace();
    const uint32_t fullScreen = g_FullScreen;
    g_FullScreen = 0; // the dialog's own window, whatever the game's mode
    int goOn = 1;
    if (PlatCreateWindow("System Setting", WindowProc, 0)) {
        ShowProgramIcon();
        g_Screen = OpenOwnScreen();
        intptr_t result = g_Screen ? DialogBoxParam("MODESEL", nullptr, ModeSelDlgProc, 0) : -1;
        // Only result 1 lets the mode chosen in the dialog stand. Any other result, including the
        // -1 used when the screen could not be made, puts back the value saved above, because
        // g_FullScreen was forced to 0 for this window.
        if (result != 1) g_FullScreen = fullScreen;
        // Asked before PlatDestroyWindow, so a destroy message found here cannot come from this
        // function closing the window itself.
        goOn = !WindowWasClosed();
        delete g_Screen;
        // PresentScreen tests this pointer and calls through it, so it must not outlive the
        // object. StartScreen later makes the game's own screen.
        g_Screen = nullptr;
        PlatDestroyWindow();
    } else {
        fprintf(stderr, "System Setting: no window can be opened; the switches are kept\n");
        g_FullScreen = fullScreen;
    }
    FreeFonts();
    ResetDialogFace();
    return goOn;
}
