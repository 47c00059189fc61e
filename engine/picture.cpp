// Making, freeing, locking and filling pictures, and keeping their memory copy in step with
// their surface so that a lost surface can be refilled.
#include "engine/picture.h"

#include <cstdio>
#include <cstring>

#include "engine/blit/soft_blit.h"
#include "engine/memory.h"
#include "engine/picture_internal.h"
#include "engine/screen.h"
#include "platform/message_box.h"
#include "platform/surface.h"

namespace {
// Restoring refills through a lock, and a lock that meets a lost surface restores: this bounds
// the nesting when a surface keeps getting lost.
int s_restoreDepth = 0;

bool SizeOk(int width, int height) {
    return width > 0 && height > 0 && width <= PICTURE_MAX_SIDE && height <= PICTURE_MAX_SIDE;
}

// A run-length backup is not a pixel copy, whatever kind a caller later gave the picture.
bool BackupHoldsPixels(const PICTURE* p) {
    return p->backup && !p->backupRle;
}
} // namespace

PICTURE* NewPictureRecord() {
    PICTURE* p = (PICTURE*)MemAlloc(sizeof(PICTURE));
    if (p) memset(p, 0, sizeof *p);
    return p;
}

PICTURE* CreatePicture(int width, int height, uint8_t colour) {
    if (!SizeOk(width, height)) return nullptr;
    PICTURE* p = NewPictureRecord();
    if (!p) return nullptr;
    p->width = (int16_t)width;
    p->height = (int16_t)height;
    p->clip = {0, 0, (int16_t)width, (int16_t)height};
    p->backupSize = (uint32_t)width * (uint32_t)height;
    p->backup = (uint8_t*)MemAlloc(p->backupSize);
    if (!p->backup) {
        MemFree(p);
        return nullptr;
    }
    memset(p->backup, colour, p->backupSize);
    if (g_Screen) {
        p->surface = g_Screen->CreateOffscreenSurface(width, height);
        if (!p->surface) {
            MemFree(p->backup);
            MemFree(p);
            return nullptr;
        }
        FillSurface(p->surface, colour);
    }
    return p;
}

PICTURE* CreatePictureLike(const PICTURE* picture, uint8_t colour) {
    return picture ? CreatePicture(picture->width, picture->height, colour) : nullptr;
}

void FreePictureData(PICTURE* picture) {
    if (!picture) return;
    PlatSurfaceRelease(picture->surface); // a sprite held in memory has none
    MemFree(picture->backup);
    picture->surface = nullptr;
    picture->backup = nullptr;
    picture->backupSize = 0;
    picture->pixels = nullptr;
}

void FreePicture(PICTURE* picture) {
    if (!picture) return;
    FreePictureData(picture);
    MemFree(picture);
}

void PictureRect(const PICTURE* picture, BLITRECT* out) {
    *out = {0, 0, 0, 0, picture->width, picture->height};
}

void FillSurface(PLATSURFACE* surface, uint32_t colour) {
    if (!surface) return;
    for (int attempt = 0; attempt < PICTURE_RETRY_LIMIT; ++attempt) {
        PLATVIDEORESULT r = PlatSurfaceFill(surface, colour);
        if (r == PLAT_VIDEO_OK) return;
        if (r == PLAT_VIDEO_SURFACE_LOST) {
            PlatSurfaceRestore(surface);
            continue;
        }
        if (r == PLAT_VIDEO_STILL_DRAWING) continue;
        char text[32];
        snprintf(text, sizeof text, "E=%x", (unsigned)r);
        PlatMessageBox(text, text, 0);
        return;
    }
}

void FillPicture(PICTURE* picture, uint8_t colour) {
    if (!picture) return;
    if (picture->surface)
        FillSurface(picture->surface, colour);
    else if (BackupHoldsPixels(picture))
        memset(picture->backup, colour, (size_t)picture->width * picture->height);
}

void ClearPicture(PICTURE* picture) {
    FillPicture(picture, 0);
}

