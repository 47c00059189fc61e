// The one screen: the display's surfaces (a flip chain in full screen, a back surface in a
// window), its palette, and the 40 layer slots that Present draws in slot order.
#pragma once
#include <cstdint>
#include <mutex>

#include "engine/blit/picture_record.h"
#include "engine/palette.h"
#include "platform/surface.h"

enum : uint8_t {
    LAYER_VISIBLE = 0x01,
    LAYER_ADVANCE_AFTER = 0x20,
    LAYER_ADVANCE_BEFORE = 0x40,
    LAYER_SPRITE = 0x80,
};

struct LAYERENTRY {
    uint8_t flags;
    void* object; // a PICTURE, or a sprite with LAYER_SPRITE; null when the slot is free
};

// What the screen asks of a sprite object on a layer; the sprite family registers it.
struct LAYERSPRITEOPS {
    void (*setTarget)(void* sprite, PICTURE* target);
    void (*advance)(void* sprite);
    void (*buildFrame)(void* sprite, int argument);
};
void SetLayerSpriteOps(const LAYERSPRITEOPS* ops);
// The routine that Present runs first every frame: the key-sequence detector, unless a test puts
// another in its place (null puts the detector back).
void SetPresentPollHook(void (*poll)());

enum : int {
    SCREEN_WIDTH = 640,
    SCREEN_HEIGHT = 480,
    SCREEN_CELL_WIDTH = 160,
    SCREEN_CELL_HEIGHT = 120,
};

class SCREENOBJ {
public:
    SCREENOBJ();
    ~SCREENOBJ();
    SCREENOBJ(const SCREENOBJ&) = delete;
    SCREENOBJ& operator=(const SCREENOBJ&) = delete;

    int Init(uint32_t unused, int layerCount, uint32_t flags);
    int SetupDisplay();
    int CreateSurfaces();
    PLATSURFACE* CreateOffscreenSurface(int width, int height);
    void Release();
    int SetVideoMode(int on);
    void EnableRender(int flag) { m_Render = flag; }
    void FlipToGDI();
    PLATSURFACE* GetPrimarySurface() const { return m_Primary; }
    PLATSURFACE* GetBackSurface() const { return m_Back; }
    PICTURE* GetScreenPicture() { return &m_ScreenPicture; }

    int SetLayer(int slot, void* object, uint8_t flags);
    void AddLayerFrom(int slot, void* object, uint8_t flags);
    int RemoveObject(void* object);
    int ClearLayer(int slot);
    int FindLayer(const void* object) const;
    int GetLayerOf(const void* object) const { return FindLayer(object); }
    void* GetLayerObject(int slot) const;
    uint8_t GetLayerFlags(int slot) const;
    void ShowObject(const void* object, int on);
    void ShowLayer(int slot, int on);
    void MarkSpriteLayer(int slot, int before);
    void MarkSpriteObject(const void* object, int before);
    int LayerCount() const { return m_LayerCount; }
    int Present();

    void AddDirtyRect(const BLITRECT* rect);
    void AddDirtyRectAt(const PICTURE* picture, const BLITRECT* rect);
    const uint8_t* DirtyCells() const { return m_DirtyCells; }
    int IsDirty() const { return m_Dirty; }

    void StorePalette(const PALETTE* palette);
    void RestorePalette();
    void GetPalette(PALETTE* out);

private:
    void DrawLayers();
    void ShowBackSurface();
    void AttachPalette();
    int InSlotRange(int slot) const { return slot >= 0 && slot < m_LayerCount; }

    int m_Display = 0; // the display has been taken for the screen
    PLATSURFACE* m_Primary = nullptr;
    PLATSURFACE* m_Back = nullptr;
    PLATPALETTE* m_Palette = nullptr;
    int m_Render = 1;
    int m_Windowed = 0;
    PLATRGB m_Stored[256] = {};
    std::mutex m_PaletteGuard; // the palette timer stores from its own thread
    PICTURE m_ScreenPicture = {};
    LAYERENTRY* m_Layers = nullptr;
    int m_LayerCount = 0;
    uint8_t* m_DirtyCells = nullptr;
    int m_CellsPerRow = 0, m_CellRows = 0;
    int m_Dirty = 0;
    int16_t m_DirtyBounds[4] = {1000, 1000, 0, 0};
};

extern SCREENOBJ* g_Screen;
// 640 and 480 once start-up has made the screen.
extern int32_t g_ScreenWidth, g_ScreenHeight;
