// Inside the platform layer: the surface record that the surfaces, the display and the palettes
// share.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/surface.h"

struct PLATSURFACE {
    int width = 0, height = 0, bitsPerPixel = 8, pitch = 0;
    std::vector<uint8_t> memory;
    bool hasKey = false;
    uint32_t keyLow = 0, keyHigh = 0;
    bool lost = false;
    bool locked = false;
    bool isPrimary = false;
    PLATSURFACE* back = nullptr; // a flipping primary's back buffer
    PLATPALETTE* palette = nullptr;
};

PLATSURFACE* SurfaceMake(int width, int height, int bitsPerPixel);
void SurfaceFree(PLATSURFACE* surface);
// An injected "still drawing" answer for operations outside the surface file (the flip).
PLATVIDEORESULT SurfaceTakeStillDrawing();
void SurfaceResetFaults();
// 1 when an injected failure takes this palette creation.
bool SurfaceTakePaletteFailure();
// Takes a palette that is being released off every surface that holds it.
void SurfaceDetachPalette(const PLATPALETTE* palette);

// Shows a primary surface's pixels with its palette.
void DisplayShow(PLATSURFACE* primary);
void DisplayForgetPrimary(PLATSURFACE* primary);
// The palette's entries, read under its guard (the palette timer may be writing them).
void PaletteCopyEntries(const PLATPALETTE* palette, PLATRGB* out);
// Called when a palette's entries change: the screen shows the change at the next pump.
void DisplayPaletteChanged(const PLATPALETTE* palette);
void DisplayReset();
