// Reading a RIFF/WAVE image as the sound player does: the 18 format bytes after the first chunk
// header, then the data chunk right after the format chunk.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/audio.h"

enum WAVEPARSE : uint32_t {
    WAVE_PARSE_OK = 0,  // a RIFF/WAVE image: format and samples found
    WAVE_PARSE_RAW = 1, // not RIFF data: raw PCM in whatever format is current
    WAVE_PARSE_BAD = 2, // RIFF data that cannot be played (refused)
};

struct WAVEIMAGE {
    PLATWAVEFORMAT format;
    const uint8_t* samples; // inside the image
    uint32_t length;        // sample bytes
};

// The wave format as its 18 bytes lie in a file, little-endian.
void ReadWaveFormat(const uint8_t* bytes, PLATWAVEFORMAT* format);

// Looks at `size` bytes. A RIFF image must have "WAVE" at offset 8, a whole format record, and a
// "data" chunk straight after the format chunk that fits in the image; nothing past `size` is read.
WAVEPARSE ParseWaveImage(const uint8_t* data, size_t size, WAVEIMAGE* out);
