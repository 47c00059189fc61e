// The PCX reader: the 128-byte header (8 bits a pixel, one plane), scan lines of single bytes
// and 0xC0+count runs, and the palette after its marker at the end of the data (before a
// 32,768-byte colour table in version 6). Each refusal says in one line what it refused.
#include "engine/pcx_image.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/blit/soft_blit.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/picture_internal.h"
#include "engine/screen.h"
#include "platform/files.h"
#include "platform/little_endian.h"
#include "platform/refusal_line.h"

namespace {
const uint8_t* IdentityRemap() {
    static uint8_t table[256];
    static bool made = false;
    if (!made) {
        for (int i = 0; i < 256; ++i)
            table[i] = (uint8_t)i;
        made = true;
    }
    return table;
}

uint32_t PaletteBytes(int version) {
    return version == 6 ? PCX_PALETTE_SIZE + PCX_COLOUR_TABLE_SIZE : PCX_PALETTE_SIZE;
}

// The palette buffer: 6-bit values, then version 6's colour table unchanged.
uint8_t* MakePaletteBuffer(const uint8_t* data, uint32_t size, int version) {
    uint32_t tail = PaletteBytes(version);
    uint8_t* buffer = (uint8_t*)MemAlloc(tail);
    if (!buffer) return nullptr;
    const uint8_t* from = data + size - tail;
    for (uint32_t i = 0; i < PCX_PALETTE_SIZE; ++i)
        buffer[i] = (uint8_t)(from[i] >> 2);
    if (version == 6)
        memcpy(buffer + PCX_PALETTE_SIZE, from + PCX_PALETTE_SIZE, PCX_COLOUR_TABLE_SIZE);
    return buffer;
}

// All scan lines into a width x height buffer; false when the data ends first.
bool DecodeImage(const uint8_t* data, const uint8_t* end, const PCXINFO& info,
                 std::vector<uint8_t>* pixels) {
    std::vector<uint8_t> line((size_t)info.planes * info.bytesPerLine);
    pixels->resize((size_t)info.width * info.height);
    const uint8_t* src = data + PCX_HEADER_SIZE;
    for (int y = 0; y < info.height; ++y) {
        src = PcxDecodeLine(src, end, line.data(), (int)line.size(), IdentityRemap());
        if (!src) return false;
        memcpy(pixels->data() + (size_t)y * info.width, line.data(), (size_t)info.width);
    }
    return true;
}

// A picture record without pixels gets a surface (when the screen exists) and a backup of the
// image's size.
bool GivePictureStorage(PICTURE* p, int width, int height) {
    if (p->surface || p->backup) return true;
    if (g_Screen) {
        p->surface = g_Screen->CreateOffscreenSurface(width, height);
        if (!p->surface) return false;
    }
    p->width = (int16_t)width;
    p->height = (int16_t)height;
    p->clip = {0, 0, (int16_t)width, (int16_t)height};
    p->backupSize = (uint32_t)width * (uint32_t)height;
    p->backup = (uint8_t*)MemAlloc(p->backupSize);
    if (p->backup) memset(p->backup, 0, p->backupSize);
    return p->backup != nullptr;
}

// Copies the decoded rows into the locked picture at (x, y) and the whole picture into its
// backup.
bool DrawInto(PICTURE* p, const std::vector<uint8_t>& pixels, const PCXINFO& info, int x, int y) {
    PICTURE* locked = LockPicture(p);
    if (!locked) return false;
    for (int row = 0; row < info.height; ++row)
        memcpy(locked->pixels + (ptrdiff_t)(y + row) * locked->width + x,
               pixels.data() + (size_t)row * info.width, (size_t)info.width);
    if (p->surface && p->backup && !p->backupRle) {
        PICTURE* view = PictureBackupView(p);
        if (view) {
            locked->kind = PIC_OPAQUE;
            BLITRECT all;
            PictureRect(p, &all);
            SoftBlit(locked, view, &all);
            MemFree(view);
        }
    }
    UnlockPicture(p);
    MemFree(locked);
    return true;
}

} // namespace

int PcxReadInfo(const uint8_t* data, uint32_t size, PCXINFO* info, char* why) {
    if (!data || size < PCX_HEADER_SIZE)
        return PlatRefuse(why, PCX_REFUSAL_SIZE, "%u bytes hold no header", size);
    if (data[0] != 10)
        return PlatRefuse(why, PCX_REFUSAL_SIZE, "not a PCX picture (first byte %u, not 10)",
                          (unsigned)data[0]);
    if (data[1] != 5 && data[1] != 6)
        return PlatRefuse(why, PCX_REFUSAL_SIZE, "version %u is not read (only 5 and 6)",
                          (unsigned)data[1]);
    info->version = data[1];
    int xmin = GetLE16(data + 4), ymin = GetLE16(data + 6), xmax = GetLE16(data + 8),
        ymax = GetLE16(data + 10);
    info->width = xmax - xmin + 1;
    info->height = ymax - ymin + 1;
    info->planes = data[65];
    info->bytesPerLine = GetLE16(data + 66);
    const int bitsPerPixel = data[3];
    if (bitsPerPixel != 8 || info->planes != 1) {
        char depth[48];
        snprintf(depth, sizeof depth, info->planes == 1 ? "%d-bit" : "%d-bit in %d planes",
                 bitsPerPixel * info->planes, info->planes);
        return PlatRefuse(why, PCX_REFUSAL_SIZE,
                          "only 8-bit single-plane pictures are read (this one: %s)", depth);
    }
    if (info->width < 1 || info->height < 1 || info->width > PICTURE_MAX_SIDE ||
        info->height > PICTURE_MAX_SIDE)
        return PlatRefuse(why, PCX_REFUSAL_SIZE,
                          "a picture of %d x %d pixels (the sides run from 1 to %d)", info->width,
                          info->height, (int)PICTURE_MAX_SIDE);
    if (info->bytesPerLine < info->width)
        return PlatRefuse(why, PCX_REFUSAL_SIZE, "scan lines of %d bytes for %d pixels",
                          info->bytesPerLine, info->width);
    return 1;
}

