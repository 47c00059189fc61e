// The RIFF/WAVE reader of the sound player. The 18 format bytes are taken whatever the format
// chunk's size says (a 16-byte chunk lends the first two bytes of the next chunk id to the extra
// size, which PCM ignores); that is intended.
#include "engine/wave_image.h"

#include <cstring>

namespace {
uint16_t U16(const uint8_t* p) {
    return (uint16_t)(p[0] | p[1] << 8);
}
uint32_t U32(const uint8_t* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

constexpr size_t kFormatAt = 20;
constexpr size_t kFormatBytes = 18;
} // namespace

void ReadWaveFormat(const uint8_t* p, PLATWAVEFORMAT* f) {
    f->formatTag = U16(p);
    f->channels = U16(p + 2);
    f->samplesPerSec = U32(p + 4);
    f->avgBytesPerSec = U32(p + 8);
    f->blockAlign = U16(p + 12);
    f->bitsPerSample = U16(p + 14);
    f->extraSize = U16(p + 16);
}

WAVEPARSE ParseWaveImage(const uint8_t* data, size_t size, WAVEIMAGE* out) {
    if (!data || size < 4 || memcmp(data, "RIFF", 4) != 0) return WAVE_PARSE_RAW;
    // A RIFF image of another form has no defined length.
    if (size < 12 || memcmp(data + 8, "WAVE", 4) != 0) return WAVE_PARSE_BAD;
    if (size < kFormatAt + kFormatBytes) return WAVE_PARSE_BAD;
    uint64_t formatSize = U32(data + 16);
    uint64_t dataHeader = kFormatAt + formatSize;
    if (dataHeader + 8 > size) return WAVE_PARSE_BAD;
    // Any chunk between the format and the samples would otherwise be played as samples.
    if (memcmp(data + dataHeader, "data", 4) != 0) return WAVE_PARSE_BAD;
    uint64_t length = U32(data + dataHeader + 4);
    if (dataHeader + 8 + length > size) return WAVE_PARSE_BAD;
    ReadWaveFormat(data + kFormatAt, &out->format);
    out->samples = data + dataHeader + 8;
    out->length = (uint32_t)length;
    return WAVE_PARSE_OK;
}
