// The screen object: set-up of the display's surfaces, the layer slots drawn in slot order each
// frame, showing the frame by a flip or a blit, the dirty-cell map and the hardware palette.
#include "engine/screen.h"

#include <cstring>

#include "engine/app_state.h"
#include "engine/blit/clip_rect.h"
#include "engine/key_sequence.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/picture_internal.h"
#include "platform/message_box.h"

SCREENOBJ* g_Screen = nullptr;
int32_t g_ScreenWidth = 0, g_ScreenHeight = 0;

namespace {
// Null until SetLayerSpriteOps is called; DrawLayers skips sprite layers while it is.
const LAYERSPRITEOPS* s_spriteOps = nullptr;

// The hidden key sequences are fed at the start of every presented frame.
void PollKeySequences() {
    KeySeqPoll();
}
void (*s_pollHook)() = PollKeySequences;

// Scales components of 0..63 up to bytes, so 63 becomes 252. A component above 63 would wrap in
// the cast: 64 gives 0.
void ToEntries(const PALETTE* palette, PLATRGB* out) {
    for (int i = 0; i < 256; ++i)
        out[i] = {(uint8_t)(palette->v[i * 3] * 4), (uint8_t)(palette->v[i * 3 + 1] * 4),
                  (uint8_t)(palette->v[i * 3 + 2] * 4)};
}

// Undoes ToEntries by dropping the low two bits: 252 and 255 both give 63.
void FromEntries(const PLATRGB* in, PALETTE* out) {
    for (int i = 0; i < 256; ++i) {
        out->v[i * 3] = (uint8_t)(in[i].r >> 2);
        out->v[i * 3 + 1] = (uint8_t)(in[i].g >> 2);
        out->v[i * 3 + 2] = (uint8_t)(in[i].b >> 2);
    }
}
} // namespace

// Only the pointer is kept, so the table must outlive every frame drawn with it.
void SetLayerSpriteOps(const LAYERSPRITEOPS* ops) {
    s_spriteOps = ops;
}

void SetPresentPollHook(void (*poll)()) {
    s_pollHook = poll ? poll : PollKeySequences;
}

SCREENOBJ::SCREENOBJ() = default;

// Frees the slot table but not the objects in the slots, which stay with whoever placed them. The
// black frame has to be shown before Release, which gives up the surfaces.
SCREENOBJ::~SCREENOBJ() {
    MemFree(m_Layers);
    MemFree(m_DirtyCells);
    m_Layers = nullptr;
    m_DirtyCells = nullptr;
    if (m_Back) {
        FillSurface(m_Back, 0);
        if (m_Windowed)
            ShowBackSurface();
        else
            PlatDisplayFlip(m_Primary);
    }
    Release();
}

int SCREENOBJ::Init(uint32_t, int layerCount, uint32_t) {
    if (layerCount < 1) return 0;
    m_Layers = (LAYERENTRY*)MemAlloc(sizeof(LAYERENTRY) * (size_t)layerCount);
    if (!m_Layers) return 0;
    // Zeroed entries have a null object, which is what marks a slot as free.
    memset(m_Layers, 0, sizeof(LAYERENTRY) * (size_t)layerCount);
    m_LayerCount = layerCount;
    m_ScreenPicture = {};
    m_ScreenPicture.width = SCREEN_WIDTH;
    m_ScreenPicture.height = SCREEN_HEIGHT;
    m_ScreenPicture.clip = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    m_Display = 1;
    if (!SetupDisplay()) {
        // Release tests each pointer, so it copes with a set-up that stopped halfway. The slot
        // table stays for the destructor to free.
        Release();
        PlatMessageBox("DirectDraw initialization error", "Error", 0);
        return 0;
    }
    // Layers are drawn into this picture, so it must follow m_Back whenever the surfaces are made
    // or released.
    m_ScreenPicture.surface = m_Back;
    // The palette object is made here, on the main thread, so that the palette timer's thread
    // only ever sets its entries.
    m_Palette = PlatPaletteCreate(m_Stored);
    AttachPalette();
    // Rounds up so that a partial cell at the edge would still count. Here (640 + 159) / 160 and
    // (480 + 119) / 120 both give 4, a map of 16 cells.
    m_CellsPerRow = (SCREEN_WIDTH + SCREEN_CELL_WIDTH - 1) / SCREEN_CELL_WIDTH;
    m_CellRows = (SCREEN_HEIGHT + SCREEN_CELL_HEIGHT - 1) / SCREEN_CELL_HEIGHT;
    m_DirtyCells = (uint8_t*)MemAlloc((size_t)(m_CellsPerRow * m_CellRows));
    if (!m_DirtyCells) {
        MemFree(m_Layers);
        m_Layers = nullptr;
        m_LayerCount = 0;
        return 0;
    }
    memset(m_DirtyCells, 0, (size_t)(m_CellsPerRow * m_CellRows));
    // The lower bounds start above the upper ones, which stands for an empty area until
    // AddDirtyRect sets them.
    m_DirtyBounds[0] = m_DirtyBounds[1] = 1000;
    m_DirtyBounds[2] = m_DirtyBounds[3] = 0;
    return 1;
}

