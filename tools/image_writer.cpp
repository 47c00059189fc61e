// The picture writers of the data builder: image-bank entries, PCX and BMP, each field written
// little-endian.
#include "tools/image_writer.h"

#include "platform/little_endian.h"

namespace {
// Turns 8-bit images, and 24-bit RGB rows, into the bytes of image-bank entries, PCX and BMP
// files. The builders return an empty vector for input they refuse, so a caller must test for
// empty before writing. BuildImageEntry puts its header before raw pixels or the output of
// BuildRleData, which packs rows through RowRuns. BuildPcx packs rows through PcxRow, both BMP
// builders share BmpHeaders, and To8 widens the 6-bit palettes.
bool SidesOk(const IMAGE8& image) {
    return image.width >= 1 && image.height >= 1 && image.width <= 32767 && image.height <= 32767 &&
           image.pixels.size() == (size_t)image.width * (size_t)image.height;
}

// One row's runs: transparent stretches as negative skips, others as copies of up to 32,767.
void RowRuns(const uint8_t* row, int width, std::vector<uint8_t>* out) {
    int x = 0;
    while (x < width) {
        int start = x;
        bool clear = row[x] == 255;
        // A run ends where transparency changes or at 32,767, the largest count a signed 16-bit
        // word holds. The row 255 255 7 9 becomes FE FF, then 02 00 07 09.
        while (x < width && (row[x] == 255) == clear && x - start < 32767)
            ++x;
        int n = x - start;
        if (clear) {
            PutLE16(*out, (uint32_t)(uint16_t)(int16_t)-n);
        } else {
            PutLE16(*out, (uint32_t)n);
            out->insert(out->end(), row + start, row + x);
        }
    }
}

void PcxRow(const uint8_t* row, int width, std::vector<uint8_t>* out) {
    int x = 0;
    while (x < width) {
        uint8_t v = row[x];
        int n = 1;
        while (x + n < width && row[x + n] == v && n < 63)
            ++n;
        // A byte with its top two bits set is read as a count, which leaves six bits, so 63 at
        // most, for the length. A single pixel of 0xC0 or more therefore needs a count of 1: 5 5 5
        // C8 becomes C3 05 C1 C8.
        if (n > 1 || v >= 0xC0) out->push_back((uint8_t)(0xC0 | n));
        out->push_back(v);
        x += n;
    }
}

// Multiplying by 4 takes 62 to 248 but 63 only to 252, so the top value is set to 255 to keep full
// brightness; anything above 63 is held there too.
uint8_t To8(uint8_t v6) {
    return v6 >= 63 ? 255 : (uint8_t)(v6 * 4);
}
} // namespace

std::vector<uint8_t> BuildRleData(const IMAGE8& image) {
    std::vector<uint8_t> out;
    if (!SidesOk(image)) return out;
    out.resize((size_t)image.height * 2);
    for (int y = 0; y < image.height; ++y) {
        // Offsets count from the start of the table itself: with two rows the first is 4, and if
        // that row's runs take 6 bytes the second is 4 + 2 + 6 = 12.
        SetLE16(&out[(size_t)y * 2], (uint32_t)out.size());
        size_t countAt = out.size();
        PutLE16(out, 0);
        RowRuns(image.pixels.data() + (size_t)y * image.width, image.width, &out);
        // The row's byte count is known only now; it leaves out its own two bytes.
        SetLE16(&out[countAt], (uint32_t)(out.size() - countAt - 2));
        // Tested after each row, so an offset or count cut to 16 bits never leaves here: the whole
        // result is dropped.
        if (out.size() > 0xFFFF) return {}; // the row table holds 16-bit offsets
    }
    return out;
}

std::vector<uint8_t> BuildImageEntry(const IMAGE8& image, IMAGEENTRYFORM form, bool hotSpot,
                                     int16_t hotX, int16_t hotY) {
    std::vector<uint8_t> out;
    // The plain form has no flags word and so no place for a hot spot.
    if (!SidesOk(image) || (form == IMAGE_ENTRY_PLAIN && hotSpot)) return out;
    if (form == IMAGE_ENTRY_PLAIN) {
        PutLE16(out, (uint32_t)image.width);
        PutLE16(out, (uint32_t)image.height);
        out.insert(out.end(), image.pixels.begin(), image.pixels.end());
        return out;
    }
    // The top bit tells this form from a plain entry, whose first word is a width of at most
    // 32,767. A run-length entry with a hot spot has 0x8003.
    uint32_t flags = 0x8000 | (hotSpot ? 1 : 0) | (form == IMAGE_ENTRY_RLE ? 2 : 0);
    PutLE16(out, flags);
    PutLE16(out, (uint32_t)image.width);
    PutLE16(out, (uint32_t)image.height);
    if (hotSpot) {
        PutLE16(out, (uint32_t)(uint16_t)hotX);
        PutLE16(out, (uint32_t)(uint16_t)hotY);
    }
    if (form == IMAGE_ENTRY_RLE) {
        std::vector<uint8_t> rle = BuildRleData(image);
        // The sides were checked above, so empty means the data outgrew its 16-bit offsets; a
        // header alone must not be returned.
        if (rle.empty()) return {};
        out.insert(out.end(), rle.begin(), rle.end());
    } else {
        out.insert(out.end(), image.pixels.begin(), image.pixels.end());
    }
    return out;
}