PICTURE* LockPicture(PICTURE* picture) {
    if (!picture) return nullptr;
    if (!picture->surface) {
        // A picture without a surface is drawn in its memory copy.
        if (!BackupHoldsPixels(picture)) return nullptr;
        PICTURE* view = PictureBackupView(picture);
        return view;
    }
    PICTURE* copy = NewPictureRecord();
    if (!copy) return nullptr;
    *copy = *picture;
    for (int attempt = 0; attempt < PICTURE_RETRY_LIMIT; ++attempt) {
        void* pixels = nullptr;
        int pitch = 0;
        PLATVIDEORESULT r = PlatSurfaceLock(picture->surface, &pixels, &pitch);
        if (r == PLAT_VIDEO_SURFACE_LOST) {
            if (PlatSurfaceRestore(picture->surface) == PLAT_VIDEO_OK)
                RestorePictureFromBackup(picture);
            continue;
        }
        if (r == PLAT_VIDEO_STILL_DRAWING) continue; // the lock waits for the card
        if (r != PLAT_VIDEO_OK) break;
        // The copy's rows are the pitch apart. Its clip window keeps its right edge: widening
        // it to the pitch would let drawing spill past a narrowed window or the row's end.
        copy->pixels = (uint8_t*)pixels;
        copy->width = (int16_t)pitch;
        return copy;
    }
    MemFree(copy);
    return nullptr;
}

void UnlockPicture(PICTURE* picture) {
    if (picture && picture->surface) PlatSurfaceUnlock(picture->surface);
}

PICTURE* NewMemoryPicture(const PICTURE* picture) {
    if (!picture || !SizeOk(picture->width, picture->height)) return nullptr;
    PICTURE* p = NewPictureRecord();
    if (!p) return nullptr;
    *p = *picture;
    p->surface = nullptr;
    p->pixels = (uint8_t*)MemAlloc((size_t)picture->width * picture->height);
    if (!p->pixels) {
        MemFree(p);
        return nullptr;
    }
    memset(p->pixels, 0, (size_t)picture->width * picture->height);
    return p;
}

PICTURE* PictureBackupView(const PICTURE* picture) {
    if (!picture) return nullptr;
    PICTURE* p = NewPictureRecord();
    if (!p) return nullptr;
    *p = *picture;
    p->surface = nullptr;
    p->pixels = picture->backup;
    return p;
}

void UpdatePictureBackup(PICTURE* picture) {
    // A run-length backup is shorter than the pixels; it is left alone.
    if (!picture || !picture->surface || !BackupHoldsPixels(picture)) return;
    PICTURE* locked = LockPicture(picture);
    if (!locked) return;
    PICTURE view = *picture;
    view.surface = nullptr;
    view.pixels = picture->backup;
    locked->kind = PIC_OPAQUE;
    BLITRECT all;
    PictureRect(picture, &all);
    SoftBlit(locked, &view, &all);
    UnlockPicture(picture);
    MemFree(locked);
}

PICTURE PictureDataView(const PICTURE* picture) {
    PICTURE view = *picture;
    view.surface = nullptr;
    if (picture->backupRle) {
        // Runs are decoded whatever the kind says; a sprite held in memory keeps them at its
        // pixel pointer, a surface picture at the start of its backup.
        view.kind = PIC_RLE;
        view.pixels = !picture->surface && picture->pixels ? picture->pixels : picture->backup;
    } else {
        view.kind =
            (picture->kind == PIC_COLORKEY || picture->kind == PIC_RLE) ? PIC_COLORKEY : PIC_OPAQUE;
        view.pixels = picture->backup;
    }
    return view;
}

void RestorePictureFromBackup(PICTURE* picture) {
    if (!picture || !picture->backup || !picture->surface) return;
    if (s_restoreDepth >= 2) return;
    ++s_restoreDepth;
    FillSurface(picture->surface, PIC_TRANSPARENT);
    PICTURE* locked = LockPicture(picture);
    if (locked) {
        PICTURE view = PictureDataView(picture);
        BLITRECT all;
        PictureRect(picture, &all);
        SoftBlit(&view, locked, &all);
        UnlockPicture(picture);
        MemFree(locked);
    }
    --s_restoreDepth;
}
