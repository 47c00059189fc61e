// CD tracks: a loop of four chords over a root and at a pace that differ from track to track;
// the looped tracks in whole bars, the game-over track closing at home, the statement's pair alike.
#include "tools/cd_track_writer.h"

#include <cmath>
#include <cstdio>
#include <sndfile.h>
#include <sys/stat.h>

#include "engine/wave_image.h"
#include "platform/little_endian.h"
#include "platform/sndfile_calls.h"
#include "tools/pack_writer.h"
#include "tools/wave_writer.h"

namespace {
enum : uint32_t {
    CHORDS_A_BAR = 4,
    ENDING_TRACK = 6,     // the game-over track, played once: it closes on its home chord
    PAIR_FIRST = 9,       // the statement's first page
    PAIR_SECOND = 10,     // its second page, in the first one's key and pace
    ENDING_LAST_BEATS = 2 // the home chord at the end rings for two beats while it dies away
};

// The chords of the loop, as steps above the key's root: home, fourth, fifth, sixth.
const int kChords[CHORDS_A_BAR][3] = {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {-3, 0, 4}};
const uint32_t HOME = 0, FIFTH = 2;

float Semitones(float root, int n) {
    return root * (float)std::pow(2.0, n / 12.0);
}

// The track whose key, pace and chords a track takes: the second page's music is the first
// page's, so that one is heard to follow the other.
uint32_t KeyTrack(uint32_t track) {
    return track == PAIR_SECOND ? PAIR_FIRST : track;
}

// Milliseconds a chord: the visits' tracks are told apart from the board's by their pace too,
// the mini-game's quick, the shop's brisk, the bank's slow.
uint32_t Beat(uint32_t track) {
    switch (track) {
    case 5: return 250;
    case 7: return 750;
    case 8: return 320;
    default: return 400 + track % 3 * 100;
    }
}

// The tracks the game plays round and round (the board's two and the statement's pair): they
// hold whole bars, so that their last chord leads into their first.
bool Loops(uint32_t track) {
    return track == 2 || track == 3 || track == PAIR_FIRST || track == PAIR_SECOND;
}

NOTE Chord(uint32_t track, uint32_t chord, uint32_t ms) {
    float root = Semitones(130.81f, (int)(KeyTrack(track) * 5 % 12)); // a key for each track
    const int* c = kChords[chord % CHORDS_A_BAR];
    // The second page's music is the first's, its top voice an octave up.
    int top = track == PAIR_SECOND ? c[2] + 12 : c[2];
    return NOTE{{Semitones(root, c[0]), Semitones(root, c[1]), Semitones(root, top)}, ms};
}

// How many beats of its own pace fit `ms`, as near as may be: a loop's count is whole bars, the
// ending track's holds at least the home chord, the fifth and the home chord's two beats.
uint32_t BeatCount(uint32_t track, uint32_t ms) {
    uint32_t beat = Beat(KeyTrack(track));
    if (Loops(track)) {
        uint32_t bar = CHORDS_A_BAR * beat;
        uint32_t bars = (ms + bar / 2) / bar;
        return CHORDS_A_BAR * (bars ? bars : 1);
    }
    uint32_t beats = (ms + beat / 2) / beat;
    return beats > ENDING_LAST_BEATS + 2 ? beats : ENDING_LAST_BEATS + 2;
}

// The other tracks keep their pace and stop where `ms` ends, mid-chord if need be.
std::vector<NOTE> PlainScore(uint32_t track, uint32_t ms) {
    std::vector<NOTE> score;
    const uint32_t beat = Beat(track);
    for (uint32_t at = 0, i = 0; at < ms; at += beat, ++i)
        score.push_back(Chord(track, (i + track) % CHORDS_A_BAR, ms - at < beat ? ms - at : beat));
    return score;
}

// The PCM of the ending track's last note, dying away to silence (16-bit samples).
void DieAway(std::vector<uint8_t>* pcm, size_t from) {
    const size_t frames = (pcm->size() - from) / 4; // stereo
    for (size_t i = 0; i < frames; ++i) {
        double left = 1.0 - (double)(i + 1) / (double)frames;
        for (size_t side = 0; side < 2; ++side) {
            size_t at = from + 4 * i + 2 * side;
            int16_t v = (int16_t)GetLE16(&(*pcm)[at]);
            v = (int16_t)std::lround(v * left * left);
            (*pcm)[at] = (uint8_t)v;
            (*pcm)[at + 1] = (uint8_t)((uint16_t)v >> 8);
        }
    }
}
} // namespace

