// Scene pictures on the screen and off it again.
#include "game/screen_pictures.h"

#include <cstdio>

#include "engine/picture.h"
#include "engine/screen.h"

// The caller owns the returned picture and gives it back through DropScreenPicture, even when
// there was no g_Screen to layer it on.
PICTURE* PutScreenPicture(RESPACK* bank, uint32_t id, int x, int y, int slot, const char* scene) {
    PICTURE* p = LoadPackPicture(bank, id);
    if (!p) {
        fprintf(stderr, "%s: picture %u cannot be loaded; it is left out\n", scene, (unsigned)id);
        return nullptr;
    }
    p->x = (int16_t)x;
    p->y = (int16_t)y;
    if (g_Screen) g_Screen->SetLayer(slot, p, 0);
    return p;
}

void DropScreenPicture(PICTURE** picture) {
    if (!*picture) return;
    // Off the screen first, so that no layer is left pointing at freed memory.
    if (g_Screen) g_Screen->RemoveObject(*picture);
    FreePicture(*picture);
    *picture = nullptr;
}
