// Slot-keeping pictures and animations of the front-end scenes.
#include "game/slot_objects.h"

#include <cstdio>

#include "engine/anim_seq.h"
#include "engine/glyph_text.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "game/menu_panel.h"

namespace {
// The slot the object goes into: its holder's, or the first free one on first placing.
void Place(int* slot, void* object, uint8_t flags, uint8_t visible) {
    // With no screen the slot stays as it was, so an unplaced holder still counts as unplaced.
    if (!g_Screen) return;
    if (*slot < 0) {
        // SetLayer is asked for the first free slot, and FindLayer then tells which one it was.
        // Storing it makes later replacements take the other branch and keep their depth.
        g_Screen->SetLayer(-1, object, flags);
        *slot = g_Screen->FindLayer(object);
    } else {
        g_Screen->SetLayer(*slot, object, flags);
    }
    // A replacement for a hidden object has to be hidden as well, or changing the picture would
    // make it appear.
    if (!visible) g_Screen->ShowObject(object, 0);
}

void Replace(SLOTPICTURE* s, PICTURE* fresh, int32_t id) {
    if (!fresh) {
        fprintf(stderr, "picture %d cannot be loaded; it is left out\n", (int)id);
        fresh = CreatePicture(1, 1, 255);
        if (fresh) fresh->kind = PIC_COLORKEY;
    }
    // Read before the old picture is freed, because the position lives in the picture and not in
    // the holder.
    int16_t x = s->picture ? s->picture->x : 0, y = s->picture ? s->picture->y : 0;
    if (s->picture) {
        if (g_Screen) g_Screen->RemoveObject(s->picture);
        FreePicture(s->picture);
    }
    s->picture = fresh;
    // Stored for a failed load too, so asking for the same id again does not retry while the dot
    // is in place.
    s->id = id;
    if (!fresh) return;
    fresh->x = x;
    fresh->y = y;
    Place(&s->slot, fresh, 0, s->visible);
}
} // namespace

void PutSlotPicture(SLOTPICTURE* s, RESPACK* bank, int32_t id) {
    if (s->picture && s->id == id) return;
    Replace(s, LoadPackPicture(bank, (uint32_t)id), id);
}

void PutSlotPcx(SLOTPICTURE* s, RESPACK* pack, int32_t id) {
    if (s->picture && s->id == id) return;
    PICTURE* p = LoadPcxPicture(pack, id);
    // LoadPcxPicture may have returned null, which Replace handles; the kind is set before the
    // picture goes on the screen.
    if (p) p->kind = PIC_COLORKEY;
    Replace(s, p, id);
}

void PutSlotGlyph(SLOTPICTURE* s, GLYPHPEN* pen, uint8_t code) {
    // Saved first because TakeGlyph moves the pen on, and the glyph belongs where the pen stood.
    // There is no same-id shortcut here: the pen must advance even when the glyph repeats.
    const int x = pen->x, y = pen->y;
    Replace(s, TakeGlyph(pen, code), pen->base + code);
    MoveSlotPicture(s, x, y);
}

void MoveSlotPicture(SLOTPICTURE* s, int x, int y) {
    // A move made on an empty holder is lost, and its first picture then starts at (0, 0).
    if (!s->picture) return;
    s->picture->x = (int16_t)x;
    s->picture->y = (int16_t)y;
}

void ShowSlotPicture(SLOTPICTURE* s, int visible) {
    // Kept in the holder, unlike the position, so a holder can be hidden before its first picture
    // arrives.
    s->visible = visible ? 1 : 0;
    if (s->picture && g_Screen) g_Screen->ShowObject(s->picture, s->visible);
}

// The slot number is forgotten too: the next picture put here takes the first free layer, perhaps
// at another depth, and is visible.
void DropSlotPicture(SLOTPICTURE* s) {
    if (s->picture) {
        if (g_Screen) g_Screen->RemoveObject(s->picture);
        FreePicture(s->picture);
    }
    *s = EmptySlotPicture();
}

void PutSlotAnimation(SLOTANIMATION* s, RESPACK* pack, int32_t id, uint32_t flags, uint32_t mode) {
    // The flags are not compared, so a call that changes only them leaves the running animation as
    // it is, without restarting it.
    if (s->animation && s->id == id && s->mode == mode) return;
    int32_t x = 0, y = 0;
    if (s->animation) {
        s->animation->GetPosition(&x, &y);
        // The layer holds the object inside the animation, so it is removed before the delete.
        if (g_Screen) g_Screen->RemoveObject(SpriteLayerObject(s->animation));
        delete s->animation;
    }
    s->animation = new ANIMSEQ(pack, g_Sprite1Pack, id, nullptr, flags);
    s->animation->SetMode(mode);
    // The old animation's position carries over, or (0, 0) for a first one; it is set before Place
    // so that the sprite enters its layer at the right spot.
    s->animation->SetPosition(x, y);
    s->id = id;
    s->mode = mode;
    Place(&s->slot, SpriteLayerObject(s->animation), SLOT_SPRITE_FLAGS, s->visible);
}

void MoveSlotAnimation(SLOTANIMATION* s, int x, int y) {
    if (s->animation) s->animation->SetPosition(x, y);
}

void ShowSlotAnimation(SLOTANIMATION* s, int visible) {
    s->visible = visible ? 1 : 0;
    if (s->animation && g_Screen) g_Screen->ShowObject(SpriteLayerObject(s->animation), s->visible);
}

void DropSlotAnimation(SLOTANIMATION* s) {
    if (s->animation) {
        if (g_Screen) g_Screen->RemoveObject(SpriteLayerObject(s->animation));
        delete s->animation;
    }
    *s = EmptySlotAnimation();
}
