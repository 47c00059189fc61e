// Pictures and animations of a front-end scene that keep one screen layer slot for their whole
// life: a replacement goes into the slot of the object it replaces, so the drawing order never
// changes, and a picture that fails to load leaves a transparent dot holding its slot.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class ANIMSEQ;
class RESPACK;
struct GLYPHPEN;

struct SLOTPICTURE {
    PICTURE* picture;
    int slot;   // -1 until first placed
    int32_t id; // what it shows; -1 for none
    uint8_t visible;
};

struct SLOTANIMATION {
    ANIMSEQ* animation;
    int slot;
    int32_t id;
    uint32_t mode;
    uint8_t visible;
};

enum : uint8_t { SLOT_SPRITE_FLAGS = 0xC0 }; // a sprite stepped before it is drawn

inline SLOTPICTURE EmptySlotPicture() {
    return {nullptr, -1, -1, 1};
}
inline SLOTANIMATION EmptySlotAnimation() {
    return {nullptr, -1, -1, 0, 1};
}

// A picture of the image bank (kind as the entry gives it), or a PCX entry of the bitmaps pack
// made colour-keyed, into the holder's slot; nothing is reloaded when the id stays the same.
void PutSlotPicture(SLOTPICTURE* s, RESPACK* bank, int32_t id);
void PutSlotPcx(SLOTPICTURE* s, RESPACK* pack, int32_t id);
// The glyph of `code` at the pen, which moves on by its width; one that does not load takes no
// room (its dot stands at the pen).
void PutSlotGlyph(SLOTPICTURE* s, GLYPHPEN* pen, uint8_t code);
void MoveSlotPicture(SLOTPICTURE* s, int x, int y);
void ShowSlotPicture(SLOTPICTURE* s, int visible);
void DropSlotPicture(SLOTPICTURE* s);

// An animation of the interface or anime pack with sprite1 images in the holder's slot, in
// `mode`; a new one only when the id or the mode changes.
void PutSlotAnimation(SLOTANIMATION* s, RESPACK* pack, int32_t id, uint32_t flags, uint32_t mode);
void MoveSlotAnimation(SLOTANIMATION* s, int x, int y);
void ShowSlotAnimation(SLOTANIMATION* s, int visible);
void DropSlotAnimation(SLOTANIMATION* s);
