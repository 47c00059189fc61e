// Writing AVI movies for the data builder: 8-bit frames stored as run-length or uncompressed
// 8, 16 or 24-bit bitmaps, with an optional PCM audio stream interleaved frame by frame and an
// index.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/video.h"

enum AVIWRITEENCODING : uint32_t {
    AVI_WRITE_RLE8,  // 8-bit run-length frames, every one a key frame
    AVI_WRITE_DIB8,  // uncompressed 8-bit with the colour table
    AVI_WRITE_DIB16, // uncompressed 5-5-5
    AVI_WRITE_DIB24, // uncompressed blue-green-red
};

struct AVIWRITEMOVIE {
    int width = 0, height = 0;
    uint32_t scale = 1, rate = 15; // frames per second = rate / scale
    AVIWRITEENCODING encoding = AVI_WRITE_RLE8;
    PLATRGB palette[256] = {};
    std::vector<std::vector<uint8_t>> frames; // colour indexes, width x height, top row first
    // Audio: none when pcm is empty.
    std::vector<uint8_t> pcm;
    uint16_t channels = 1, bitsPerSample = 8;
    uint32_t samplesPerSecond = 22050;
    uint32_t audioInitialFrames = 0;
    bool writeIndex = true;
    // Palette changes: the chunk written after frame f is paletteChanges[f], where there is one
    // and it is not empty (see AviPaletteChange).
    std::vector<std::vector<uint8_t>> paletteChanges;
};

// The movie file's bytes.
std::vector<uint8_t> AviWriteMovie(const AVIWRITEMOVIE& movie);
// A palette change chunk's bytes: `colours` set from entry `first` on (256 colours are counted
// as 0, as the count is a byte).
std::vector<uint8_t> AviPaletteChange(uint8_t first, const std::vector<PLATRGB>& colours);
// One frame as 8-bit run-length data (bottom row first, ended by the end-of-picture code).
std::vector<uint8_t> AviEncodeRle8(const uint8_t* pixels, int width, int height);
