// The background the title and the two menus share, and the routine that redraws it for the
// scenes that come back to them.
#pragma once

enum : int {
    MENU_BACKDROP_PICTURE = 53, // of "bitmaps.dat"
    MENU_BACKDROP_REDRAW = 1,
};

// Clears both full-screen pictures, shows the upper one and hides the lower one.
void ClearMenuBackdrops();
// The backdrop picture into the upper full-screen picture, its palette made the source palette.
void LoadMenuBackdrop();
// With what = 1: the backdrop, the menu sprite and the decoration picture afresh, and two free
// layer slots below them for the next menu panel (g_MenuLayerPair); any other value does
// nothing. The caller has faded out; the scene it returns to fades in. Returns 1.
int ShowSettingsBackdrop(int what, int ignored);