std::vector<NOTE> CdTrackScore(uint32_t track, uint32_t ms) {
    if (!Loops(track) && track != ENDING_TRACK) return PlainScore(track, ms);
    const uint32_t beats = BeatCount(track, ms);
    const bool ending = track == ENDING_TRACK;
    // The ending starts at home; the others where their cycle has always started.
    const uint32_t first = ending ? HOME : KeyTrack(track);
    const uint32_t notes = ending ? beats - ENDING_LAST_BEATS + 1 : beats;
    // The beats share `ms` out whole milliseconds at a time, so the track lasts `ms`.
    auto start = [&](uint32_t beat) { return (uint32_t)((uint64_t)ms * beat / beats); };
    std::vector<NOTE> score;
    for (uint32_t i = 0; i < notes; ++i) {
        uint32_t chord = (first + i) % CHORDS_A_BAR;
        uint32_t end = i + 1 == notes ? ms : start(i + 1);
        if (ending && i + 2 == notes) chord = FIFTH;
        if (ending && i + 1 == notes) chord = HOME;
        score.push_back(Chord(track, chord, end - start(i)));
    }
    return score;
}

std::vector<uint8_t> BuildCdTrack(uint32_t track, uint32_t ms) {
    const PLATWAVEFORMAT f = PcmFormat(2, 22050, 16);
    std::vector<NOTE> score = CdTrackScore(track, ms);
    if (track != ENDING_TRACK) return BuildWaveImage(f, SynthNotes(f, score, 0.4f));
    NOTE last = score.back();
    score.pop_back();
    std::vector<uint8_t> pcm = SynthNotes(f, score, 0.4f);
    size_t from = pcm.size();
    std::vector<uint8_t> tail = SynthNotes(f, {last}, 0.4f);
    pcm.insert(pcm.end(), tail.begin(), tail.end());
    DieAway(&pcm, from);
    return BuildWaveImage(f, pcm);
}

bool WriteCompressedCdTrack(const std::string& path, uint32_t track, uint32_t ms) {
    bool ogg = path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
    SF_INFO info = {};
    info.samplerate = 22050;
    info.channels = 2;
    info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    SNDFILE* f = SndfileLibraryOpen() ? sf_open(path.c_str(), SFM_WRITE, &info) : nullptr;
    if (!f) return false;
    // The samples of the WAV track.
    std::vector<uint8_t> wav = BuildCdTrack(track, ms);
    WAVEIMAGE image;
    if (ParseWaveImage(wav.data(), wav.size(), &image) != WAVE_PARSE_OK) {
        sf_close(f);
        return false;
    }
    std::vector<short> samples(image.length / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = (short)GetLE16(image.samples + 2 * i);
    sf_count_t frames = (sf_count_t)samples.size() / 2;
    bool ok = sf_writef_short(f, samples.data(), frames) == frames;
    return sf_close(f) == 0 && ok;
}

bool WriteCdTracks(const std::string& dataDir, uint32_t first, uint32_t last, uint32_t ms) {
    std::string folder = dataDir + "/music";
    mkdir(folder.c_str(), 0755);
    for (uint32_t t = first; t <= last; ++t) {
        char name[32];
        snprintf(name, sizeof name, "/track%02u.wav", t);
        if (!WriteBytesFile(folder + name, BuildCdTrack(t, ms))) return false;
    }
    return true;
}
