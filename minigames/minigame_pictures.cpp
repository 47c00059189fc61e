// The frame's packs and pictures: a picture that does not decode is reported once and left out,
// so that whoever draws it draws nothing.
#include "minigames/minigame_pictures.h"

#include <cstdio>

#include "engine/memory.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"

// Opens packs and turns their entries into pictures, passing failure up as null. Loading makes a
// picture record and decodes the entry into it, and the palette that comes back is either handed
// to the caller or freed. The field and screen helpers work on the shared g_Backdrop1 and skip
// their drawing when it is null.
double MiniGameRadians(int32_t degrees) {
    return degrees * MG_PI / 180;
}

RESPACK* OpenMiniGameSprites() {
    RESPACK* pack = new RESPACK();
    if (pack->Open(MG_SPRITE_PACK_NAME, MG_SPRITE_POOL, 0)) return pack;
    printf("%s cannot be opened\n", MG_SPRITE_PACK_NAME);
    delete pack;
    return nullptr;
}

RESPACK* OpenMiniGamePack(const char* name, uint32_t pool) {
    RESPACK* pack = new RESPACK();
    if (pack->Open(name, pool, 0)) return pack;
    fprintf(stderr, "%s does not open\n", name);
    delete pack;
    return nullptr;
}

PICTURE* LoadMiniGamePicture(RESPACK* pack, int entry, uint16_t kind) {
    return LoadGamePicture(pack, MG_SPRITE_PACK_NAME, entry, kind);
}

// The palette returned belongs to the caller, who frees it with MemFree; null is the sign of
// failure.
uint8_t* DecodeGamePicture(RESPACK* pack, const char* packName, int entry, PICTURE* picture) {
    uint8_t* palette = LoadPcxPack(pack, entry, picture, 0, 0, 0);
    if (!palette) fprintf(stderr, "%s: picture %d cannot be decoded\n", packName, entry);
    return palette;
}

// The old copy is freed before the new one is made, so the caller must overwrite its pointer with
// the result, even a null one.
PICTURE* KeepScreenCopy(PICTURE* kept) {
    FreePicture(kept);
    PICTURE* copy = g_Backdrop1 ? CreatePictureLike(g_Backdrop1, 0) : nullptr;
    if (copy) CopyPicture(copy, g_Backdrop1);
    return copy;
}

PICTURE* LoadGameField(RESPACK* pack, const char* packName, int entry, PICTURE* field,
                       uint8_t** palette) {
    FreePicture(field);
    PICTURE* kept = LoadGamePicture(pack, packName, entry, PIC_OPAQUE, palette);
    // The entry is decoded a second time, straight onto the screen picture, and that palette is
    // dropped at once.
    if (kept && g_Backdrop1) MemFree(LoadPcxPack(pack, entry, g_Backdrop1, 0, 0, 0));
    return kept;
}

void RedrawFieldCorner(PICTURE* background, int16_t fromY, int16_t width) {
    if (!background || !g_Backdrop1) return;
    const int16_t height = (int16_t)(MG_PANEL_Y - fromY);
    // Source and target share the same position, so the corner returns to its own place; fromY
    // must lie above MG_PANEL_Y to give a positive height.
    BLITRECT corner = {0, fromY, 0, fromY, width, height};
    BlitPicture(background, g_Backdrop1, &corner);
}

PICTURE* LoadGamePicture(RESPACK* pack, const char* packName, int entry, uint16_t kind,
                         uint8_t** palette) {
    // Cleared first, so the caller reads null after any failure below.
    if (palette) *palette = nullptr;
    PICTURE* picture = pack ? NewPictureRecord() : nullptr;
    if (!picture) return nullptr;
    picture->kind = kind;
    uint8_t* colours = DecodeGamePicture(pack, packName, entry, picture);
    if (!colours) {
        FreePicture(picture);
        return nullptr;
    }
    if (palette)
        *palette = colours;
    else
        MemFree(colours);
    return picture;
}

void LoadMiniGamePictures(RESPACK* pack, int first, int count, PICTURE** pictures, uint16_t kind) {
    // A failed entry leaves null in its own slot, so the later pictures keep their index.
    for (int i = 0; i < count; ++i)
        pictures[i] = LoadMiniGamePicture(pack, first + i, kind);
}

void FreeMiniGamePictures(PICTURE** pictures, int count) {
    for (int i = 0; i < count; ++i) {
        FreePicture(pictures[i]);
        pictures[i] = nullptr;
    }
}

// Place 0 is the ones digit: 507 at place 1 is divided once to 50 and gives 0, at place 2 it gives
// 5. Places past the number, and negative input, give 0.
int MiniGameDigit(int64_t value, int place) {
    if (value < 0 || place < 0) return 0;
    for (int i = 0; i < place && value; ++i)
        value /= 10;
    return (int)(value % 10);
}
