// Drawing the tool panels' pictures of the second sprite pack.
#include "rules/panel_sprites.h"

#include "engine/picture.h"
#include "engine/resource_globals.h"

void DrawPanelSprite(uint32_t id, PICTURE* target, int32_t x, int32_t y) {
    PICTURE* p = LoadPackPicture(g_Sprite2Pack, id);
    BlitPictureAt(p, target, x, y);
    FreePicture(p);
}
