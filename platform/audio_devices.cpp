// The two audio devices behind the sound buffers: the headless one reckons each play cursor from
// the virtual clock and records every change; the SDL2 one leaves the cursors to the mixer and
// changes a buffer under the mixer's lock.
#include "platform/audio_device.h"

#include "platform/audio_internal.h"
#include "platform/timer.h"

namespace audio_devices {
// Where the cursor of a buffer stands now; a sound that has run out stops here.
uint32_t ReckonedCursor(PLATSOUNDBUFFER* b) {
    uint32_t size = (uint32_t)b->data.size();
    // While stopped, only stopByte counts; startMs and startByte mean something only while playing
    // is set.
    if (!b->playing) return b->stopByte;
    uint64_t elapsed = PlatTimeMs() - b->startMs;
    if (b->looping) {
        // With 1,000 bytes of data, a start at byte 200 and 1,900 bytes elapsed, the sum is 2,100
        // and the cursor stands at byte 100.
        uint64_t pos = b->startByte + AudioMsToBytes(b->format, elapsed);
        return (uint32_t)(pos % size);
    }
    // The time left runs from startByte, so a sound started half way ends in half its length.
    // Nothing watches for the end: playing stays set until some call reckons the cursor.
    if (elapsed >= AudioBytesToMs(b->format, size - b->startByte)) {
        b->playing = 0;
        b->stopByte = 0;
        return 0;
    }
    return b->startByte + (uint32_t)AudioMsToBytes(b->format, elapsed);
}

// A play, stop or move starts the reckoning again from the cursor of now.
void Rebase(PLATSOUNDBUFFER* b, uint32_t byte) {
    // Both bytes are set so that the cursor reads the same whether or not the buffer plays. The
    // caller must reckon the old cursor first, as its start time is lost here.
    b->startMs = PlatTimeMs();
    b->startByte = byte;
    b->stopByte = byte;
}

// A null buffer marks an event of the whole device, recorded under number 0.
void RecordOf(PLATAUDIOEVENTKIND kind, const PLATSOUNDBUFFER* b, int64_t value, uint32_t hash = 0) {
    HeadlessAudioRecord(kind, b ? b->number : 0, value, 0, hash, nullptr);
}

class HEADLESSAUDIO final : public PLATAUDIODEVICE {
public:
    int32_t Open(uint32_t) override {
        if (HeadlessAudioShouldFail(PLAT_AUDIO_FAIL_OPEN)) return PLAT_AUDIO_ERR_NO_DEVICE;
        RecordOf(PLAT_AUDIO_EV_OPEN, nullptr, 0);
        return PLAT_AUDIO_OK;
    }
    void Close() override { RecordOf(PLAT_AUDIO_EV_CLOSE, nullptr, 0); }
    // Asking uses up one injected failure, so ask once per attempt.
    bool RefusesBuffer() override { return HeadlessAudioShouldFail(PLAT_AUDIO_FAIL_CREATE); }
    bool RefusesLock() override { return HeadlessAudioShouldFail(PLAT_AUDIO_FAIL_LOCK); }
    void Add(PLATSOUNDBUFFER* b) override {
        HeadlessAudioRecord(PLAT_AUDIO_EV_CREATE, b->number, (int64_t)b->data.size(), 0, 0,
                            &b->format);
        HeadlessAudioCountBuffer(1);
    }
    // Must run while the buffer still exists: the event takes its number.
    void Remove(PLATSOUNDBUFFER* b) override {
        RecordOf(PLAT_AUDIO_EV_RELEASE, b, 0);
        HeadlessAudioCountBuffer(-1);
    }
    void Lock() override {}
    void Unlock() override {}
    void Seek(PLATSOUNDBUFFER* b, uint32_t offset) override {
        // Called for its side effect: a sound that has already run out is stopped. Without it,
        // Rebase would give that sound a new start time and it would play on from `offset`.
        ReckonedCursor(b);
        Rebase(b, offset);
    }
    uint32_t Cursor(PLATSOUNDBUFFER* b) override { return ReckonedCursor(b); }
    void Play(PLATSOUNDBUFFER* b, uint32_t flags) override {
        // Reckoned before the flags change, because the old playing and looping states decide
        // where the cursor is. A stopped buffer resumes from stopByte, and a playing one carries
        // on from its present byte.
        Rebase(b, ReckonedCursor(b));
        b->playing = 1;
        b->looping = (flags & PLAT_SOUND_LOOP) ? 1 : 0;
        RecordOf(PLAT_AUDIO_EV_PLAY, b, flags,
                 PlatAudioHash(b->data.data(), (uint32_t)b->data.size()));
    }
    void Stop(PLATSOUNDBUFFER* b) override {
        // Taken before playing is cleared; afterwards the reckoning would return the old stopByte.
        // A sound begun at byte 0 and stopped 500 bytes in would then resume from 0 instead of
        // 500.
        uint32_t cursor = ReckonedCursor(b);
        b->playing = 0;
        Rebase(b, cursor);
        RecordOf(PLAT_AUDIO_EV_STOP, b, 0);
    }
    void Catch(PLATSOUNDBUFFER* b) override { ReckonedCursor(b); }
    void Changed(PLATAUDIOEVENTKIND kind, const PLATSOUNDBUFFER* b, int64_t value) override {
        RecordOf(kind, b, value);
    }
    void SetWaveOutVolume(uint32_t volume) override {
        RecordOf(PLAT_AUDIO_EV_WAVE_OUT_VOLUME, nullptr, volume);
    }
};

class SDLAUDIO final : public PLATAUDIODEVICE {
public:
    int32_t Open(uint32_t waveOutVolume) override {
        int32_t r = SdlAudioAcquire();
        if (r != PLAT_AUDIO_OK) return r;
        // Set after the device is acquired, since the lock around the volume takes hold only on an
        // open device.
        SdlAudioSetWaveOutVolume(waveOutVolume);
        return PLAT_AUDIO_OK;
    }
    void Close() override { SdlAudioReleaseDevice(); }
    bool RefusesBuffer() override { return false; }
    bool RefusesLock() override { return false; }
    void Add(PLATSOUNDBUFFER* b) override { SdlAudioAddBuffer(b); }
    void Remove(PLATSOUNDBUFFER* b) override { SdlAudioRemoveBuffer(b); }
    void Lock() override { SdlAudioLock(); }
    void Unlock() override { SdlAudioUnlock(); }
    void Seek(PLATSOUNDBUFFER* b, uint32_t offset) override {
        SdlAudioLock();
        // The division drops a partial frame: offset 10 with 4-byte frames gives frame 2.
        b->frame = offset / b->format.blockAlign;
        SdlAudioUnlock();
    }
    uint32_t Cursor(PLATSOUNDBUFFER* b) override {
        SdlAudioLock();
        // The mixer leaves fractions when it resamples. The cast drops them before multiplying, so
        // frame 2.75 with 4-byte frames reads as byte 8.
        uint32_t cursor = (uint32_t)b->frame * b->format.blockAlign;
        SdlAudioUnlock();
        return cursor;
    }
    void Play(PLATSOUNDBUFFER* b, uint32_t flags) override {
        SdlAudioLock();
        // The frame is left alone here and in Stop, so playing again resumes where the sound
        // stopped.
        b->playing = 1;
        b->looping = (flags & PLAT_SOUND_LOOP) ? 1 : 0;
        SdlAudioUnlock();
    }
    void Stop(PLATSOUNDBUFFER* b) override {
        SdlAudioLock();
        b->playing = 0;
        SdlAudioUnlock();
    }
    // The mixer clears playing itself when a sound runs out.
    void Catch(PLATSOUNDBUFFER*) override {}
    void Changed(PLATAUDIOEVENTKIND, const PLATSOUNDBUFFER*, int64_t) override {}
    void SetWaveOutVolume(uint32_t volume) override { SdlAudioSetWaveOutVolume(volume); }
};

// Neither device holds state of its own, and constinit makes both usable from other static
// initializers.
constinit HEADLESSAUDIO s_headlessDevice;
constinit SDLAUDIO s_sdlDevice;
} // namespace audio_devices

PLATAUDIODEVICE* HeadlessAudioDevice() {
    return &audio_devices::s_headlessDevice;
}

PLATAUDIODEVICE* SdlAudioDevice() {
    return &audio_devices::s_sdlDevice;
}
