// The RIFF/WAVE writer and the tone synthesiser of the data builder: sounds as the player reads
// them (the format chunk, then the data chunk), made of tones, chords and short jingles.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio.h"

struct WAVEOPTIONS {
    uint32_t formatChunkSize = 18; // 16 (the common PCM chunk) or 18 (with the extra size word)
    bool listChunk = false;        // a "LIST" chunk between format and data, as many writers add
};

PLATWAVEFORMAT PcmFormat(uint16_t channels, uint32_t samplesPerSec, uint16_t bitsPerSample);

// A RIFF/WAVE image of the samples.
std::vector<uint8_t> BuildWaveImage(const PLATWAVEFORMAT& format,
                                    const std::vector<uint8_t>& samples,
                                    const WAVEOPTIONS& options = {});

// One note: up to three frequencies sounding together (0 = unused) for `ms` milliseconds.
struct NOTE {
    float hz[3];
    uint32_t ms;
};

// PCM samples of the notes in turn, each with a short rise and fall so that nothing clicks; a
// stereo format gets the same signal on both sides. `level` is 0..1. Without `edges` the notes
// start and end at full level, for a sound that loops.
std::vector<uint8_t> SynthNotes(const PLATWAVEFORMAT& format, const std::vector<NOTE>& notes,
                                float level, bool edges = true);
