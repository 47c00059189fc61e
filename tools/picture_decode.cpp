// Previews through the program's readers: image-bank entries drawn over the transparent colour
// with the picture routines, PCX of every version through the PCX reader, 8-bit BMP through the
// BMP reader and the bitmap decoder that the printed pages use.
#include "tools/picture_decode.h"

#include <cstring>

#include "tools/decode_memo.h"

#include "engine/bmp_image.h"
#include "engine/memory.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"

namespace {
// A PCX header: manufacturer 10 and version 5 or 6, the ones read, or another version (0, 2, 3
// or 4) with run-length coding and 1 to 8 bits a pixel, so that the PCX reader names what it
// does not read. The fuller test of the others keeps an image entry 10 pixels wide its own. A
// header cut short is a PCX's when the bytes it has say so (no whole image entry under 128 bytes
// starts so), and the PCX reader names the cut.
bool HasPcxMarker(const std::vector<uint8_t>& bytes) {
    const size_t n = bytes.size();
    if (n == 0 || bytes[0] != 10) return false;
    if (n < 2 || bytes[1] == 5 || bytes[1] == 6) return true;
    const uint8_t version = bytes[1], coding = n > 2 ? bytes[2] : 1, bits = n > 3 ? bytes[3] : 8;
    return version <= 4 && version != 1 && coding == 1 &&
           (bits == 1 || bits == 2 || bits == 4 || bits == 8);
}

// "BM", or its first byte alone: a BMP cut there, which the BMP reader names.
bool HasBmpMarker(const std::vector<uint8_t>& bytes) {
    return !bytes.empty() && bytes[0] == 'B' && (bytes.size() == 1 || bytes[1] == 'M');
}

bool FromEntry(const std::vector<uint8_t>& bytes, DECODEDPICTURE* out, std::string* error) {
    uint8_t* block = (uint8_t*)MemAlloc(bytes.size() ? bytes.size() : 1);
    if (!block) return false;
    if (!bytes.empty()) memcpy(block, bytes.data(), bytes.size());
    PICTURE* source = PictureFromEntry(block, (uint32_t)bytes.size(), 1);
    if (!source) {
        *error = "not an image entry, or a damaged one";
        return false;
    }
    PICTURE* canvas = CreatePicture(source->width, source->height, PIC_TRANSPARENT);
    BLITRECT all;
    PictureRect(source, &all);
    bool ok = canvas && BlitPicture(source, canvas, &all) != 0;
    if (ok) {
        out->image.width = canvas->width;
        out->image.height = canvas->height;
        out->image.pixels.assign(canvas->backup, canvas->backup + canvas->backupSize);
    }
    FreePicture(canvas);
    FreePicture(source);
    out->form = "image entry";
    return ok;
}

bool FromPcx(const std::vector<uint8_t>& bytes, DECODEDPICTURE* out, std::string* error) {
    PICTURE* picture = NewPictureRecord();
    char why[PCX_REFUSAL_SIZE];
    uint8_t* palette = DecodePcxMemory(bytes.data(), picture, 0, 0, 0, (uint32_t)bytes.size(), why);
    if (!palette) {
        FreePicture(picture);
        *error = std::string("PCX: ") + why;
        return false;
    }
    out->image.width = picture->width;
    out->image.height = picture->height;
    out->image.pixels.assign(picture->backup, picture->backup + picture->backupSize);
    for (int i = 0; i < 256; ++i)
        out->palette[i] = {(uint8_t)(palette[i * 3] * 4), (uint8_t)(palette[i * 3 + 1] * 4),
                           (uint8_t)(palette[i * 3 + 2] * 4)};
    out->hasPalette = true;
    out->form = "pcx";
    MemFree(palette);
    FreePicture(picture);
    return true;
}

bool FromBmp(const std::vector<uint8_t>& bytes, DECODEDPICTURE* out, std::string* error) {
    BMPIMAGE bmp(bytes.data(), (uint32_t)bytes.size());
    char why[200];
    if (!bmp.DecodeRows(&out->image.pixels, why, sizeof why)) {
        *error = why;
        return false;
    }
    out->image.width = bmp.GetWidth();
    out->image.height = bmp.GetHeight() < 0 ? -bmp.GetHeight() : bmp.GetHeight();
    PreviewPalette(out->palette);
    const uint8_t* table = bmp.GetColourTable();
    for (uint32_t i = 0; i < bmp.GetColourCount(); ++i)
        out->palette[i] = {table[i * 4 + 2], table[i * 4 + 1], table[i * 4]};
    out->hasPalette = true;
    out->form = "bmp";
    return true;
}
} // namespace

void PreviewPalette(PLATRGB* palette) {
    for (int i = 0; i < 256; ++i)
        palette[i] = {(uint8_t)i, (uint8_t)i, (uint8_t)i};
    palette[255] = {255, 0, 255};
}

const DECODEDPICTURE* DecodedPicture(const std::vector<uint8_t>& bytes, std::string* error) {
    static DECODEMEMO<DECODEDPICTURE> s_Decoded;
    if (const DECODEDPICTURE* kept = s_Decoded.Find(bytes.data(), bytes.size())) return kept;
    DECODEDPICTURE picture;
    PreviewPalette(picture.palette);
    const bool ok = HasBmpMarker(bytes)   ? FromBmp(bytes, &picture, error)
                    : HasPcxMarker(bytes) ? FromPcx(bytes, &picture, error)
                                          : FromEntry(bytes, &picture, error);
    if (!ok) return nullptr;
    const size_t pixels = picture.image.pixels.size();
    return s_Decoded.Keep(bytes.data(), bytes.size(), std::move(picture), pixels);
}

bool DecodePicture(const std::vector<uint8_t>& bytes, DECODEDPICTURE* out, std::string* error) {
    const DECODEDPICTURE* picture = DecodedPicture(bytes, error);
    if (picture) *out = *picture;
    return picture != nullptr;
}
