// Reading a RIFF/WAVE image as the sound player does: the chunks walked by their sizes, the
// format and the samples taken wherever they stand, and the formats the mixer cannot play
// refused with a line that says which.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/audio.h"

enum WAVEPARSE : uint32_t {
    WAVE_PARSE_OK = 0,  // a RIFF/WAVE image: format and samples found
    WAVE_PARSE_RAW = 1, // not RIFF data: raw PCM in whatever format is current
    WAVE_PARSE_BAD = 2, // RIFF data that cannot be played, or another container (refused)
};

struct WAVEIMAGE {
    PLATWAVEFORMAT format;
    const uint8_t* samples; // inside the image
    uint32_t length;        // sample bytes
    char refusal[128];      // WAVE_PARSE_BAD: what is wrong, e.g. "24-bit samples are not played"
};

// The wave format as its 18 bytes lie in a file, little-endian.
void ReadWaveFormat(const uint8_t* bytes, PLATWAVEFORMAT* format);

// True when `bytes` of samples in format `f` make a sound buffer: at least one sample block and
// no more than a buffer holds; else false, with the reason in `why`.
bool SampleBytesFit(uint64_t bytes, const PLATWAVEFORMAT& f, char* why, size_t room);

// Looks at `size` bytes. Data that starts as another sound container does (SoundContainerName)
// is refused, naming it; other data that is not RIFF is raw. A RIFF image must have
// "WAVE" at offset 8, a whole "fmt " chunk of a format the mixer plays (PCM of 8 or 16 bits, one
// or two channels) and a "data" chunk that fits in the image, in any order among other chunks,
// which are skipped, and holds at least one sample block; nothing past `size` is read.
WAVEPARSE ParseWaveImage(const uint8_t* data, size_t size, WAVEIMAGE* out);
