// What the headless audio recorded (every start, stop and change of sound buffers and of the CD
// device), and the failures that tests inject into it.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio.h"

enum PLATAUDIOEVENTKIND : uint32_t {
    PLAT_AUDIO_EV_OPEN,
    PLAT_AUDIO_EV_CLOSE,
    PLAT_AUDIO_EV_CREATE, // value: bytes
    PLAT_AUDIO_EV_RELEASE,
    PLAT_AUDIO_EV_PLAY, // value: flags; hash: FNV-1a of the buffer's bytes
    PLAT_AUDIO_EV_STOP,
    PLAT_AUDIO_EV_PAN,             // value: pan
    PLAT_AUDIO_EV_VOLUME,          // value: volume
    PLAT_AUDIO_EV_WAVE_OUT_VOLUME, // value: volume word
    PLAT_AUDIO_EV_CD_OPEN,
    PLAT_AUDIO_EV_CD_CLOSE,
    PLAT_AUDIO_EV_CD_PLAY, // value: from track, value2: to track (0 = end of the disc)
    PLAT_AUDIO_EV_CD_STOP,
    PLAT_AUDIO_EV_CD_VOLUME, // value: volume word
};

struct PLATAUDIOEVENT {
    PLATAUDIOEVENTKIND kind;
    uint64_t timeMs; // virtual clock
    uint32_t buffer; // the buffer's number (from 1, in order of creation), 0 for others
    int64_t value;
    int64_t value2;
    uint32_t hash;
    PLATWAVEFORMAT format; // CREATE only
};

const std::vector<PLATAUDIOEVENT>& PlatHeadlessAudioEvents();
void PlatHeadlessClearAudioEvents();

enum PLATAUDIOFAIL : uint32_t {
    PLAT_AUDIO_FAIL_OPEN,
    PLAT_AUDIO_FAIL_CREATE,
    PLAT_AUDIO_FAIL_LOCK,
    PLAT_AUDIO_FAIL_CD_OPEN,
    PLAT_AUDIO_FAIL_CD_VOLUME, // reading and setting the CD line volume
    PLAT_AUDIO_FAIL_COUNT,
};
// The next `count` calls of that kind fail (0 ends an injection).
void PlatHeadlessFailAudio(PLATAUDIOFAIL what, uint32_t count);

// Number of sound buffers alive, for leak checks.
uint32_t PlatHeadlessLiveSoundBuffers();
// FNV-1a over bytes, the hash that PLAY events carry.
uint32_t PlatAudioHash(const void* data, uint32_t bytes);
