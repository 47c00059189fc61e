// Inside the platform layer: what the sound buffers and the wave-out volume ask of the audio
// backend in use, the SDL2 mixer or the headless recorder.
#pragma once
#include <cstdint>

#include "platform/audio_headless.h"

struct PLATSOUNDBUFFER;

class PLATAUDIODEVICE {
public:
    // Takes the device for one more user, at the wave-out volume; PLAT_AUDIO_OK or the error.
    virtual int32_t Open(uint32_t waveOutVolume) = 0;
    virtual void Close() = 0;
    // True when the next buffer, or the next lock, is to fail (headless: an injected failure).
    virtual bool RefusesBuffer() = 0;
    virtual bool RefusesLock() = 0;
    // A buffer made, and one about to be deleted.
    virtual void Add(PLATSOUNDBUFFER* buffer) = 0;
    virtual void Remove(PLATSOUNDBUFFER* buffer) = 0;
    // Keeps the mixer out while a buffer changes (headless: nothing mixes).
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    // The play cursor moved to a byte on a whole sample frame.
    virtual void Seek(PLATSOUNDBUFFER* buffer, uint32_t offset) = 0;
    // The byte the play cursor stands on now.
    virtual uint32_t Cursor(PLATSOUNDBUFFER* buffer) = 0;
    virtual void Play(PLATSOUNDBUFFER* buffer, uint32_t flags) = 0;
    virtual void Stop(PLATSOUNDBUFFER* buffer) = 0;
    // Brings the buffer's playing state up to now before it is read (headless: a sound that has
    // run out on the virtual clock stops here).
    virtual void Catch(PLATSOUNDBUFFER* buffer) = 0;
    // A change of pan or volume, recorded by the headless backend (the mixer reads the buffer).
    virtual void Changed(PLATAUDIOEVENTKIND kind, const PLATSOUNDBUFFER* buffer, int64_t value) = 0;
    virtual void SetWaveOutVolume(uint32_t volume) = 0;

protected:
    // Each backend's device lives as long as the program: none is deleted.
    ~PLATAUDIODEVICE() = default;
};

PLATAUDIODEVICE* HeadlessAudioDevice();
PLATAUDIODEVICE* SdlAudioDevice();

// The audio device of the backend in use, chosen when the platform opens.
extern PLATAUDIODEVICE* g_PlatAudio;
