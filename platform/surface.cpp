// Off-screen surfaces in memory: lock, fill, the keyed fast blit, and the failures that the
// headless backend can inject so that the game's recovery paths run in tests.
#include "platform/surface.h"

#include <atomic>
#include <cstring>
#include <vector>

#include "platform/no_draw.h"
#include "platform/pixel_rect_move.h"
#include "platform/surface_internal.h"

namespace {
int s_liveSurfaces = 0;
// How many coming calls are still to be answered with "still drawing". Lock, fill, blit and
// SurfaceTakeStillDrawing all draw on this one count.
int s_stillDrawing = 0;
// Palettes are made on the palette timer's thread too; only the headless backend, which has no
// threads, ever injects failures, but the counter is atomic all the same.
std::atomic<int> s_paletteFailures{0};
int s_wrongMode = 0;
// Extra bytes added to the pitch of surfaces made from now on; those that exist keep the pitch
// they were made with.
int s_pitchPadding = 0;
// The surfaces made by SurfaceMake and not yet freed, back buffers made there included, so that
// losing surfaces and detaching a palette can reach them all.
std::vector<PLATSURFACE*> s_surfaces;

// An injected "still drawing" answer, counted down.
bool TakeStillDrawing() {
    if (s_stillDrawing <= 0) return false;
    --s_stillDrawing;
    return true;
}

// Right and bottom are exclusive, and an empty or reversed rectangle does not fit: on a surface
// 640 wide, right may be 640 but left at most 639.
bool RectFits(const PLATRECT& r, const PLATSURFACE* s) {
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom &&
           r.right <= s->width && r.bottom <= s->height;
}

// The caller has checked both rectangles and that the depths match, so one pixel size serves both
// sides. The key applies to 8-bit pixels only; 16-bit ones are copied whole.
void BlitRows(PLATSURFACE* dst, int x, int y, const PLATSURFACE* src, const PLATRECT& r,
              bool keyed) {
    const int bytesPerPixel = src->bitsPerPixel / 8;
    const uint8_t* s =
        src->memory.data() + (size_t)r.top * src->pitch + (size_t)(r.left * bytesPerPixel);
    uint8_t* d = dst->memory.data() + (size_t)y * dst->pitch + (size_t)(x * bytesPerPixel);
    // Bytes shared by the two sides are one surface's, at its one pitch: the move never refuses.
    PixelRectMove(d, dst->pitch, s, src->pitch, (r.right - r.left) * bytesPerPixel,
                  r.bottom - r.top, keyed && bytesPerPixel == 1, (uint8_t)src->keyLow,
                  (uint8_t)src->keyHigh);
}
} // namespace

PLATSURFACE* SurfaceMake(int width, int height, int bitsPerPixel) {
    if (width < 1 || height < 1 || width > 4096 || height > 4096) return nullptr;
    if (bitsPerPixel != 8 && bitsPerPixel != 16) return nullptr;
    PLATSURFACE* s = new PLATSURFACE();
    s->width = width;
    s->height = height;
    s->bitsPerPixel = bitsPerPixel;
    // A row is rounded up to a multiple of 4 bytes before the padding is added: 5 pixels take 8
    // bytes at 8 bits and 12 at 16 bits.
    s->pitch = ((width * bitsPerPixel / 8 + 3) & ~3) + s_pitchPadding;
    s->memory.assign((size_t)s->pitch * height, 0);
    ++s_liveSurfaces;
    s_surfaces.push_back(s);
    return s;
}

void SurfaceFree(PLATSURFACE* s) {
    for (size_t i = 0; i < s_surfaces.size(); ++i)
        if (s_surfaces[i] == s) {
            s_surfaces.erase(s_surfaces.begin() + (long)i);
            break;
        }
    --s_liveSurfaces;
    delete s;
}

PLATSURFACE* PlatSurfaceCreate(int width, int height, int bitsPerPixel) {
    return SurfaceMake(width, height, bitsPerPixel);
}

void PlatSurfaceRelease(PLATSURFACE* surface) {
    if (!surface) return;
    // The primary owns its back buffer, which goes with it. The display is told first, while the
    // surface still exists.
    if (surface->isPrimary) {
        DisplayForgetPrimary(surface);
        if (surface->back) SurfaceFree(surface->back);
    }
    SurfaceFree(surface);
}

int PlatSurfaceWidth(const PLATSURFACE* surface) {
    return surface ? surface->width : 0;
}

int PlatSurfaceHeight(const PLATSURFACE* surface) {
    return surface ? surface->height : 0;
}

int PlatSurfaceBitsPerPixel(const PLATSURFACE* surface) {
    return surface ? surface->bitsPerPixel : 0;
}

int PlatSurfaceCount() {
    return s_liveSurfaces;
}

PLATVIDEORESULT PlatSurfaceLock(PLATSURFACE* surface, void** pixels, int* pitch) {
    if (!surface || !pixels || !pitch || surface->locked) return PLAT_VIDEO_INVALID;
    if (surface->lost) return PLAT_VIDEO_SURFACE_LOST;
    // Asked last, so that a call refused for another reason does not use up an injected answer.
    if (TakeStillDrawing()) return PLAT_VIDEO_STILL_DRAWING;
    surface->locked = true;
    *pixels = surface->memory.data();
    *pitch = surface->pitch;
    return PLAT_VIDEO_OK;
}

void PlatSurfaceUnlock(PLATSURFACE* surface) {
    if (surface) surface->locked = false;
}

