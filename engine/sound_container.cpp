// The first bytes of the common sound containers. An MPEG audio frame header alone is too weak a
// sign (raw samples may start with 0xFF 0xFB), so a second header must follow where the first
// frame ends, or the first frame must fill the data.
#include "engine/sound_container.h"

#include <cstring>
#include <string_view>

namespace {
bool StartsWith(const uint8_t* data, size_t size, size_t at, std::string_view id) {
    return id.empty() || (size >= at + id.size() && memcmp(data + at, id.data(), id.size()) == 0);
}

// One MPEG audio frame header: its version, layer and rate, and the frame's bytes.
struct MPEGFRAME {
    uint32_t version; // 0 MPEG 2.5, 2 MPEG 2, 3 MPEG 1
    uint32_t layer;   // 1 layer III, 2 layer II, 3 layer I
    uint32_t rateIndex;
    uint32_t bytes;
};

// Kilobits a second by the header's index 1..14: MPEG 1 layers I, II, III, MPEG 2 layer I, MPEG
// 2 layers II and III.
const uint16_t kBitRates[5][14] = {
    {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
};
const uint32_t kMpeg1Rates[3] = {44100, 48000, 32000};

bool ReadMpegFrame(const uint8_t* data, size_t size, size_t at, MPEGFRAME* f) {
    if (size < at + 4) return false;
    const uint8_t* h = data + at;
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return false;
    f->version = h[1] >> 3 & 3;
    f->layer = h[1] >> 1 & 3;
    const uint32_t bitIndex = h[2] >> 4;
    f->rateIndex = h[2] >> 2 & 3;
    if (f->version == 1 || f->layer == 0 || bitIndex == 0 || bitIndex == 15 || f->rateIndex == 3)
        return false;
    const bool mpeg1 = f->version == 3;
    const uint32_t table = mpeg1 ? 3 - f->layer : (f->layer == 3 ? 3 : 4);
    const uint32_t bitRate = kBitRates[table][bitIndex - 1] * 1000u;
    // MPEG 2 halves the rates of MPEG 1, MPEG 2.5 quarters them.
    const uint32_t rate = kMpeg1Rates[f->rateIndex] >> (mpeg1 ? 0 : f->version == 2 ? 1 : 2);
    const uint32_t padding = h[2] >> 1 & 1;
    if (f->layer == 3)
        f->bytes = (12 * bitRate / rate + padding) * 4;
    else
        f->bytes = (f->layer == 1 && !mpeg1 ? 72 : 144) * bitRate / rate + padding;
    return true;
}

bool IsMpegAudio(const uint8_t* data, size_t size, size_t at) {
    MPEGFRAME first, second;
    if (!ReadMpegFrame(data, size, at, &first)) return false;
    if (size == at + first.bytes) return true;
    return ReadMpegFrame(data, size, at + first.bytes, &second) &&
           second.version == first.version && second.layer == first.layer &&
           second.rateIndex == first.rateIndex;
}

// A container that its first bytes name: `first` at offset 0 and `then` at `at` (none where it
// is empty). Wave64 opens with a 16-byte GUID whose first four bytes are "riff"; CAF with its
// version, 1, after its id.
struct SIGNATURE {
    std::string_view first;
    size_t at;
    std::string_view then;
    const char* name;
};
// The literals' namespace is nominated in this file's own, not in the unit's shared anonymous one.
namespace sound_container {
using namespace std::string_view_literals;
const SIGNATURE kSignatures[] = {
    {"RF64"sv, 0, {}, "an RF64 file"},
    {"fLaC"sv, 0, {}, "a FLAC file"},
    {"OggS"sv, 0, {}, "an Ogg file"},
    {"FORM"sv, 8, "AIFF"sv, "an AIFF file"},
    {"FORM"sv, 8, "AIFC"sv, "an AIFF file"},
    {"riff\x2E\x91\xCF\x11\xA5\xD6\x28\xDB\x04\xC1\x00\x00"sv, 0, {}, "a W64 file"},
    {"caff"sv, 4, "\x00\x01"sv, "a CAF file"},
    {".snd"sv, 0, {}, "a Sun AU file"},
    {"Creative Voice File\x1A"sv, 0, {}, "a VOC file"},
    {"FORM"sv, 8, "8SVX"sv, "an 8SVX file"},
    {"NIST_1A\n"sv, 0, {}, "a NIST SPHERE file"},
    {"RIFX"sv, 8, "WAVE"sv, "a big-endian RIFX file"},
};
} // namespace sound_container

// The bytes of an ID3 tag at the start ("ID3", version 2..4, a size of four 7-bit bytes), or 0.
size_t Id3TagBytes(const uint8_t* data, size_t size) {
    if (!StartsWith(data, size, 0, "ID3") || size < 10 || data[3] < 2 || data[3] > 4) return 0;
    size_t body = 0;
    for (int i = 6; i < 10; ++i) {
        if (data[i] & 0x80) return 0;
        body = body << 7 | data[i];
    }
    return 10 + body + (data[5] & 0x10 ? 10 : 0); // a footer repeats the header
}
} // namespace

const char* SoundContainerName(const uint8_t* data, size_t size) {
    if (!data) return nullptr;
    for (const SIGNATURE& s : sound_container::kSignatures)
        if (StartsWith(data, size, 0, s.first) && StartsWith(data, size, s.at, s.then))
            return s.name;
    if (size_t tag = Id3TagBytes(data, size)) {
        // A tag names what follows it only by the samples after it; FLAC may carry one too.
        if (StartsWith(data, size, tag, "fLaC")) return "a FLAC file";
        return "an MP3 file";
    }
    if (IsMpegAudio(data, size, 0)) return "an MP3 file";
    return nullptr;
}