int SCREENOBJ::SetupDisplay() {
    m_Windowed = g_FullScreen ? 0 : 1;
    // Full screen switches to 8 bits per pixel before any surface is made; a window keeps the mode
    // the display is in.
    if (!m_Windowed && PlatDisplaySetMode(8) != PLAT_VIDEO_OK) return 0;
    return CreateSurfaces();
}

int SCREENOBJ::CreateSurfaces() {
    if (m_Windowed) {
        m_Primary = PlatDisplayCreatePrimary(0);
        if (!m_Primary) return 0;
        // In a window the back surface is a separate one of the display's depth, so Release must
        // free it itself. In full screen it belongs to the primary's flip chain.
        m_Back = PlatSurfaceCreate(SCREEN_WIDTH, SCREEN_HEIGHT, PlatDisplayBitsPerPixel());
        return m_Back ? 1 : 0;
    }
    m_Primary = PlatDisplayCreatePrimary(1);
    if (!m_Primary) {
        PlatMessageBox("Error in creating primary surface", "ERROR", 0);
        return 0;
    }
    m_Back = PlatDisplayGetBackBuffer(m_Primary);
    return m_Back ? 1 : 0;
}

PLATSURFACE* SCREENOBJ::CreateOffscreenSurface(int width, int height) {
    return PlatSurfaceCreate(width, height, 8);
}

// Every pointer is cleared after its release, so a second call does nothing.
void SCREENOBJ::Release() {
    if (m_Palette) PlatPaletteRelease(m_Palette);
    m_Palette = nullptr;
    if (m_Windowed && m_Back) PlatSurfaceRelease(m_Back);
    if (m_Primary) PlatSurfaceRelease(m_Primary); // a flip chain takes its back buffer along
    m_Primary = nullptr;
    m_Back = nullptr;
    m_ScreenPicture.surface = nullptr;
    m_Display = 0;
}

// Rebuilds the surfaces at 16 bits per pixel when `on` is set, otherwise at 8. The old pointers
// are cleared first, so a failure leaves no dangling surface behind.
int SCREENOBJ::SetVideoMode(int on) {
    if (m_Windowed && m_Back) PlatSurfaceRelease(m_Back);
    if (m_Primary) PlatSurfaceRelease(m_Primary);
    m_Primary = nullptr;
    m_Back = nullptr;
    m_ScreenPicture.surface = nullptr;
    if (PlatDisplaySetMode(on ? 16 : 8) != PLAT_VIDEO_OK || !CreateSurfaces()) return 0;
    // The palette object outlives the switch but the new surfaces lack it, so it is attached
    // again. In 16-bit mode the screen picture is left without a surface.
    if (!on) {
        AttachPalette();
        m_ScreenPicture.surface = m_Back;
    }
    FillSurface(m_Back, 0);
    FillSurface(m_Primary, 0);
    return 1;
}

void SCREENOBJ::FlipToGDI() {
    // The window system's dialogs show over our window without help.
}

// Slot -1 takes the lowest free slot, an order ShowSceneBackdrop relies on for its placeholders.
// An explicit slot is overwritten without freeing what it held. Returns 0 when no slot is free or
// the slot is out of range.
int SCREENOBJ::SetLayer(int slot, void* object, uint8_t flags) {
    if (slot == -1) {
        for (int i = 0; i < m_LayerCount; ++i)
            if (!m_Layers[i].object) {
                slot = i;
                break;
            }
        if (slot == -1) return 0;
    }
    if (!InSlotRange(slot)) return 0;
    m_Layers[slot].flags = (uint8_t)(flags | LAYER_VISIBLE);
    m_Layers[slot].object = object;
    return 1;
}

// Unlike SetLayer, this never replaces an object: it searches upward from `slot`, and if all those
// slots are taken the object is silently not added.
void SCREENOBJ::AddLayerFrom(int slot, void* object, uint8_t flags) {
    for (int i = slot < 0 ? 0 : slot; i < m_LayerCount; ++i)
        if (!m_Layers[i].object) {
            m_Layers[i].flags = (uint8_t)(flags | LAYER_VISIBLE);
            m_Layers[i].object = object;
            return;
        }
}

