// The sample sounds. Effects: a pitch from two octaves and one of six shapes (blip, rise, fall,
// chord, arpeggio, long tone). Voices: two-syllable tones pitched by character, shaped by
// category and sample, 8 kHz 8-bit so that 1,710 of them stay small.
#include "tools/sample_sounds.h"

#include <cmath>

#include "tools/cd_track_writer.h"
#include "tools/pack_writer.h"
#include "tools/wave_writer.h"

const uint32_t kSampleVoiceCounts[4] = {140, 64, 44, 37};

namespace {
float Step(float hz, int semitones) {
    return hz * (float)std::pow(2.0, semitones / 12.0);
}

NOTE One(float hz, uint32_t ms) {
    return NOTE{{hz, 0, 0}, ms};
}

std::vector<NOTE> EffectNotes(uint32_t n) {
    float base = Step(220.0f, (int)(n % 24));
    switch (n / 24 % 6) {
    case 0: return {One(base, 120)};
    case 1: return {One(base, 80), One(Step(base, 7), 100)};
    case 2: return {One(Step(base, 12), 70), One(Step(base, 7), 70), One(base, 90)};
    case 3: return {NOTE{{base, Step(base, 4), Step(base, 7)}, 250}};
    case 4:
        return {One(base, 50), One(Step(base, 4), 50), One(Step(base, 7), 50),
                One(Step(base, 12), 80)};
    default: return {NOTE{{base, Step(base, 12), 0}, 300}};
    }
}
} // namespace

std::vector<uint8_t> SampleEffect(uint32_t n) {
    const PLATWAVEFORMAT f = PcmFormat(1, 22050, 16);
    if (n == SAMPLE_LOOPING_EFFECT) {
        // A low hum of whole cycles in 500 ms, so that the loop has no seam.
        return BuildWaveImage(f, SynthNotes(f, {NOTE{{110, 164, 220}, 500}}, 0.3f, false));
    }
    return BuildWaveImage(f, SynthNotes(f, EffectNotes(n), 0.5f));
}

std::vector<uint8_t> SampleVoice(uint32_t group, uint32_t category, uint32_t sample) {
    const PLATWAVEFORMAT f = PcmFormat(1, 8000, 8);
    float base = 180.0f + 40.0f * (float)group;
    float first = Step(base, (int)(sample % 7) + (int)category * 2);
    float second = Step(base, (int)(sample / 7 % 5) - 2);
    uint32_t ms = 120 + sample % 5 * 30;
    return BuildWaveImage(f, SynthNotes(f, {One(first, ms), One(second, ms + 40)}, 0.6f));
}

std::vector<uint8_t> BuildSampleEffectPack() {
    std::vector<std::vector<uint8_t>> effects;
    for (uint32_t n = 0; n < SAMPLE_EFFECT_COUNT; ++n)
        effects.push_back(SampleEffect(n));
    return BuildPack(effects, PACKOPTIONS{});
}

std::vector<uint8_t> BuildSampleVoiceFile() {
    std::vector<std::vector<VOICEBANK>> banks(6, std::vector<VOICEBANK>(4));
    for (uint32_t g = 0; g < 6; ++g)
        for (uint32_t c = 0; c < 4; ++c)
            for (uint32_t s = 0; s < kSampleVoiceCounts[c]; ++s)
                banks[g][c].push_back(SampleVoice(g, c, s));
    return BuildVoiceFile(banks);
}

bool WriteSampleSounds(const std::string& dataDir, uint32_t trackMs, std::string* error) {
    if (!WriteBytesFile(dataDir + "/sfx.dat", BuildSampleEffectPack())) {
        *error = "cannot write " + dataDir + "/sfx.dat";
        return false;
    }
    if (!WriteBytesFile(dataDir + "/voice.dat", BuildSampleVoiceFile())) {
        *error = "cannot write " + dataDir + "/voice.dat";
        return false;
    }
    if (!WriteCdTracks(dataDir, SAMPLE_FIRST_TRACK, SAMPLE_LAST_TRACK, trackMs)) {
        *error = "cannot write the CD tracks into " + dataDir + "/music";
        return false;
    }
    return true;
}
