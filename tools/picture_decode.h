// Reading pictures back through the program's own readers, for previews of the data: an
// image-bank entry, a PCX or a BMP, told apart by their first bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/video.h"
#include "tools/image_writer.h"

struct DECODEDPICTURE {
    IMAGE8 image;
    PLATRGB palette[256];
    bool hasPalette = false; // PCX and BMP carry one; image-bank entries do not
    std::string form;        // "pcx", "bmp" or "image entry"
};

// False, with the reason, when the bytes are none of the three or the reader refuses them.
bool DecodePicture(const std::vector<uint8_t>& bytes, DECODEDPICTURE* out, std::string* error);
// The same picture without a copy, kept for the process (nullptr, with the reason, as above):
// valid until the next picture is decoded, which may let the kept ones go.
const DECODEDPICTURE* DecodedPicture(const std::vector<uint8_t>& bytes, std::string* error);
// The preview palette of pictures without one: a grey ramp, with 255 (transparent) magenta.
void PreviewPalette(PLATRGB* palette);