PLATVIDEORESULT PlatSurfaceFill(PLATSURFACE* surface, uint32_t colour) {
    if (!surface || surface->locked) return PLAT_VIDEO_INVALID;
    if (surface->lost) return PLAT_VIDEO_SURFACE_LOST;
    if (TakeStillDrawing()) return PLAT_VIDEO_STILL_DRAWING;
    if (surface->bitsPerPixel == 8) {
        // One run over the whole memory, the bytes past each row's width included; the 16-bit fill
        // below leaves those alone.
        memset(surface->memory.data(), (int)(colour & 0xFF), surface->memory.size());
    } else {
        for (int y = 0; y < surface->height; ++y) {
            uint8_t* row = surface->memory.data() + (size_t)y * surface->pitch;
            for (int x = 0; x < surface->width; ++x) {
                // Low byte first, whatever the processor's own order: 0xF800 is stored as 00 F8.
                row[x * 2] = (uint8_t)colour;
                row[x * 2 + 1] = (uint8_t)(colour >> 8);
            }
        }
    }
    // Drawing on a primary shows at once only when it has no back buffer.
    if (surface->isPrimary && !surface->back) DisplayShow(surface);
    return PLAT_VIDEO_OK;
}

void PlatSurfaceSetColorKey(PLATSURFACE* surface, uint32_t low, uint32_t high) {
    if (!surface) return;
    // A low bound above the high one switches the key off: 1 and 0 leave the surface without a
    // key, while 0 and 0 key out the single value 0.
    surface->hasKey = low <= high;
    surface->keyLow = low;
    surface->keyHigh = high;
}

PLATVIDEORESULT PlatSurfaceBlit(PLATSURFACE* dst, int x, int y, PLATSURFACE* src,
                                const PLATRECT* srcRect, int useSourceKey) {
    if (!dst || !src || dst->locked || src->locked) return PLAT_VIDEO_INVALID;
    if (dst->bitsPerPixel != src->bitsPerPixel) return PLAT_VIDEO_INVALID;
    PLATRECT r = srcRect ? *srcRect : PLATRECT{0, 0, src->width, src->height};
    if (!RectFits(r, src)) return PLAT_VIDEO_INVALID;
    // Nothing is clipped: 32 pixels placed at x = 620 would end at 652, so a surface 640 wide
    // refuses the whole blit.
    PLATRECT placed = {x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
    if (!RectFits(placed, dst)) return PLAT_VIDEO_INVALID;
    if (dst->lost || src->lost) return PLAT_VIDEO_SURFACE_LOST;
    if (TakeStillDrawing()) return PLAT_VIDEO_STILL_DRAWING;
    // With drawing off only the copy is skipped; the checks, the injected answers and the showing
    // below stay the same.
    if (!g_NoDraw) BlitRows(dst, x, y, src, r, useSourceKey && src->hasKey);
    if (dst->isPrimary && !dst->back) DisplayShow(dst);
    return PLAT_VIDEO_OK;
}

PLATVIDEORESULT PlatSurfaceIsLost(const PLATSURFACE* surface) {
    return surface && surface->lost ? PLAT_VIDEO_SURFACE_LOST : PLAT_VIDEO_OK;
}

PLATVIDEORESULT PlatSurfaceRestore(PLATSURFACE* surface) {
    if (!surface) return PLAT_VIDEO_INVALID;
    if (!surface->lost) return PLAT_VIDEO_OK;
    // Only a lost surface uses up an injected failure, and it stays lost, so the caller has to try
    // again.
    if (s_wrongMode > 0) {
        --s_wrongMode;
        return PLAT_VIDEO_WRONG_MODE;
    }
    // Only the flags are cleared, for the back buffer too. The pixels stay as the loss left them
    // until the caller draws them again.
    surface->lost = false;
    if (surface->back) surface->back->lost = false;
    return PLAT_VIDEO_OK;
}

PLATVIDEORESULT SurfaceTakeStillDrawing() {
    return TakeStillDrawing() ? PLAT_VIDEO_STILL_DRAWING : PLAT_VIDEO_OK;
}

void SurfaceDetachPalette(const PLATPALETTE* palette) {
    // Clears the pointer in each surface that uses this palette, so that none still refers to it
    // afterwards.
    for (PLATSURFACE* s : s_surfaces)
        if (s->palette == palette) s->palette = nullptr;
}

bool SurfaceTakePaletteFailure() {
    int left = s_paletteFailures.load();
    // A failed exchange loads the current count into `left`, so the loop tries again with it or
    // ends at 0; the count never goes below zero.
    while (left > 0)
        if (s_paletteFailures.compare_exchange_weak(left, left - 1)) return true;
    return false;
}

void SurfaceResetFaults() {
    s_stillDrawing = 0;
    s_paletteFailures = 0;
    s_wrongMode = 0;
    s_pitchPadding = 0;
}

void PlatHeadlessLoseSurfaces() {
    // A lost surface's memory holds whatever the card put there since; the scramble makes a
    // missing refill visible.
    for (PLATSURFACE* s : s_surfaces) {
        s->lost = true;
        // The pattern depends on the byte's index, starting A5, A2, AB, so it does not look like a
        // plain fill.
        for (size_t i = 0; i < s->memory.size(); ++i)
            s->memory[i] = (uint8_t)(0xA5 ^ (i * 7));
    }
}

void PlatHeadlessInjectStillDrawing(int count) {
    s_stillDrawing = count > 0 ? count : 0;
}

void PlatHeadlessInjectPaletteFailure(int count) {
    s_paletteFailures = count > 0 ? count : 0;
}

void PlatHeadlessInjectWrongMode(int count) {
    s_wrongMode = count > 0 ? count : 0;
}

void PlatHeadlessSetPitchPadding(int extra) {
    s_pitchPadding = extra > 0 ? extra : 0;
}