std::vector<uint8_t> BuildPcx(const IMAGE8& image, const uint8_t* palette,
                              const uint8_t* colourTable) {
    std::vector<uint8_t> out;
    if (!SidesOk(image) || image.width > 65535) return out;
    out.assign(128, 0);
    out[0] = 10;
    out[1] = colourTable ? 6 : 5;
    out[2] = 1; // run-length encoding
    out[3] = 8; // bits per pixel
    // PCX stores the last column and row, not the size: 320 pixels wide gives 319.
    SetLE16(&out[8], (uint32_t)image.width - 1);
    SetLE16(&out[10], (uint32_t)image.height - 1);
    SetLE16(&out[12], 1);
    SetLE16(&out[14], 1);
    out[65] = 1;
    SetLE16(&out[66], (uint32_t)image.width);
    SetLE16(&out[68], 1);
    for (int y = 0; y < image.height; ++y)
        PcxRow(image.pixels.data() + (size_t)y * image.width, image.width, &out);
    // The marker byte 12 comes right before the 768 palette bytes; a colour table follows them, so
    // the palette then no longer ends the file.
    out.push_back(12);
    for (int i = 0; i < 768; ++i)
        out.push_back(palette ? To8(palette[i]) : 0);
    if (colourTable) out.insert(out.end(), colourTable, colourTable + 32768);
    return out;
}

namespace {
void BmpHeaders(std::vector<uint8_t>* out, int width, int height, int bits, int colours,
                uint32_t imageBytes) {
    // File header, info header and four bytes a colour: 1,078 with 256 colours, 54 with none.
    uint32_t bitsAt = 14 + 40 + (uint32_t)colours * 4;
    PutLE16(*out, 0x4D42);
    PutLE32(*out, bitsAt + imageBytes);
    PutLE32(*out, 0);
    PutLE32(*out, bitsAt);
    PutLE32(*out, 40);
    PutLE32(*out, (uint32_t)width);
    PutLE32(*out, (uint32_t)height);
    PutLE16(*out, 1);
    PutLE16(*out, (uint32_t)bits);
    PutLE32(*out, 0); // no compression
    PutLE32(*out, imageBytes);
    PutLE32(*out, 2835);
    PutLE32(*out, 2835);
    PutLE32(*out, colours == 256 ? 0 : (uint32_t)colours);
    PutLE32(*out, 0);
}
} // namespace

std::vector<uint8_t> BuildBmp24(int width, int height, const std::vector<uint8_t>& rgb) {
    std::vector<uint8_t> out;
    if (width < 1 || height < 1 || rgb.size() != (size_t)width * height * 3) return out;
    // Rows are rounded up to a multiple of 4: 5 pixels take 15 bytes and a stride of 16.
    uint32_t stride = ((uint32_t)width * 3 + 3) & ~3u;
    BmpHeaders(&out, width, height, 24, 0, stride * (uint32_t)height);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = rgb.data() + ((size_t)y * width + x) * 3;
            // BMP stores blue first, so the RGB input is written backwards.
            out.push_back(p[2]);
            out.push_back(p[1]);
            out.push_back(p[0]);
        }
        out.insert(out.end(), stride - (uint32_t)width * 3, 0);
    }
    return out;
}

std::vector<uint8_t> BuildBmp8(const IMAGE8& image, const uint8_t* palette, int colours) {
    std::vector<uint8_t> out;
    if (!SidesOk(image) || colours < 1 || colours > 256) return out;
    uint32_t stride = ((uint32_t)image.width + 3) & ~3u;
    BmpHeaders(&out, image.width, image.height, 8, colours, stride * (uint32_t)image.height);
    for (int i = 0; i < colours; ++i) {
        // The palette must hold three bytes for each of the colours asked for; without one the
        // entries are black.
        const uint8_t* c = palette ? palette + i * 3 : nullptr;
        out.push_back(c ? To8(c[2]) : 0);
        out.push_back(c ? To8(c[1]) : 0);
        out.push_back(c ? To8(c[0]) : 0);
        out.push_back(0);
    }
    // The positive height in the header means that the bottom row comes first.
    for (int y = image.height - 1; y >= 0; --y) {
        const uint8_t* row = image.pixels.data() + (size_t)y * image.width;
        out.insert(out.end(), row, row + image.width);
        out.insert(out.end(), stride - (uint32_t)image.width, 0);
    }
    return out;
}
