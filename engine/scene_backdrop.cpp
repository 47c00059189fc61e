// The menus' shared backdrop, menu sprite and decoration picture, and their redraw.
#include "engine/scene_backdrop.h"

#include "engine/anim_seq.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"

ANIMSEQ* g_MenuSprite = nullptr;
PICTURE* g_MenuPicture = nullptr;
uint32_t g_BackdropSlots = 0;

namespace {
enum : int32_t { BACKDROP_SPRITE_DELAY = 45 };

// A 1 x 1 picture off screen in the first free slot; its slot, or -1.
PICTURE* PlaceHolder(int* slot) {
    PICTURE* p = CreatePicture(1, 1, 0);
    *slot = -1;
    if (!p || !g_Screen) return p;
    p->x = SCREEN_WIDTH;
    p->y = SCREEN_HEIGHT;
    g_Screen->SetLayer(-1, p, 0);
    *slot = g_Screen->GetLayerOf(p);
    return p;
}

void DropPlaceHolder(PICTURE* p) {
    if (!p) return;
    if (g_Screen) g_Screen->RemoveObject(p);
    FreePicture(p);
}
} // namespace

void* SpriteLayerObject(ANIMSEQ* sprite) {
    return static_cast<NODEOBJ*>(sprite);
}

ANIMSEQ* NewMenuAnimation(int animIndex, uint32_t flags, int x, int y, int32_t delay, int slot) {
    ANIMSEQ* a = new ANIMSEQ(g_InterfacePack, g_Sprite1Pack, animIndex, nullptr, flags);
    a->SetPosition(x, y);
    a->SetMode(ANIM_MODE_HOLD);
    a->Advance();
    a->SetDelay(delay);
    if (g_Screen) g_Screen->SetLayer(slot, SpriteLayerObject(a), MENU_SPRITE_LAYER_FLAGS);
    return a;
}

void ClearMenuBackdrops() {
    if (g_Backdrop1) ClearPicture(g_Backdrop1);
    if (g_Backdrop0) ClearPicture(g_Backdrop0);
    if (!g_Screen) return;
    g_Screen->ShowObject(g_Backdrop1, 1);
    g_Screen->ShowObject(g_Backdrop0, 0);
}

void LoadMenuBackdrop() {
    if (!g_Backdrop1) return;
    uint8_t* palette = LoadPcxPack(g_BitmapsPack, MENU_BACKDROP_PICTURE, g_Backdrop1, 0, 0, 0);
    if (!palette) return;
    PalSetPalette((const PALETTE*)palette);
    MemFree(palette);
}

void DropMenuObjects() {
    if (g_Screen) {
        if (g_MenuSprite) g_Screen->RemoveObject(SpriteLayerObject(g_MenuSprite));
        if (g_MenuPicture) g_Screen->RemoveObject(g_MenuPicture);
    }
    FreeMenuPicture();
    DeleteMenuSprite();
}

void FreeMenuPicture() {
    FreePicture(g_MenuPicture);
    g_MenuPicture = nullptr;
}

void DeleteMenuSprite() {
    delete g_MenuSprite; // through its virtual destructor
    g_MenuSprite = nullptr;
}

int ShowSceneBackdrop(int mode) {
    if (mode != MENU_BACKDROP_REDRAW) return 1;
    // A sprite or picture still on screen would stay there for good: it goes first.
    DropMenuObjects();
    ClearMenuBackdrops();
    LoadMenuBackdrop();
    // The two placeholders hold the lowest free slots while the sprite and the picture take
    // theirs, so that the next panel, which goes into the placeholders' slots, draws below them.
    int first = -1, second = -1;
    PICTURE* a = PlaceHolder(&first);
    PICTURE* b = PlaceHolder(&second);
    g_BackdropSlots = ((uint32_t)(first & 0xFF) << 8) | (uint32_t)(second & 0xFF);
    g_MenuSprite = NewMenuAnimation(MENU_SPRITE_ANIM, ANIM_FLAG_KEEP, MENU_SPRITE_X, MENU_SPRITE_Y,
                                    BACKDROP_SPRITE_DELAY, -1);
    g_MenuPicture = LoadPackPicture(g_Sprite2Pack, MENU_PICTURE_ID);
    if (g_MenuPicture && g_Screen) {
        g_Screen->SetLayer(-1, g_MenuPicture, 0);
        g_MenuPicture->x = MENU_PICTURE_X;
        g_MenuPicture->y = MENU_PICTURE_Y;
    }
    DropPlaceHolder(a);
    DropPlaceHolder(b);
    return 1;
}

void FadeBackToMenuBackdrop() {
    PalFadeOut();
    PalWaitFade();
    ShowSceneBackdrop(MENU_BACKDROP_REDRAW);
    if (g_MenuSprite) g_MenuSprite->SetDelay(0);
}
