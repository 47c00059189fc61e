// Drawing surfaces in the manner of the display API the game was written for: 8-bit (or 16-bit)
// off-screen surfaces with lock and pitch, colour fill, the fast blit with a source colour key,
// the display mode, the primary surface with its flip chain (full screen) or a plain back
// surface (window), and 256-entry palettes attached to surfaces.
#pragma once
#include <cstdint>

#include "platform/video.h"

// Results of surface operations; only the headless backend ever answers with the failures, and
// only when a test injects them.
enum PLATVIDEORESULT : int32_t {
    PLAT_VIDEO_OK = 0,
    PLAT_VIDEO_SURFACE_LOST = 1,  // the surface's memory was taken away; restore it
    PLAT_VIDEO_STILL_DRAWING = 2, // the card is busy; try again
    PLAT_VIDEO_WRONG_MODE = 3,    // a restore in a display mode other than the surface's
    PLAT_VIDEO_INVALID = 4,       // bad arguments (null surface, locked surface, bad mode)
};

struct PLATSURFACE;
struct PLATPALETTE;

// A source rectangle: left and top inclusive, right and bottom exclusive.
struct PLATRECT {
    int32_t left, top, right, bottom;
};

// An off-screen surface of `bitsPerPixel` 8 or 16; its pixels start undefined. Null for sizes
// outside 1..4096 or a bad depth.
PLATSURFACE* PlatSurfaceCreate(int width, int height, int bitsPerPixel);
// Releases a surface (a primary also releases its back buffer); null is ignored.
void PlatSurfaceRelease(PLATSURFACE* surface);
int PlatSurfaceWidth(const PLATSURFACE* surface);
int PlatSurfaceHeight(const PLATSURFACE* surface);
int PlatSurfaceBitsPerPixel(const PLATSURFACE* surface);
// Surfaces alive now (tests look for leaks with it).
int PlatSurfaceCount();

// Locks the whole surface: the pixel memory and the pitch in bytes.
PLATVIDEORESULT PlatSurfaceLock(PLATSURFACE* surface, void** pixels, int* pitch);
void PlatSurfaceUnlock(PLATSURFACE* surface);
// Fills the whole surface with one colour (an index, or a 16-bit value on 16-bit surfaces).
PLATVIDEORESULT PlatSurfaceFill(PLATSURFACE* surface, uint32_t colour);
// Sets the source colour key range (low..high inclusive); a low above high removes it.
void PlatSurfaceSetColorKey(PLATSURFACE* surface, uint32_t low, uint32_t high);
// Copies `srcRect` of `src` to (x, y) of `dst`, leaving out source pixels inside the source's
// colour key when `useSourceKey`. The rectangle must lie inside both surfaces (no clipping is
// done: a rectangle that does not fit is refused with PLAT_VIDEO_INVALID). Blitting into a
// window's primary surface shows the result.
PLATVIDEORESULT PlatSurfaceBlit(PLATSURFACE* dst, int x, int y, PLATSURFACE* src,
                                const PLATRECT* srcRect, int useSourceKey);
// PLAT_VIDEO_SURFACE_LOST when the surface was lost, else PLAT_VIDEO_OK.
PLATVIDEORESULT PlatSurfaceIsLost(const PLATSURFACE* surface);
// Gives a lost surface its memory back (contents undefined); PLAT_VIDEO_WRONG_MODE when the
// display mode is not the one the surface was made in.
PLATVIDEORESULT PlatSurfaceRestore(PLATSURFACE* surface);

// Palettes of 256 entries with 8-bit components; null only when a test injected the failure.
PLATPALETTE* PlatPaletteCreate(const PLATRGB* entries);
void PlatPaletteRelease(PLATPALETTE* palette);
void PlatPaletteSetEntries(PLATPALETTE* palette, int first, int count, const PLATRGB* entries);
void PlatPaletteGetEntries(const PLATPALETTE* palette, int first, int count, PLATRGB* out);
// Attaches the palette to the surface (null detaches); a palette on the primary is what the
// screen shows, and a change of it shows at once (the pump shows the last frame again).
void PlatSurfaceAttachPalette(PLATSURFACE* surface, PLATPALETTE* palette);

// The display mode: 640x480 at 8 or 16 bits per pixel. Surfaces made in another mode are lost
// when the mode changes. 8 at start.
PLATVIDEORESULT PlatDisplaySetMode(int bitsPerPixel);
int PlatDisplayBitsPerPixel();
// The primary surface of the display mode: with `flipping`, a flip chain with one back buffer
// (full screen); without, the visible screen that a window's back surface is blitted into.
// Null when a primary exists already.
PLATSURFACE* PlatDisplayCreatePrimary(int flipping);
// The back buffer of a flipping primary, or null.
PLATSURFACE* PlatDisplayGetBackBuffer(PLATSURFACE* primary);
// Shows the back buffer of a flipping primary and swaps the two buffers' memory.
PLATVIDEORESULT PlatDisplayFlip(PLATSURFACE* primary);

// Headless controls for tests: every surface alive is lost now (its pixels scrambled); the next
// `count` blits, fills, locks or flips answer "still drawing"; the next `count` restores answer
// "wrong mode" (the surface stays lost); the next `count` palettes cannot be made; surfaces made
// afterwards get `extra` bytes of pitch beyond the width rounded up to 4.
void PlatHeadlessLoseSurfaces();
void PlatHeadlessInjectStillDrawing(int count);
void PlatHeadlessInjectWrongMode(int count);
void PlatHeadlessInjectPaletteFailure(int count);
void PlatHeadlessSetPitchPadding(int extra);
