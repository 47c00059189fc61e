// Drawing one picture into another: surface blits with the colour key 255 and the recovery of
// lost surfaces, the software blitter for sprites held in memory and for pictures without a
// surface, and the one-pixel outline.
#include "engine/blit/clip_rect.h"
#include "engine/blit/soft_blit.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/picture_internal.h"
#include "engine/screen.h"
#include "platform/no_draw.h"
#include "platform/surface.h"

namespace {
bool Keyed(const PICTURE* p) {
    return p->kind == PIC_COLORKEY || p->kind == PIC_RLE;
}

// A lost surface gets its memory back and its picture refilled; when the mode is wrong for it,
// the screen's primary surface is restored instead (the next try restores the surface again).
void Recover(PICTURE* picture) {
    if (PlatSurfaceIsLost(picture->surface) != PLAT_VIDEO_SURFACE_LOST) return;
    if (PlatSurfaceRestore(picture->surface) == PLAT_VIDEO_WRONG_MODE) {
        if (g_Screen) PlatSurfaceRestore(g_Screen->GetPrimarySurface());
    } else {
        RestorePictureFromBackup(picture);
    }
}

int SurfaceBlit(PICTURE* source, PICTURE* dest, const BLITRECT& r) {
    PLATRECT from = {r.sx, r.sy, r.sx + r.w, r.sy + r.h};
    for (int attempt = 0; attempt < PICTURE_RETRY_LIMIT; ++attempt) {
        // The key of a keyed picture is set before every blit; a caller may have switched the
        // kind since the picture was made.
        if (Keyed(source)) PlatSurfaceSetColorKey(source->surface, 255, 255);
        PLATVIDEORESULT res =
            PlatSurfaceBlit(dest->surface, r.dx, r.dy, source->surface, &from, Keyed(source));
        if (res == PLAT_VIDEO_SURFACE_LOST) {
            Recover(dest);
            Recover(source);
            continue;
        }
        if (res == PLAT_VIDEO_STILL_DRAWING) continue;
        break; // other failures are not reported
    }
    return 1;
}

// The software path: the source's pixels (locked from its surface, or its own data) drawn into
// the locked destination.
int MemoryBlit(PICTURE* source, PICTURE* dest, const BLITRECT* rect) {
    PICTURE view;
    if (source->surface) {
        PICTURE* copy = LockPicture(source);
        if (!copy) return 0;
        view = *copy;
        MemFree(copy);
        // A run-length picture's surface holds its decoded image, drawn keyed.
        view.kind = Keyed(source) || source->backupRle ? PIC_COLORKEY : PIC_OPAQUE;
    } else {
        view = PictureDataView(source);
    }
    int drawn = 0;
    PICTURE* target = LockPicture(dest);
    if (target) {
        drawn = SoftBlit(&view, target, rect);
        UnlockPicture(dest);
        MemFree(target);
    }
    if (source->surface) UnlockPicture(source);
    return drawn;
}
} // namespace

int BlitPicture(PICTURE* source, PICTURE* dest, const BLITRECT* rect) {
    if (!source || !dest || !rect) return 0;
    PICCLIP sc = PictureSafeClip(source), dc = PictureSafeClip(dest);
    BLITRECT r;
    // Without pictures a blit ends once it is clipped, telling what it would have drawn (the
    // run-length path's -1 included) without locking either picture.
    const bool runs = !source->surface && source->backupRle;
    if (g_NoDraw) return !ClipBlitRect(&sc, &dc, rect, &r) ? 0 : runs ? -1 : 1;
    // Run-length data is drawn by its runs from the unclipped place; its own routine clips.
    if (runs) return MemoryBlit(source, dest, rect);
    if (!ClipBlitRect(&sc, &dc, rect, &r)) return 0;
    if (source->surface && dest->surface) return SurfaceBlit(source, dest, r);
    return MemoryBlit(source, dest, &r) ? 1 : 0;
}

int BlitPictureAt(PICTURE* source, PICTURE* dest, int32_t x, int32_t y) {
    if (!source) return 0;
    BLITRECT r = {0, 0, (int16_t)x, (int16_t)y, source->width, source->height};
    return BlitPicture(source, dest, &r);
}

int CopyPicture(PICTURE* dest, PICTURE* source) {
    if (!source) return 0;
    BLITRECT r;
    PictureRect(source, &r);
    return BlitPicture(source, dest, &r);
}

void BlitOutline(PICTURE* source, PICTURE* dest, BLITRECT* rect, int count) {
    if (count <= 0 || !rect) return;
    BLITRECT saved = *rect;
    static const int8_t kMoves[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& m : kMoves) {
        *rect = saved;
        rect->dx = (int16_t)(saved.dx + m[0]);
        rect->dy = (int16_t)(saved.dy + m[1]);
        BlitPicture(source, dest, rect);
    }
    *rect = saved;
}
