// A full-screen picture of "bitmaps.dat" as the backdrop of a scene, shown in the dark.
#pragma once
#include <cstdint>

// Clears both full-screen pictures, shows the upper one, fades out and waits, decodes the
// picture into the upper one, presents the frame and makes the picture's palette the source
// palette. The palette buffer for the caller to free, or null when the picture did not load.
uint8_t* ShowBackdropPicture(int bitmap);
