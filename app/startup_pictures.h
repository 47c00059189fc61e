// What start-up shows before the scenes: the two full-screen backdrops, the logo (movie or
// picture) and the loading picture.
#pragma once

enum : int {
    STARTUP_LOGO_PICTURE = 173,    // of "bitmaps.dat": the logo when the movie cannot play
    STARTUP_LOADING_PICTURE = 171, // shown while the other packs load
    STARTUP_LOGO_TICKS = 288,      // 1,728 ms
};

// The backdrops in layer slots 0 and 1 (slot 1 opaque, the one scenes draw into). 0 without
// memory.
int CreateBackdrops();
void FreeBackdrops();
// Shows a PCX picture of "bitmaps.dat" full screen: both backdrops cleared, slot 1 shown, the
// palette faded out, the picture and its palette loaded, presented, and the fade-in started.
void ShowStartupPicture(int index);
// Full screen: the logo movie, or the logo picture held for 1,728 ms when the movie cannot play.
// Windowed: nothing.
void ShowLogo();
