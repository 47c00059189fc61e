// The backdrop that the title and the two menus share, their menu sprite and decoration picture,
// and the redraw of all three for a scene that hands control back to a menu.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class ANIMSEQ;

enum : int {
    MENU_BACKDROP_PICTURE = 53, // of "bitmaps.dat"
    MENU_BACKDROP_REDRAW = 1,
    MENU_SPRITE_ANIM = 18, // of "interface.dat"
    MENU_SPRITE_X = 196,
    MENU_SPRITE_Y = 112,
    MENU_PICTURE_ID = 319, // of "sprite2.dat"
    MENU_PICTURE_X = 154,
    MENU_PICTURE_Y = 283,
};

enum : uint8_t { MENU_SPRITE_LAYER_FLAGS = 0xC0 }; // a sprite stepped before it is drawn

extern ANIMSEQ* g_MenuSprite;  // the banner over the menu panels
extern PICTURE* g_MenuPicture; // the decoration below it (the title picture on first entry)
// Two layer slots kept free below the menu sprite: (earlier slot << 8) | later slot. The menus
// put their panel picture into the earlier one and its animation into the later one.
extern uint32_t g_BackdropSlots;

// What a layer slot holds for a sprite.
void* SpriteLayerObject(ANIMSEQ* sprite);
// An animation of the interface pack with sprite1 images at (x, y), played once and held,
// stepped once so that its first frame is current, with `delay`, in layer `slot` (-1: the first
// free one).
ANIMSEQ* NewMenuAnimation(int animIndex, uint32_t flags, int x, int y, int32_t delay, int slot);

// Clears both full-screen pictures, shows the upper one and hides the lower one.
void ClearMenuBackdrops();
// The backdrop picture into the upper full-screen picture, its palette made the source palette.
void LoadMenuBackdrop();
// Takes the menu sprite and the decoration picture off the screen and frees them.
void DropMenuObjects();
// Free the menu picture and delete the menu sprite without touching the layers, at shut-down
// (the screen's layers are no longer drawn); shut-down does the two at different steps.
void FreeMenuPicture();
void DeleteMenuSprite();

// With mode 1: the backdrop, the menu sprite and the decoration picture afresh, and two free
// layer slots below them recorded in g_BackdropSlots; any other mode does nothing. No fade is
// started: the screen shows the backdrop at the current fade level. Returns 1.
int ShowSceneBackdrop(int mode);
// What a scene does before it hands control back to the title or a menu: fades out and waits for
// the fade, then redraws the backdrop (as mode 1 above) with a menu sprite that starts at once.
void FadeBackToMenuBackdrop();