const uint8_t* PcxDecodeLine(const uint8_t* src, const uint8_t* end, uint8_t* dst, int count,
                             const uint8_t* remap) {
    while (count > 0) {
        if (src >= end) return nullptr;
        uint8_t b = *src++;
        if (b < 0xC0) {
            *dst++ = remap[b];
            --count;
            continue;
        }
        int n = b & 0x3F;
        count -= n;
        if (src >= end) return nullptr;
        uint8_t v = *src++;
        // A run longer than what is left of the line ends the line unwritten.
        if (count < 0) break;
        memset(dst, remap[v], (size_t)n);
        dst += n;
    }
    return src;
}

namespace {
// Checks the data and draws its pixels into the picture at (x, y); 0 with what is wrong in `why`.
int DrawPcx(const uint8_t* data, PICTURE* picture, int x, int y, uint32_t size, PCXINFO* info,
            char* why) {
    if (!picture) return PlatRefuse(why, PCX_REFUSAL_SIZE, "no picture to draw into");
    // Without a size the data cannot be bounded, so it is not read.
    if (!size) return PlatRefuse(why, PCX_REFUSAL_SIZE, "no size given");
    if (!PcxReadInfo(data, size, info, why)) return 0;
    uint32_t tail = PaletteBytes(info->version);
    // The palette, and before it the byte 12 that marks it.
    if (size < PCX_HEADER_SIZE + 1 + tail)
        return PlatRefuse(why, PCX_REFUSAL_SIZE, "no room for the palette");
    const uint8_t* marker = data + size - tail - 1;
    if (*marker != PCX_PALETTE_MARKER)
        return PlatRefuse(why, PCX_REFUSAL_SIZE,
                          "no palette at the end (the byte before it is %u, not %u)",
                          (unsigned)*marker, (unsigned)PCX_PALETTE_MARKER);
    std::vector<uint8_t> pixels;
    if (!DecodeImage(data, marker, *info, &pixels))
        return PlatRefuse(why, PCX_REFUSAL_SIZE, "the scan lines are cut short");
    if (!GivePictureStorage(picture, info->width, info->height))
        return PlatRefuse(why, PCX_REFUSAL_SIZE, "no memory for a picture of %d x %d", info->width,
                          info->height);
    if (x < 0 || y < 0 || x + info->width > picture->width || y + info->height > picture->height)
        return PlatRefuse(why, PCX_REFUSAL_SIZE,
                          "a picture of %d x %d does not fit at (%d, %d) into one of %d x %d",
                          info->width, info->height, x, y, picture->width, picture->height);
    if (!DrawInto(picture, pixels, *info, x, y))
        return PlatRefuse(why, PCX_REFUSAL_SIZE, "the picture cannot be locked");
    return 1;
}
} // namespace

uint8_t* DecodePcxMemory(const uint8_t* data, PICTURE* picture, int setPalette, int x, int y,
                         uint32_t size, char* why) {
    PCXINFO info;
    if (!DrawPcx(data, picture, x, y, size, &info, why)) return nullptr;
    uint8_t* palette = MakePaletteBuffer(data, size, info.version);
    if (!palette) {
        PlatRefuse(why, PCX_REFUSAL_SIZE, "no memory for the palette");
        return nullptr;
    }
    if (setPalette) PalSetPalette((const PALETTE*)palette);
    return palette;
}

uint8_t* LoadPcxMemory(const uint8_t* data, PICTURE* picture, int setPalette, int x, int y,
                       uint32_t size) {
    char why[PCX_REFUSAL_SIZE];
    uint8_t* palette = DecodePcxMemory(data, picture, setPalette, x, y, size, why);
    // The reader's failure line on standard output, with what is wrong.
    if (!palette) {
        printf("PCX file error: %s\n", why);
        fflush(stdout);
    }
    return palette;
}

uint8_t* LoadPcxFile(const char* name, PICTURE* picture, int setPalette, int x, int y) {
    FILE* f = name ? PlatOpenRead(name) : nullptr;
    if (!f) {
        printf("%s file not found!\n", name ? name : "");
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0 && bytes.size() < (64u << 20))
        bytes.insert(bytes.end(), chunk, chunk + n);
    fclose(f);
    return LoadPcxMemory(bytes.data(), picture, setPalette, x, y, (uint32_t)bytes.size());
}
