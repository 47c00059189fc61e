// The SDL2 CD stream: the track files decoded as they play, one after another, resampled to the
// device rate and mixed with the CD line volume alone (never the wave-out volume).
#include <sndfile.h>

#include "platform/audio_internal.h"
#include "platform/cd_internal.h"
#include "platform/sndfile_calls.h"

namespace {
// Guarded by the audio device lock (the mixer runs with it held).
struct CDSTREAM {
    std::vector<std::string> paths;
    size_t next = 0; // the next file to open
    SNDFILE* file = nullptr;
    int channels = 0;
    int rate = 0;
    std::vector<float> chunk;
    size_t chunkFrames = 0;
    size_t chunkPos = 0;
    float a[2] = {0, 0}, b[2] = {0, 0}; // the two source frames around the output position
    double frac = 0;
    int active = 0;
    int primed = 0;
    float gainL = 1.0f, gainR = 1.0f;
};
CDSTREAM s_cd;

// Opens the next file of the range; 0 at the end of it.
int OpenNext(CDSTREAM& s) {
    if (s.file) {
        sf_close(s.file);
        s.file = nullptr;
    }
    while (s.next < s.paths.size() && SndfileLibraryOpen()) {
        SF_INFO info = {};
        s.file = sf_open(s.paths[s.next++].c_str(), SFM_READ, &info);
        if (s.file && info.channels > 0 && info.samplerate > 0) {
            s.channels = info.channels;
            s.rate = info.samplerate;
            s.chunkFrames = s.chunkPos = 0;
            return 1;
        }
        if (s.file) sf_close(s.file);
        s.file = nullptr;
    }
    return 0;
}

// The next source frame as stereo; 0 when the range has ended.
int NextFrame(CDSTREAM& s, float* frame) {
    while (s.chunkPos >= s.chunkFrames) {
        if (!s.file && !OpenNext(s)) return 0;
        s.chunk.resize(4096 * (size_t)s.channels);
        sf_count_t n = sf_readf_float(s.file, s.chunk.data(), 4096);
        if (n <= 0) {
            if (!OpenNext(s)) return 0;
            continue;
        }
        s.chunkFrames = (size_t)n;
        s.chunkPos = 0;
    }
    const float* p = &s.chunk[s.chunkPos++ * (size_t)s.channels];
    frame[0] = p[0];
    frame[1] = s.channels > 1 ? p[1] : p[0];
    return 1;
}

void Finish(CDSTREAM& s) {
    if (s.file) sf_close(s.file);
    s.file = nullptr;
    s.active = 0;
}
} // namespace

void CdMixInto(float* out, int frames, int deviceRate) {
    CDSTREAM& s = s_cd;
    if (!s.active) return;
    if (!s.primed) {
        if (!NextFrame(s, s.a) || !NextFrame(s, s.b)) {
            Finish(s);
            return;
        }
        s.primed = 1;
    }
    for (int i = 0; i < frames; ++i) {
        out[2 * i] += (s.a[0] + (s.b[0] - s.a[0]) * (float)s.frac) * s.gainL;
        out[2 * i + 1] += (s.a[1] + (s.b[1] - s.a[1]) * (float)s.frac) * s.gainR;
        s.frac += (double)s.rate / deviceRate;
        while (s.frac >= 1.0) {
            s.frac -= 1.0;
            s.a[0] = s.b[0];
            s.a[1] = s.b[1];
            if (!NextFrame(s, s.b)) {
                Finish(s);
                return;
            }
        }
    }
}

int CdStreamStart(const std::vector<std::string>& paths) {
    CdStreamStop();
    SdlAudioLock();
    s_cd.paths = paths;
    s_cd.next = 0;
    s_cd.frac = 0;
    s_cd.primed = 0;
    int ok = OpenNext(s_cd);
    s_cd.active = ok;
    SdlAudioUnlock();
    return ok;
}

void CdStreamStop() {
    SdlAudioLock();
    Finish(s_cd);
    s_cd.paths.clear();
    SdlAudioUnlock();
}

int CdStreamActive() {
    SdlAudioLock();
    int active = s_cd.active;
    SdlAudioUnlock();
    return active;
}

void CdStreamSetVolume(uint32_t volume) {
    SdlAudioLock();
    s_cd.gainL = (volume & 0xFFFF) / 65535.0f;
    s_cd.gainR = (volume >> 16) / 65535.0f;
    SdlAudioUnlock();
}
