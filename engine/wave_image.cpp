// The RIFF/WAVE reader: the chunks walked by their sizes, the format checked against what the
// mixer plays. A 16-byte format chunk lends the two bytes after it to the extra size, which PCM
// ignores; that is intended.
#include "engine/wave_image.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/sound_container.h"
#include "platform/little_endian.h"

namespace {
constexpr size_t kFirstChunk = 12;
constexpr uint32_t kFormatBytes = 16;     // the PCM record without its extra size
constexpr uint32_t kExtensibleBytes = 40; // with the valid bits, channel mask and sub-format
constexpr uint16_t kExtensible = 0xFFFE;
constexpr uint64_t kStreamedSize = 0xFFFFFFFFu;    // ffmpeg's "length unknown"
constexpr uint64_t kSoxStreamedSize = 0x7FFFF000u; // SoX's

// A samples' size that a writer streaming to a pipe leaves, not knowing the length. SoX rounds
// its mark down to a whole sample block of the format (`block`, 0 before the format is known),
// so any size within one block below it is the mark.
bool IsStreamedSize(uint64_t size, uint32_t block) {
    if (size == kStreamedSize) return true;
    return size <= kSoxStreamedSize && kSoxStreamedSize - size < std::max(block, 1u);
}

// A chunk of the image: where its data starts and how long it says it is.
struct CHUNK {
    char id[5];
    size_t body;
    uint64_t size;
};

WAVEPARSE Refuse(WAVEIMAGE* out, const char* text) {
    snprintf(out->refusal, sizeof out->refusal, "%s", text);
    return WAVE_PARSE_BAD;
}

// The chunk at `pos`, its id with anything unprintable shown as '?' for a refusal line.
void ReadChunk(const uint8_t* data, size_t pos, CHUNK* c) {
    for (int i = 0; i < 4; ++i)
        c->id[i] = data[pos + i] >= 0x20 && data[pos + i] < 0x7F ? (char)data[pos + i] : '?';
    c->id[4] = 0;
    c->body = pos + 8;
    c->size = GetLE32(data + pos + 4);
}

const char* TagName(uint16_t tag) {
    switch (tag) {
    case 2:
    case 0x11: return "ADPCM";
    case 6: return "A-law";
    case 7: return "mu-law";
    case 0x55: return "MP3";
    default: return nullptr;
    }
}

// The format tag that counts: an extensible format's sub-format, where the chunk holds one.
uint16_t EffectiveTag(const PLATWAVEFORMAT& f, const uint8_t* chunk, uint64_t chunkSize) {
    if (f.formatTag != kExtensible) return f.formatTag;
    if (chunkSize < kExtensibleBytes || f.extraSize < 22) return kExtensible;
    return GetLE16(chunk + 24);
}

// Says why the mixer cannot play the format, or returns OK (an extensible PCM format then counts
// as plain PCM: its samples are the same bytes).
WAVEPARSE CheckPlayable(const uint8_t* chunk, uint64_t chunkSize, WAVEIMAGE* out) {
    PLATWAVEFORMAT& f = out->format;
    char* why = out->refusal;
    const size_t room = sizeof out->refusal;
    const uint16_t tag = EffectiveTag(f, chunk, chunkSize);
    if (f.channels < 1 || f.channels > 2)
        snprintf(why, room, "%u channels are not played (one or two are)", f.channels);
    else if (tag == 3)
        snprintf(why, room, "%u-bit float samples are not played", f.bitsPerSample);
    else if (TagName(tag))
        snprintf(why, room, "%s samples are not played", TagName(tag));
    else if (tag != PLAT_WAVE_FORMAT_PCM)
        snprintf(why, room, "format 0x%04X is not played (PCM is)", tag);
    else if (f.bitsPerSample != 8 && f.bitsPerSample != 16)
        snprintf(why, room, "%u-bit samples are not played (8 or 16 bits are)", f.bitsPerSample);
    else if (f.blockAlign != f.channels * f.bitsPerSample / 8)
        snprintf(why, room, "a sample block of %u bytes does not fit %u x %u bits", f.blockAlign,
                 f.channels, f.bitsPerSample);
    else if (f.samplesPerSec < PLAT_SOUND_MIN_RATE || f.samplesPerSec > PLAT_SOUND_MAX_RATE)
        snprintf(why, room, "%u samples a second are not played", f.samplesPerSec);
    else {
        f.formatTag = PLAT_WAVE_FORMAT_PCM;
        return WAVE_PARSE_OK;
    }
    return WAVE_PARSE_BAD;
}

// The format from its chunk; the extra size is read past a 16-byte chunk while the image lasts.
void TakeFormat(const uint8_t* data, size_t size, const CHUNK& c, PLATWAVEFORMAT* f) {
    uint8_t bytes[18] = {};
    size_t take = size - c.body < sizeof bytes ? size - c.body : sizeof bytes;
    memcpy(bytes, data + c.body, take);
    ReadWaveFormat(bytes, f);
}

// The sample block of the format chunk found so far, or 0 before one.
uint32_t KnownBlock(const uint8_t* data, size_t size, const CHUNK& format, bool haveFormat) {
    if (!haveFormat) return 0;
    PLATWAVEFORMAT f;
    TakeFormat(data, size, format, &f);
    return f.blockAlign;
}
} // namespace