// Clears every slot holding the object, as nothing stops it from being in several. The object is
// not freed; remove it before freeing it, or DrawLayers would use a dead pointer.
int SCREENOBJ::RemoveObject(void* object) {
    if (!object) return 0;
    int removed = 0;
    for (int i = 0; i < m_LayerCount; ++i)
        if (m_Layers[i].object == object) {
            m_Layers[i] = {0, nullptr};
            removed = 1;
        }
    return removed;
}

int SCREENOBJ::ClearLayer(int slot) {
    if (!InSlotRange(slot)) return 0;
    m_Layers[slot] = {0, nullptr};
    return 1;
}

// Returns the lowest matching slot. A null object matches the first free slot, so callers that
// mean a real object must rule null out first.
int SCREENOBJ::FindLayer(const void* object) const {
    for (int i = 0; i < m_LayerCount; ++i)
        if (m_Layers[i].object == object) return i;
    return -1;
}

void* SCREENOBJ::GetLayerObject(int slot) const {
    return InSlotRange(slot) ? m_Layers[slot].object : nullptr;
}

uint8_t SCREENOBJ::GetLayerFlags(int slot) const {
    return InSlotRange(slot) ? m_Layers[slot].flags : 0;
}

void SCREENOBJ::ShowLayer(int slot, int on) {
    if (!InSlotRange(slot)) return;
    // Only bit 0 counts, so a value of 2 hides the layer.
    if (on & 1)
        m_Layers[slot].flags |= LAYER_VISIBLE;
    else
        m_Layers[slot].flags &= (uint8_t)~LAYER_VISIBLE;
}

void SCREENOBJ::ShowObject(const void* object, int on) {
    int slot = object ? FindLayer(object) : -1;
    if (slot >= 0) ShowLayer(slot, on);
}

void SCREENOBJ::MarkSpriteLayer(int slot, int before) {
    if (!InSlotRange(slot)) return;
    m_Layers[slot].flags |= LAYER_SPRITE;
    // A zero `before` leaves the flag as it was; it does not clear it.
    if (before) m_Layers[slot].flags |= LAYER_ADVANCE_BEFORE;
}

void SCREENOBJ::MarkSpriteObject(const void* object, int before) {
    int slot = object ? FindLayer(object) : -1;
    if (slot >= 0) MarkSpriteLayer(slot, before);
}

// Slots are drawn from 0 upward, so a higher slot covers a lower one.
void SCREENOBJ::DrawLayers() {
    for (int i = 0; i < m_LayerCount; ++i) {
        // Working on a copy keeps the object and flags steady through the callbacks, even if one
        // of them changes this slot.
        LAYERENTRY entry = m_Layers[i];
        if (!(entry.flags & LAYER_VISIBLE) || !entry.object) continue;
        if (!(entry.flags & LAYER_SPRITE)) {
            PICTURE* pic = (PICTURE*)entry.object;
            BLITRECT r = {0, 0, pic->x, pic->y, pic->width, pic->height};
            BlitPicture(pic, &m_ScreenPicture, &r);
            continue;
        }
        if (!s_spriteOps) continue;
        s_spriteOps->setTarget(entry.object, &m_ScreenPicture);
        // Stepping before the build shows the new frame at once; LAYER_ADVANCE_AFTER shows the
        // current frame and steps for the next Present.
        if (entry.flags & LAYER_ADVANCE_BEFORE) s_spriteOps->advance(entry.object);
        s_spriteOps->setTarget(entry.object, &m_ScreenPicture);
        s_spriteOps->buildFrame(entry.object, 1);
        if (entry.flags & LAYER_ADVANCE_AFTER) s_spriteOps->advance(entry.object);
    }
}

// A lost surface is restored and a busy one tried again, up to PICTURE_RETRY_LIMIT attempts in
// all. Any other result ends the loop, failures included, so one bad frame cannot hang the game.
void SCREENOBJ::ShowBackSurface() {
    for (int attempt = 0; attempt < PICTURE_RETRY_LIMIT; ++attempt) {
        PLATVIDEORESULT r = m_Windowed ? PlatSurfaceBlit(m_Primary, 0, 0, m_Back, nullptr, 0)
                                       : PlatDisplayFlip(m_Primary);
        if (r == PLAT_VIDEO_SURFACE_LOST) {
            PlatSurfaceRestore(m_Primary);
            if (m_Windowed) PlatSurfaceRestore(m_Back);
            continue;
        }
        if (r == PLAT_VIDEO_STILL_DRAWING) continue;
        return; // shown, or a frame given up
    }
}

