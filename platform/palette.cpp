// Palettes of 256 colours attached to surfaces; the palette timer stores into them from its own
// thread, so their entries are guarded.
#include <cstring>
#include <mutex>

#include "platform/surface_internal.h"

// Holds 256 colours behind a mutex and ties them to surfaces by pointer. Stores and reads lock the
// guard, and a store then reports the change to the display. Surfaces do not own the palette; its
// creator releases it.
struct PLATPALETTE {
    mutable std::mutex guard;
    PLATRGB entries[256];
};

namespace {
bool RangeOk(int first, int count) {
    // 250 with 6 entries just fits; 250 with 7 is refused.
    return first >= 0 && count >= 0 && first + count <= 256;
}
} // namespace

PLATPALETTE* PlatPaletteCreate(const PLATRGB* entries) {
    if (SurfaceTakePaletteFailure()) return nullptr;
    PLATPALETTE* p = new PLATPALETTE();
    if (entries)
        memcpy(p->entries, entries, sizeof p->entries);
    else
        memset(p->entries, 0, sizeof p->entries);
    return p;
}

void PlatPaletteRelease(PLATPALETTE* palette) {
    if (!palette) return;
    // Detaching must come before the delete, while the pointer is still valid.
    SurfaceDetachPalette(palette);
    delete palette;
}

void PlatPaletteSetEntries(PLATPALETTE* palette, int first, int count, const PLATRGB* entries) {
    if (!palette || !entries || !RangeOk(first, count)) return;
    {
        std::lock_guard<std::mutex> lock(palette->guard);
        memcpy(palette->entries + first, entries, sizeof(PLATRGB) * (size_t)count);
    }
    // Called after the lock ends: std::mutex is not recursive, so reading the entries from there
    // would deadlock.
    DisplayPaletteChanged(palette);
}

void PlatPaletteGetEntries(const PLATPALETTE* palette, int first, int count, PLATRGB* out) {
    if (!palette || !out || !RangeOk(first, count)) return;
    std::lock_guard<std::mutex> lock(palette->guard);
    memcpy(out, palette->entries + first, sizeof(PLATRGB) * (size_t)count);
}

void PaletteCopyEntries(const PLATPALETTE* palette, PLATRGB* out) {
    PlatPaletteGetEntries(palette, 0, 256, out);
}

void PlatSurfaceAttachPalette(PLATSURFACE* surface, PLATPALETTE* palette) {
    if (!surface) return;
    surface->palette = palette;
    // The back surface shares the same palette.
    if (surface->back) surface->back->palette = palette;
    DisplayPaletteChanged(palette);
}
