// The result scenes' layer pictures and sprites.
#include "engine/layer_pictures.h"

#include <cstdio>

#include "engine/anim_seq.h"
#include "engine/glyph_text.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/scene_backdrop.h"
#include "engine/screen.h"

// Puts pictures and animation sprites on screen layers and takes them off again. The bank, PCX and
// glyph loaders all hand their picture to this function, which places it and passes it back, so
// the caller holds the pointer to give to the matching drop function later. Without a g_Screen the
// objects are still made and returned, just not shown.
PICTURE* ShowLayerPicture(PICTURE* picture, int x, int y) {
    if (!picture) return nullptr;
    picture->x = (int16_t)x;
    picture->y = (int16_t)y;
    if (g_Screen) g_Screen->SetLayer(-1, picture, 0);
    return picture;
}

PICTURE* ShowBankPicture(RESPACK* bank, int32_t id, int x, int y) {
    // The sign is tested before the cast, since -1 would become a huge entry number.
    PICTURE* p = bank && id >= 0 ? LoadPackPicture(bank, (uint32_t)id) : nullptr;
    if (!p) fprintf(stderr, "Picture %d does not load; it is left out\n", (int)id);
    return ShowLayerPicture(p, x, y);
}

PICTURE* ShowKeyedPcx(int32_t id, int x, int y) {
    PICTURE* p = LoadPcxPicture(g_BitmapsPack, id);
    if (!p) {
        fprintf(stderr, "bitmaps.dat entry %d does not load; it is left out\n", (int)id);
        return nullptr;
    }
    p->kind = PIC_COLORKEY;
    return ShowLayerPicture(p, x, y);
}

void DropLayerPicture(PICTURE** picture) {
    if (!*picture) return;
    // Taken off the screen before it is freed, so that no layer is left pointing at freed memory.
    if (g_Screen) g_Screen->RemoveObject(*picture);
    FreePicture(*picture);
    *picture = nullptr;
}

int ShowGlyphText(const char* text, int32_t base, int x, int y, PICTURE** glyphs, int capacity) {
    GLYPHPEN pen = {base, x, y};
    int count = 0;
    // Only loaded glyphs use up `capacity`: for three characters whose second does not load,
    // entries 0 and 1 are filled and 2 is returned.
    for (const char* c = text; *c && count < capacity; ++c) {
        PICTURE* g = TakeGlyph(&pen, (uint8_t)*c);
        if (g)
            glyphs[count++] = ShowLayerPicture(g, g->x, g->y);
        else
            fprintf(stderr, "Picture %d does not load; it is left out\n",
                    (int)(base + (uint8_t)*c));
    }
    return count;
}

ANIMSEQ* ShowLayerSprite(int animation, uint32_t flags, int x, int y, uint32_t mode) {
    ANIMSEQ* a = new ANIMSEQ(g_InterfacePack, g_Sprite1Pack, animation, nullptr, flags);
    a->SetPosition(x, y);
    a->SetMode(mode);
    if (g_Screen) g_Screen->SetLayer(-1, SpriteLayerObject(a), MENU_SPRITE_LAYER_FLAGS);
    return a;
}

void DropLayerSprite(ANIMSEQ** sprite) {
    if (!*sprite) return;
    if (g_Screen) g_Screen->RemoveObject(SpriteLayerObject(*sprite));
    delete *sprite;
    *sprite = nullptr;
}
