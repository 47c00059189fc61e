// The version stamp of the menu backdrop.
#include "game/version_stamp.h"

#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/text/text_picture.h"

namespace {
const char kVersion[] = "Version 1.21T";
enum : int { STAMP_RIGHT = 630, STAMP_Y = 455 };
enum : uint16_t { STAMP_COLOUR = 0xFF00 }; // ink 0 on key-colour paper
} // namespace

void DrawVersionStamp() {
    if (!g_Backdrop1) return;
    PICTURE* text = NewPictureRecord();
    if (!text) return;
    text->kind = PIC_COLORKEY;
    if (MakeTextPicture(text, kVersion, 0, STAMP_COLOUR)) {
        // The text's width is known only once MakeTextPicture has succeeded, so the left edge is
        // worked out here: a text 100 pixels wide starts at x 530 and ends at 630.
        BLITRECT r = {0,       0,           (int16_t)(STAMP_RIGHT - text->width),
                      STAMP_Y, text->width, text->height};
        BlitPicture(text, g_Backdrop1, &r);
    }
    // Reached on failure too, so the record is released either way.
    FreePicture(text);
}
