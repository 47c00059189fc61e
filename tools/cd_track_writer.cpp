// CD tracks: a loop of four chords over a root and at a pace that differ from track to track.
#include "tools/cd_track_writer.h"

#include <cmath>
#include <cstdio>
#include <sndfile.h>
#include <sys/stat.h>

#include "engine/wave_image.h"
#include "tools/pack_writer.h"
#include "tools/wave_writer.h"

namespace {
float Semitones(float root, int n) {
    return root * (float)std::pow(2.0, n / 12.0);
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
} // namespace

std::vector<uint8_t> BuildCdTrack(uint32_t track, uint32_t ms) {
    const PLATWAVEFORMAT f = PcmFormat(2, 22050, 16);
    float root = Semitones(130.81f, (int)(track * 5 % 12)); // a new key for each track
    static const int chords[4][3] = {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {-3, 0, 4}};
    uint32_t beat = Beat(track);
    std::vector<NOTE> notes;
    for (uint32_t at = 0, i = 0; at < ms; at += beat, ++i) {
        const int* c = chords[(i + track) % 4];
        uint32_t len = ms - at < beat ? ms - at : beat;
        notes.push_back(
            NOTE{{Semitones(root, c[0]), Semitones(root, c[1]), Semitones(root, c[2])}, len});
    }
    return BuildWaveImage(f, SynthNotes(f, notes, 0.4f));
}

bool WriteCompressedCdTrack(const std::string& path, uint32_t track, uint32_t ms) {
    bool ogg = path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
    SF_INFO info = {};
    info.samplerate = 22050;
    info.channels = 2;
    info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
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
        samples[i] = (short)(image.samples[2 * i] | image.samples[2 * i + 1] << 8);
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
