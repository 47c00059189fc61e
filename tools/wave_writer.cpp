// The RIFF/WAVE writer and the tone synthesiser.
#include "tools/wave_writer.h"

#include <cmath>

#include "platform/little_endian.h"

namespace {
// Synthesises notes into PCM bytes and wraps such bytes in a RIFF/WAVE image. The same format
// structure drives both halves, so pass the one the samples were made with, or the header will
// misdescribe them. Output is appended in file order, which means chunk sizes are worked out
// before their contents are written.
void PutId(std::vector<uint8_t>* out, const char* id) {
    for (int i = 0; i < 4; ++i)
        out->push_back((uint8_t)id[i]);
}

void PutSample(std::vector<uint8_t>* out, const PLATWAVEFORMAT& f, float v) {
    if (v > 1.0f) v = 1.0f;
    if (v < -1.0f) v = -1.0f;
    for (uint16_t c = 0; c < f.channels; ++c) {
        // 8-bit samples are unsigned around 128 (1 to 255 here), 16-bit ones signed around 0.
        if (f.bitsPerSample == 8)
            out->push_back((uint8_t)(128 + (int)std::lround(v * 127.0f)));
        else
            PutLE16(*out, (uint16_t)(int16_t)std::lround(v * 32767.0f));
    }
}
} // namespace

PLATWAVEFORMAT PcmFormat(uint16_t channels, uint32_t rate, uint16_t bits) {
    // Bytes per frame over all channels: 2 channels of 16 bits give 4.
    uint16_t align = (uint16_t)(channels * bits / 8);
    return PLATWAVEFORMAT{PLAT_WAVE_FORMAT_PCM, channels, rate, rate * align, align, bits, 0};
}

std::vector<uint8_t> BuildWaveImage(const PLATWAVEFORMAT& f, const std::vector<uint8_t>& samples,
                                    const WAVEOPTIONS& options) {
    std::vector<uint8_t> out;
    const char listText[] = "INFOISFT\x08\0\0\0pelmutto";
    // The text holds zero bytes, so its length comes from sizeof, less the terminator: 20, or 28
    // with the chunk header.
    uint32_t listBytes = options.listChunk ? 8 + (uint32_t)(sizeof listText - 1) : 0;
    // Leaves out the RIFF id and this size field: 100 sample bytes with an 18-byte format chunk
    // and no list give 4 + 8 + 18 + 8 + 100 = 138.
    uint32_t riffSize = 4 + 8 + options.formatChunkSize + listBytes + 8 + (uint32_t)samples.size();
    PutId(&out, "RIFF");
    PutLE32(out, riffSize);
    PutId(&out, "WAVE");
    PutId(&out, "fmt ");
    PutLE32(out, options.formatChunkSize);
    PutLE16(out, f.formatTag);
    PutLE16(out, f.channels);
    PutLE32(out, f.samplesPerSec);
    PutLE32(out, f.avgBytesPerSec);
    PutLE16(out, f.blockAlign);
    PutLE16(out, f.bitsPerSample);
    if (options.formatChunkSize >= 18) PutLE16(out, 0);
    for (uint32_t i = 18; i < options.formatChunkSize; ++i)
        out.push_back(0);
    if (options.listChunk) {
        PutId(&out, "LIST");
        PutLE32(out, (uint32_t)(sizeof listText - 1));
        out.insert(out.end(), listText, listText + sizeof listText - 1);
    }
    PutId(&out, "data");
    PutLE32(out, (uint32_t)samples.size());
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

std::vector<uint8_t> SynthNotes(const PLATWAVEFORMAT& f, const std::vector<NOTE>& notes,
                                float level, bool edges) {
    std::vector<uint8_t> out;
    const double twoPi = 6.283185307179586;
    for (const NOTE& n : notes) {
        // Widened to 64 bits because at 44100 Hz the product passes 32 bits after about 97
        // seconds.
        uint32_t frames = (uint32_t)((uint64_t)n.ms * f.samplesPerSec / 1000);
        uint32_t edge = edges ? f.samplesPerSec / 200 : 0; // 5 ms rise and fall
        int voices = 0;
        for (float hz : n.hz)
            voices += hz > 0 ? 1 : 0;
        for (uint32_t i = 0; i < frames; ++i) {
            double t = (double)i / f.samplesPerSec;
            double v = 0;
            for (float hz : n.hz)
                if (hz > 0) v += std::sin(twoPi * hz * t);
            // The mean keeps a chord within -1 to 1; a note with no frequency stays silent for its
            // length.
            if (voices) v /= voices;
            double env = 1.0;
            if (i < edge) env = (double)i / edge;
            // Without edges, `edge` is 0 and neither test holds, so nothing divides by zero. In a
            // note shorter than two edges the fall overrides the rise where they overlap.
            if (frames - i < edge) env = (double)(frames - i) / edge;
            PutSample(&out, f, (float)(v * env * level));
        }
    }
    return out;
}
