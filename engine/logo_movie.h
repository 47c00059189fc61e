// Playing a movie full screen in the 16-bit screen mode, as start-up plays the logo.
#pragma once

// Switches the screen to 16-bit colour without layer drawing, plays the movie stretched over the
// whole back surface until it ends, and switches back. 1 when the movie played; 0 when it could
// not be opened or decoded (the caller then shows its picture instead). Needs g_Screen.
int PlayLogoMovie(const char* fileName);
