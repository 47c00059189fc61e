// Whether a capture shows a picture of the sample data where a scene puts it: the picture
// rendered by the data builder (through the game's own reader) and its drawn pixels compared.
#pragma once
#include <string>

#include "tests/support/png_reader.h"

struct INPLACE {
    int shown = 0, drawn = 0; // drawn: the picture's pixels that are not transparent
};

// Picture `id` of the build's data pack `pack` ("sprite2") as an indexed PNG, written beside
// `home`'s files.
bool RenderPackPicture(const std::string& home, const std::string& pack, int id, PNGIMAGE* out);
// How many of the picture's drawn pixels that fall inside the capture show unchanged with its
// top left at (x, y).
INPLACE CountInPlace(const PNGIMAGE& capture, const PNGIMAGE& picture, int x, int y);
INPLACE PictureInPlace(const std::string& home, const PNGIMAGE& capture, int id, int x, int y,
                       const std::string& pack = "sprite2");
