// PCX images (versions 5 and 6, 8 bits, run-length scan lines) decoded into pictures, with the
// palette handed back; and BMP images held for printing (bmp_image.h).
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class RESPACK;

enum : uint32_t {
    PCX_HEADER_SIZE = 128,
    PCX_PALETTE_SIZE = 768,
    PCX_COLOUR_TABLE_SIZE = 32768, // appended after the palette by version 6
    PCX_PALETTE_MARKER = 12,       // the byte before the palette
    PCX_REFUSAL_SIZE = 200,        // room for the line that says why a PCX is refused
};

struct PCXINFO {
    int version;
    int width, height;
    int planes, bytesPerLine;
};

// Reads and checks the header; 0, with what is wrong in `why` (PCX_REFUSAL_SIZE bytes), for a
// header the reader refuses: another version, or other than 8 bits and one plane.
int PcxReadInfo(const uint8_t* data, uint32_t size, PCXINFO* info, char* why);

// Decodes the image into the picture at (x, y); a picture without a surface or pixels gets them
// at the image's size. The palette buffer (MemAlloc: 768 bytes of 6-bit values, 33,536 with the
// version-6 colour table) or 0; with `setPalette` it is also given to the palette manager. A
// damaged file, one without the palette's marker, one that does not fit the picture, or a
// size of 0 draws nothing and gives 0, after one line on standard output that says why
// ("PCX file error: version 3 is not read (only 5 and 6)").
uint8_t* LoadPcxMemory(const uint8_t* data, PICTURE* picture, int setPalette, int x, int y,
                       uint32_t size);
// The same without the line: what is wrong goes into `why` (PCX_REFUSAL_SIZE bytes).
uint8_t* DecodePcxMemory(const uint8_t* data, PICTURE* picture, int setPalette, int x, int y,
                         uint32_t size, char* why);
uint8_t* LoadPcxPack(RESPACK* pack, int index, PICTURE* picture, int setPalette, int x, int y);
// The same from a PCX file of the data or user directory ("%s file not found!" when missing).
uint8_t* LoadPcxFile(const char* name, PICTURE* picture, int setPalette, int x, int y);
// A new picture from a PCX entry, its palette dropped; null on failure.
PICTURE* LoadPcxPicture(RESPACK* pack, int index);

// Decodes one scan line of `count` bytes from `src` (not past `end`), each value through the
// remap table. The source after the line, or null when the data ends first.
const uint8_t* PcxDecodeLine(const uint8_t* src, const uint8_t* end, uint8_t* dst, int count,
                             const uint8_t* remap);
