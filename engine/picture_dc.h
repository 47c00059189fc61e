// A picture's device context, for drawing text into it with the platform's GDI-shaped calls:
// the picture locked, its pixels and the palette in effect; the game's own font draws where a
// font has no TrueType face.
#pragma once
#include "engine/blit/picture_record.h"

struct PLATDC;

// Null when the picture cannot be locked. Every context taken is given back with
// PictureReleaseDC before the picture is drawn again.
PLATDC* PictureGetDC(PICTURE* picture);
void PictureReleaseDC(PICTURE* picture, PLATDC* dc);
