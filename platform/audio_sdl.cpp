// The SDL2 audio device: one device for the sound buffers and the CD stream, mixed in its
// callback (each buffer resampled to the device rate, with its volume, pan and the wave-out
// volume), and the lock that keeps the callback out while the main thread changes a buffer.
// Where SDL opens no device (no sound card, no sound server) the mixer runs on the silent one.
#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/alsa_quiet.h"
#include "platform/audio_internal.h"
#include "platform/little_endian.h"
#include "platform/sdl_calls.h"

namespace {
SDL_AudioDeviceID s_device = 0;
bool s_silent = false; // the device in use is the silent one
uint32_t s_refs = 0;
int s_deviceRate = 22050;
std::vector<PLATSOUNDBUFFER*> s_buffers; // guarded by the device lock
std::vector<float> s_mix;
float s_waveLeft = 1.0f;
float s_waveRight = 1.0f;

float SampleAt(const PLATSOUNDBUFFER* b, uint64_t frame, int channel) {
    const uint8_t* p = b->data.data() + frame * b->format.blockAlign;
    int c = b->format.channels == 2 ? channel : 0;
    if (b->format.bitsPerSample == 8) return ((int)p[c] - 128) / 128.0f;
    int16_t v = (int16_t)GetLE16(p + 2 * c);
    return v / 32768.0f;
}

// Adds one buffer to the mix; a sound that runs out stops, a looping one wraps.
void MixBuffer(PLATSOUNDBUFFER* b, float* out, int frames) {
    uint64_t count = b->data.size() / b->format.blockAlign;
    if (!count) return;
    float gain = PlatDecibelsToGain(b->volume);
    float panL, panR;
    PlatPanGains(b->pan, &panL, &panR);
    float gl = gain * panL * s_waveLeft, gr = gain * panR * s_waveRight;
    double step = (double)b->format.samplesPerSec / s_deviceRate;
    for (int i = 0; i < frames; ++i) {
        if (b->frame >= (double)count) {
            if (!b->looping) {
                b->playing = 0;
                b->frame = 0;
                return;
            }
            b->frame -= (double)count * (uint64_t)(b->frame / count);
        }
        uint64_t f0 = (uint64_t)b->frame;
        uint64_t f1 = f0 + 1 < count ? f0 + 1 : (b->looping ? 0 : f0);
        float t = (float)(b->frame - (double)f0);
        for (int c = 0; c < 2; ++c) {
            float s0 = SampleAt(b, f0, c), s1 = SampleAt(b, f1, c);
            out[2 * i + c] += (s0 + (s1 - s0) * t) * (c ? gr : gl);
        }
        b->frame += step;
    }
}

void Callback(void*, Uint8* stream, int len) {
    int frames = len / 4;
    s_mix.assign((size_t)frames * 2, 0.0f);
    SdlAudioMix(s_mix.data(), frames);
    int16_t* out = (int16_t*)stream;
    for (int i = 0; i < frames * 2; ++i) {
        float v = std::clamp(s_mix[i], -1.0f, 1.0f);
        out[i] = (int16_t)(v * 32767.0f);
    }
}

// SDL's default device at 22,050 Hz, 16-bit stereo, playing; false with SDL's reason.
bool OpenDevice(std::string* reason) {
    const ALSAQUIET quiet; // the reason SDL gives is said in the game's own line
    if (!SdlLibraryOpen()) {
        *reason = "SDL's library cannot be opened";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *reason = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want = {}, have = {};
    want.freq = 22050;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = Callback;
    s_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!s_device) {
        *reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s_deviceRate = have.freq > 0 ? have.freq : 22050;
    SDL_PauseAudioDevice(s_device, 0);
    return true;
}

// The drivers of this SDL that can play ("dummy" and "disk" are silent), for the user to name.
std::string PlayingDrivers() {
    std::string names;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const char* name = SDL_GetAudioDriver(i);
        if (!name || strcmp(name, "dummy") == 0 || strcmp(name, "disk") == 0) continue;
        names += names.empty() ? "" : ", ";
        names += name;
    }
    return names;
}

void ReportSilence(const std::string& reason) {
    std::string drivers = PlayingDrivers();
    fprintf(stderr,
            "No sound: SDL opened no audio device (%s); the game plays silently. Set "
            "SDL_AUDIODRIVER to pick a driver%s%s\n",
            reason.empty() ? "no reason given" : reason.c_str(), drivers.empty() ? "" : ": ",
            drivers.c_str());
}
} // namespace

void SdlAudioMix(float* out, int frames) {
    for (PLATSOUNDBUFFER* b : s_buffers)
        if (b->playing) MixBuffer(b, out, frames);
    CdMixInto(out, frames, s_deviceRate);
}

void SdlAudioPause(int pause) {
    if (s_device)
        SDL_PauseAudioDevice(s_device, pause);
    else if (s_silent)
        SilentAudioPause(pause);
}

int SdlAudioDeviceRate() {
    return s_deviceRate;
}

int32_t SdlAudioAcquire() {
    if (s_refs) {
        ++s_refs;
        return PLAT_AUDIO_OK;
    }
    std::string reason;
    if (!OpenDevice(&reason)) {
        // A machine without sound plays on: the game is silent and says so once, with the
        // reason SDL gave.
        ReportSilence(reason);
        s_deviceRate = 22050;
        s_silent = true;
        SilentAudioStart(s_deviceRate);
    }
    s_refs = 1;
    return PLAT_AUDIO_OK;
}

bool SdlAudioIsSilent() {
    return s_refs && s_silent;
}

void SdlAudioReleaseDevice() {
    if (!s_refs || --s_refs) return;
    if (s_silent) {
        SilentAudioStop();
        s_silent = false;
        return;
    }
    SDL_CloseAudioDevice(s_device);
    s_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioLock() {
    if (s_device)
        SDL_LockAudioDevice(s_device);
    else if (s_silent)
        SilentAudioLock();
}

void SdlAudioUnlock() {
    if (s_device)
        SDL_UnlockAudioDevice(s_device);
    else if (s_silent)
        SilentAudioUnlock();
}

void SdlAudioAddBuffer(PLATSOUNDBUFFER* b) {
    SdlAudioLock();
    s_buffers.push_back(b);
    SdlAudioUnlock();
}

void SdlAudioRemoveBuffer(PLATSOUNDBUFFER* b) {
    SdlAudioLock();
    s_buffers.erase(std::remove(s_buffers.begin(), s_buffers.end(), b), s_buffers.end());
    SdlAudioUnlock();
}

void SdlAudioSetWaveOutVolume(uint32_t volume) {
    SdlAudioLock();
    s_waveLeft = (volume & 0xFFFF) / 65535.0f;
    s_waveRight = (volume >> 16) / 65535.0f;
    SdlAudioUnlock();
}