bool SampleBytesFit(uint64_t bytes, const PLATWAVEFORMAT& f, char* why, size_t room) {
    // No sound buffer can be made for nothing, for less than one sample block, or for more than
    // a buffer holds.
    if (bytes == 0)
        snprintf(why, room, "no samples");
    else if (bytes < f.blockAlign)
        snprintf(why, room, "the samples are shorter than one sample block (%u of %u bytes)",
                 (uint32_t)bytes, f.blockAlign);
    else if (bytes > PLAT_SOUND_MAX_BYTES)
        snprintf(why, room,
                 "the samples are longer than a sound can be (%llu bytes, %u MB at most)",
                 (unsigned long long)bytes, PLAT_SOUND_MAX_BYTES >> 20);
    else
        return true;
    return false;
}

void ReadWaveFormat(const uint8_t* p, PLATWAVEFORMAT* f) {
    f->formatTag = GetLE16(p);
    f->channels = GetLE16(p + 2);
    f->samplesPerSec = GetLE32(p + 4);
    f->avgBytesPerSec = GetLE32(p + 8);
    f->blockAlign = GetLE16(p + 12);
    f->bitsPerSample = GetLE16(p + 14);
    f->extraSize = GetLE16(p + 16);
}

WAVEPARSE ParseWaveImage(const uint8_t* data, size_t size, WAVEIMAGE* out) {
    out->refusal[0] = 0;
    if (!data || size < 4 || memcmp(data, "RIFF", 4) != 0) {
        const char* container = SoundContainerName(data, size);
        if (!container) return WAVE_PARSE_RAW;
        snprintf(out->refusal, sizeof out->refusal, "%s is not played (RIFF/WAVE files are)",
                 container);
        return WAVE_PARSE_BAD;
    }
    // A RIFF image of another form has no defined length.
    if (size < kFirstChunk || memcmp(data + 8, "WAVE", 4) != 0)
        return Refuse(out, "not a RIFF/WAVE image");
    // The chunks run to the end of the image, whatever the RIFF size says (some writers leave
    // it at 0 or at its largest).
    CHUNK format = {}, samples = {};
    bool haveFormat = false, haveSamples = false;
    for (size_t pos = kFirstChunk; pos + 8 <= size && !(haveFormat && haveSamples);) {
        CHUNK c;
        ReadChunk(data, pos, &c);
        const bool isSamples = !haveSamples && !memcmp(data + pos, "data", 4);
        // A writer that streams its output cannot go back to fill in the size, and leaves a mark
        // of its own there: the samples run to the end of the image.
        if (isSamples && size - c.body < c.size &&
            IsStreamedSize(c.size, KnownBlock(data, size, format, haveFormat)))
            c.size = size - c.body;
        bool fits = c.size <= size - c.body;
        if (!haveFormat && !memcmp(data + pos, "fmt ", 4)) {
            if (!fits || c.size < kFormatBytes) return Refuse(out, "the format chunk is cut short");
            format = c;
            haveFormat = true;
        } else if (isSamples) {
            if (!fits) return Refuse(out, "the samples are cut short");
            samples = c;
            haveSamples = true;
        } else if (!fits) {
            snprintf(out->refusal, sizeof out->refusal,
                     "the \"%s\" chunk runs past the end of the image", c.id);
            return WAVE_PARSE_BAD;
        }
        pos = c.body + (size_t)c.size + (c.size & 1); // a chunk of odd size is padded
    }
    if (!haveFormat) return Refuse(out, "no format chunk");
    if (!haveSamples) return Refuse(out, "no \"data\" chunk");
    TakeFormat(data, size, format, &out->format);
    if (CheckPlayable(data + format.body, format.size, out) != WAVE_PARSE_OK) return WAVE_PARSE_BAD;
    if (!SampleBytesFit(samples.size, out->format, out->refusal, sizeof out->refusal))
        return WAVE_PARSE_BAD;
    out->samples = data + samples.body;
    out->length = (uint32_t)samples.size;
    return WAVE_PARSE_OK;
}
