// Video decompressors in the manner of the system's installable codecs: bitmap headers as AVI
// streams store them, finding a decoder that turns one format into another, and decoding one
// frame into a bottom-up bitmap. Uncompressed 8, 16 and 24-bit bitmaps and 8-bit run-length
// frames are decoded, into 16-bit (5-6-5 or 5-5-5) or 24-bit output.
#pragma once
#include <cstdint>

#include "platform/bitmap_formats.h"

enum : uint32_t {
    PLAT_BITMAPHEADER_BYTES = 40,
};

// A bitmap header with its colour masks (bit fields) and its colour table.
struct PLATBITMAPINFO {
    uint32_t headerSize;
    int32_t width;
    int32_t height; // positive: bottom-up rows; negative: top-down (uncompressed input only)
    uint16_t planes;
    uint16_t bitCount;
    uint32_t compression;
    uint32_t sizeImage;
    int32_t xPelsPerMeter, yPelsPerMeter;
    uint32_t colorsUsed, colorsImportant;
    uint32_t redMask, greenMask, blueMask; // bit fields
    uint32_t colors[256];                  // 0x00RRGGBB, as the file's blue-green-red quads
};

// Reads a bitmap header, its masks and its colour table from a stream format. 1 when the header
// is whole and its sizes are sane (1..4096 pixels each way), else 0.
int PlatParseBitmapInfo(const uint8_t* data, uint32_t size, PLATBITMAPINFO* out);
// Bytes of one row of a bitmap: a whole number of 32-bit words.
uint32_t PlatBitmapStride(int32_t width, uint16_t bitCount);
// The most bytes one frame of this format can take: twice its bitmap, a line end a row and the
// end of the picture, which the densest run-length coding (runs of one pixel) reaches. A frame
// larger than that is damaged.
uint64_t PlatVideoFrameBound(const PLATBITMAPINFO* format);
// Non-zero when a frame of `bytes` bytes is within that bound.
int PlatVideoFrameFits(const PLATBITMAPINFO* format, uint64_t bytes);

struct PLATVIDEODECODER;

// A decoder that turns frames in `in` into frames in `out` (of the same size), or null when none
// can: in the manner of locating a decompressor for a stream's handler. The handler code is only
// a hint; the input's compression decides.
PLATVIDEODECODER* PlatVideoDecoderOpen(uint32_t handler, const PLATBITMAPINFO* in,
                                       const PLATBITMAPINFO* out);
void PlatVideoDecoderClose(PLATVIDEODECODER* decoder);
// Sets colours first..first+count-1 of an 8-bit input's colour table (0x00RRGGBB; entries past
// 255 are dropped): the next frame decoded shows them, a run-length frame over its whole picture.
void PlatVideoDecoderSetColors(PLATVIDEODECODER* decoder, uint32_t first, uint32_t count,
                               const uint32_t* colors);
// Decodes one frame of `size` bytes into `out`, a bottom-up bitmap of the output format with
// PlatBitmapStride rows, of `outSize` bytes. An empty frame repeats the previous one. Run-length
// frames draw over the previous frame (unless they are key frames). 1 on success, 0 when the
// data is short or the output too small (the output then holds what was decoded).
int PlatVideoDecode(PLATVIDEODECODER* decoder, const uint8_t* data, uint32_t size, int keyFrame,
                    uint8_t* out, uint32_t outSize);
