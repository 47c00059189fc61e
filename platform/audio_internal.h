// Inside the platform layer: the sound buffer record and what the two audio backends provide.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_headless.h"

struct PLATSOUNDBUFFER {
    uint32_t number; // from 1, in order of creation (recordings name buffers by it)
    PLATWAVEFORMAT format;
    std::vector<uint8_t> data;
    std::vector<uint8_t> scratch; // what a lock hands out, copied in at the unlock
    uint32_t lockOffset;
    uint32_t locked;
    int32_t pan;
    int32_t volume;
    uint32_t playing;
    uint32_t looping;
    double frame;     // SDL2: play cursor in sample frames, moved by the mixer
    uint64_t startMs; // headless: when it started, and from which byte
    uint32_t startByte;
    uint32_t stopByte; // headless: cursor while stopped
};

// SDL2 backend: the device (shared by sound buffers and the CD stream, counted), and the lock
// that keeps its mixer out while a buffer or the CD stream changes. Where SDL opens no device the
// silent one is taken, with a line on standard error.
int32_t SdlAudioAcquire();
// True while the device in use is the silent one: nothing is heard and no volume is set.
bool SdlAudioIsSilent();
void SdlAudioReleaseDevice();
void SdlAudioLock();
void SdlAudioUnlock();
void SdlAudioAddBuffer(PLATSOUNDBUFFER* buffer);
void SdlAudioRemoveBuffer(PLATSOUNDBUFFER* buffer);
void SdlAudioSetWaveOutVolume(uint32_t volume);
// The mix of every playing buffer and the CD stream, as the callback makes it: interleaved
// stereo at the device rate. Tests pause the device and call it themselves.
void SdlAudioMix(float* out, int frames);
void SdlAudioPause(int pause);
int SdlAudioDeviceRate();
// Mixes the CD stream into interleaved stereo at the device rate; the audio lock is held.
void CdMixInto(float* out, int frames, int deviceRate);

// The silent device: a thread that runs the mixer at `rate` in real time and drops its output.
void SilentAudioStart(int rate);
void SilentAudioStop();
bool SilentAudioRunning();
void SilentAudioLock();
void SilentAudioUnlock();
void SilentAudioPause(int pause);

// Headless backend: recordings and injected failures.
void HeadlessAudioRecord(PLATAUDIOEVENTKIND kind, uint32_t buffer, int64_t value, int64_t value2,
                         uint32_t hash, const PLATWAVEFORMAT* format);
// 1 when an injected failure of that kind takes this call.
int HeadlessAudioShouldFail(PLATAUDIOFAIL what);
// Back to a fresh start: recordings, failures, open counts, the CD device.
void HeadlessAudioReset();
void AudioResetOpenCount();
void HeadlessCdReset();
void HeadlessAudioCountBuffer(int delta);

// Byte length of a whole number of sample frames and the milliseconds they last.
uint64_t AudioBytesToMs(const PLATWAVEFORMAT& format, uint64_t bytes);
uint64_t AudioMsToBytes(const PLATWAVEFORMAT& format, uint64_t ms);
