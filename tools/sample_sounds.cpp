// The sample sounds. Effects: a pitch from two octaves and one of six shapes (blip, rise, fall,
// chord, arpeggio, long tone), the train's looping rumble, a held tool's hit, a blow, and the
// die's ticks and the menus' click, short and dry. Voices: two-syllable tones (spoken lines and
// menus) or three-syllable ones (tool use and event lines) pitched by character, shaped by
// category and sample, and the turn menu's items, the round end's lines and the cry of a caught
// player, tunes of their own; 8 kHz 8-bit so that 1,710 of them stay small.
#include "tools/sample_sounds.h"

#include <algorithm>
#include <cmath>

#include "tools/cd_track_writer.h"
#include "tools/pack_writer.h"
#include "tools/wave_writer.h"

const uint32_t kSampleVoiceCounts[4] = {140, 64, 44, 37};
const uint32_t kSamplePhraseLines[SAMPLE_PHRASE_LINES] = {56, 57, 59, 62};

namespace {
float Step(float hz, int semitones) {
    return hz * (float)std::pow(2.0, semitones / 12.0);
}

NOTE One(float hz, uint32_t ms) {
    return NOTE{{hz, 0, 0}, ms};
}

// 16-bit little-endian samples of `v`, scaled so that its peak is `level` of full scale.
std::vector<uint8_t> Pcm16(const std::vector<double>& v, double level) {
    double peak = 1e-9;
    for (double x : v)
        peak = std::max(peak, std::fabs(x));
    std::vector<uint8_t> out;
    for (double x : v) {
        int sample = (int)std::lround(x / peak * level * 32767);
        out.push_back((uint8_t)(sample & 0xFF));
        out.push_back((uint8_t)(sample >> 8 & 0xFF));
    }
    return out;
}

// The train's running sound, one second that loops without a seam: a low rumble of noise, the
// engine's hum and the wheels' clickety-clack over the rail joints twice a second. Every part
// repeats with the loop: the hum in whole cycles, the noise filtered round the loop (its filter
// runs through the buffer twice, so that its end leads into its start), the clacks' tails
// wrapped round to the start.
std::vector<uint8_t> Rumble(uint32_t rate) {
    const uint32_t n = rate;
    const double twoPi = 6.283185307179586;
    std::vector<double> noise(n), v(n, 0.0);
    uint32_t seed = 12345;
    for (double& x : noise) {
        seed = seed * 1103515245u + 12345u;
        x = (double)(seed >> 16 & 0x7FFF) / 16384.0 - 1.0;
    }
    std::vector<double> low(n, 0.0);
    double a = 0, b = 0;
    for (uint32_t pass = 0; pass < 2; ++pass)
        for (uint32_t i = 0; i < n; ++i) {
            a += 0.02 * (noise[i] - a);
            b += 0.02 * (a - b);
            low[i] = b;
        }
    for (uint32_t i = 0; i < n; ++i) {
        double t = (double)i / rate;
        v[i] = 6.0 * low[i] + 0.12 * std::sin(twoPi * 55 * t) + 0.08 * std::sin(twoPi * 83 * t);
    }
    const double kClacks[4] = {0.0, 0.11, 0.5, 0.61};
    for (double at : kClacks)
        for (uint32_t k = 0; k < rate / 20; ++k) {
            double t = (double)k / rate;
            uint32_t i = ((uint32_t)(at * rate) + k) % n;
            v[i] += 0.35 * std::exp(-t / 0.012) * std::sin(twoPi * 190 * t) +
                    0.25 * std::exp(-t / 0.006) * noise[(i * 7) % n];
        }
    return Pcm16(v, 0.7);
}

// The tool's hit when a held tool is set off: a thump that drops from 150 to 50 Hz, a crack of
// noise and a short metallic ring over it, loudest at once and gone within a third of a second,
// so that it sounds like a blow and like none of the tones.
std::vector<uint8_t> Hit(uint32_t rate) {
    const uint32_t n = rate * 3 / 10;
    const double twoPi = 6.283185307179586;
    std::vector<double> v(n);
    uint32_t seed = 4321;
    double phase = 0;
    for (uint32_t i = 0; i < n; ++i) {
        double t = (double)i / rate;
        seed = seed * 1103515245u + 12345u;
        double noise = (double)(seed >> 16 & 0x7FFF) / 16384.0 - 1.0;
        phase += twoPi * (50 + 100 * std::exp(-t / 0.03)) / rate;
        v[i] = std::exp(-t / 0.07) * std::sin(phase) + 0.6 * std::exp(-t / 0.006) * noise +
               0.25 * std::exp(-t / 0.04) * std::sin(twoPi * 1250 * t);
    }
    return Pcm16(v, 0.9);
}

std::vector<NOTE> EffectNotes(uint32_t n) {
    switch (n) {
    // The die's two ticks, which alternate while it turns, and the menus' hover and click: short
    // and dry, each plainly its own.
    case SAMPLE_TICK_EFFECT: return {NOTE{{2100, 3150, 0}, 22}};
    case SAMPLE_TOCK_EFFECT: return {NOTE{{1050, 1580, 0}, 30}};
    case SAMPLE_CLICK_EFFECT: return {NOTE{{660, 990, 0}, 35}, NOTE{{1320, 1980, 0}, 55}};
    default: break;
    }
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

// Tool use (category 2) and event lines (category 3): three syllables, the first two set by the
// sample alone (12 x 12 pairs), the third rising for a tool and falling for an event, each
// category with syllables of its own lengths, so that no two of them sound alike.
std::vector<uint8_t> ThreeSyllables(const PLATWAVEFORMAT& f, float base, uint32_t category,
                                    uint32_t sample) {
    float first = Step(base, (int)(sample % 12));
    float second = Step(base, (int)(sample / 12 % 12) - 5);
    bool tool = category == 2;
    float third = Step(first, tool ? 5 : -7);
    uint32_t ms = tool ? 90 : 130;
    return BuildWaveImage(
        f, SynthNotes(f, {One(first, ms), One(second, ms), One(third, ms + 60)}, 0.6f));
}
// A turn-menu item's voice, in the character's pitch: roll tumbles down and leaps up, tool
// rises a fourth and then the octave, system repeats a note, map climbs a chord, status goes up
// and back; three or four notes each, so that none sounds like a spoken line's two.
std::vector<uint8_t> MenuVoice(const PLATWAVEFORMAT& f, float base, uint32_t item) {
    static const int kSteps[SAMPLE_MENU_VOICES][4] = {
        {7, 3, 0, 9}, {0, 5, 5, 12}, {4, 4, 4, -1}, {0, 4, 7, -1}, {0, 7, 0, -1}};
    std::vector<NOTE> notes;
    for (int step : kSteps[item])
        if (step >= 0) notes.push_back(One(Step(base, step), item == 0 ? 60 : 90));
    return BuildWaveImage(f, SynthNotes(f, notes, 0.6f));
}

// The lines the round end and a leaving player say (the month has come, on we go after the
// statement, someone has left, the result): four syllables each, a tune of its own in the
// character's pitch, so that they stand out from the two-syllable lines; -1 for another line.
int PhraseOf(uint32_t line) {
    for (uint32_t i = 0; i < SAMPLE_PHRASE_LINES; ++i)
        if (kSamplePhraseLines[i] == line) return (int)i;
    return -1;
}

// A phrase lasts `ms` in all, as long as a two-syllable line of its number would: the game's
// waits for a voice to end take as many frames as with any other line. The last syllable is
// held longest.
std::vector<uint8_t> Phrase(const PLATWAVEFORMAT& f, float base, int phrase, uint32_t ms) {
    static const int kSteps[SAMPLE_PHRASE_LINES][4] = {
        {0, 4, 7, 12}, // a rising call
        {7, 4, 5, 0},  // down to rest
        {3, 2, 0, -5}, // sinking
        {0, 7, 4, 12}, // a leap and the octave
    };
    const uint32_t syllable = ms / 5;
    std::vector<NOTE> notes;
    for (int i = 0; i < 4; ++i)
        notes.push_back(One(Step(base, kSteps[phrase][i]), i == 3 ? ms - 3 * syllable : syllable));
    return BuildWaveImage(f, SynthNotes(f, notes, 0.6f));
}

// The cry of a player caught by a trap or carried off, in the character's pitch: a wail that
// leaps up a fifth in quick steps and slides down an octave and a half, pulsing as it goes
// ("whoa-a-a-a").
std::vector<uint8_t> Cry(const PLATWAVEFORMAT& f, float base) {
    std::vector<NOTE> notes;
    for (int step = 0; step <= 7; step += 2)
        notes.push_back(One(Step(base, step + 5), 30));
    for (int step = 7; step >= -12; --step)
        notes.push_back(One(Step(base, step + 5), 35));
    return BuildWaveImage(f, SynthNotes(f, notes, 0.7f));
}
} // namespace

std::vector<uint8_t> SampleEffect(uint32_t n) {
    const PLATWAVEFORMAT f = PcmFormat(1, 22050, 16);
    if (n == SAMPLE_LOOPING_EFFECT) return BuildWaveImage(f, Rumble(f.samplesPerSec));
    if (n == SAMPLE_HIT_EFFECT) return BuildWaveImage(f, Hit(f.samplesPerSec));
    return BuildWaveImage(f, SynthNotes(f, EffectNotes(n), 0.5f));
}

std::vector<uint8_t> SampleVoice(uint32_t group, uint32_t category, uint32_t sample) {
    const PLATWAVEFORMAT f = PcmFormat(1, 8000, 8);
    float base = 180.0f + 40.0f * (float)group;
    if (category >= 2) return ThreeSyllables(f, base, category, sample);
    if (category == 0 && sample == SAMPLE_CRY_VOICE) return Cry(f, base);
    if (category == 1 && sample >= SAMPLE_MENU_VOICE_FIRST &&
        sample < SAMPLE_MENU_VOICE_FIRST + SAMPLE_MENU_VOICES)
        return MenuVoice(f, base, sample - SAMPLE_MENU_VOICE_FIRST);
    float first = Step(base, (int)(sample % 7) + (int)category * 2);
    float second = Step(base, (int)(sample / 7 % 5) - 2);
    uint32_t ms = 120 + sample % 5 * 30;
    if (category == 0 && PhraseOf(sample + 1) >= 0)
        return Phrase(f, base, PhraseOf(sample + 1), 2 * ms + 40);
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