int SCREENOBJ::Present() {
    // The hook runs before drawing, so layer changes it makes show in this same frame.
    if (s_pollHook) s_pollHook();
    // With rendering off the layers are not drawn, but the back surface is still shown as it
    // stands.
    if (m_Render) DrawLayers();
    if (m_Primary && m_Back) ShowBackSurface();
    return 1;
}

void SCREENOBJ::AddDirtyRect(const BLITRECT* rect) {
    if (!rect || !m_DirtyCells) return;
    PICCLIP source = {0, 0, rect->w, rect->h};
    BLITRECT r;
    if (!ClipBlitRect(&source, &m_ScreenPicture.clip, rect, &r)) return;
    int x0 = r.dx / SCREEN_CELL_WIDTH, y0 = r.dy / SCREEN_CELL_HEIGHT;
    // The far edge is exclusive, hence the - 1. A rectangle at x 150 with width 20 ends at pixel
    // 169 and marks columns 0 and 1; one at x 0 with width 160 marks column 0 alone.
    int x1 = (r.dx + r.w - 1) / SCREEN_CELL_WIDTH, y1 = (r.dy + r.h - 1) / SCREEN_CELL_HEIGHT;
    for (int y = y0; y <= y1 && y < m_CellRows; ++y)
        for (int x = x0; x <= x1 && x < m_CellsPerRow; ++x)
            m_DirtyCells[y * m_CellsPerRow + x] = 1;
    m_Dirty = 1;
    // The bounds go straight to the whole 4 x 4 grid, 0 to 3 both ways, however small the
    // rectangle; only the cell map is exact.
    m_DirtyBounds[0] = m_DirtyBounds[1] = 0;
    m_DirtyBounds[2] = m_DirtyBounds[3] = 3;
}

void SCREENOBJ::AddDirtyRectAt(const PICTURE* picture, const BLITRECT* rect) {
    if (!picture || !rect) return;
    // The caller's rectangle is relative to the picture, so a copy is moved to screen coordinates.
    // The sums must fit in 16 bits.
    BLITRECT moved = *rect;
    moved.dx = (int16_t)(moved.dx + picture->x);
    moved.dy = (int16_t)(moved.dy + picture->y);
    AddDirtyRect(&moved);
}

void SCREENOBJ::AttachPalette() {
    PlatSurfaceAttachPalette(m_Primary, m_Palette);
    // A flip swaps the two surfaces, so in full screen both need the palette.
    if (!m_Windowed) PlatSurfaceAttachPalette(m_Back, m_Palette);
}

void SCREENOBJ::StorePalette(const PALETTE* palette) {
    if (!palette) return;
    std::lock_guard<std::mutex> lock(m_PaletteGuard);
    // A palette stored while there is no display or primary surface is dropped, not kept for
    // later.
    if (!m_Display || !m_Primary) return;
    ToEntries(palette, m_Stored);
    if (m_Palette) {
        PlatPaletteSetEntries(m_Palette, 0, 256, m_Stored);
        return;
    }
    // A palette that could not be made at start-up is tried again with every store, and is
    // attached as Init attaches it, so that a window shows its colours without waiting to be
    // realised again.
    m_Palette = PlatPaletteCreate(m_Stored);
    if (m_Palette) AttachPalette();
}

// Puts the last stored colours back on a window's primary surface; in full screen it does nothing.
void SCREENOBJ::RestorePalette() {
    std::lock_guard<std::mutex> lock(m_PaletteGuard);
    if (!m_Windowed || !m_Primary) return;
    if (m_Palette)
        PlatPaletteSetEntries(m_Palette, 0, 256, m_Stored);
    else
        m_Palette = PlatPaletteCreate(m_Stored);
    if (m_Palette) PlatSurfaceAttachPalette(m_Primary, m_Palette);
}

void SCREENOBJ::GetPalette(PALETTE* out) {
    if (!out) return;
    // The lock keeps a store from the timer's thread from changing the colours halfway through the
    // read.
    std::lock_guard<std::mutex> lock(m_PaletteGuard);
    PLATRGB entries[256];
    if (m_Palette)
        PlatPaletteGetEntries(m_Palette, 0, 256, entries);
    else
        memcpy(entries, m_Stored, sizeof entries);
    FromEntries(entries, out);
}
