// The sound object: eight channels on which whole RIFF/WAVE images (or raw PCM) are copied into
// new sound buffers that play by themselves, and the sound-effect pack played by number.
#pragma once
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "engine/sound_effect.h"
#include "platform/audio.h"

class RESPACK;

enum : uint32_t {
    SOUND_CHANNEL_COUNT = 8,
    SOUND_CHANNEL_RESERVED = 8, // channel flag: held by its owner
};

struct SOUNDCHANNEL {
    uint32_t flags;
    int32_t pan;    // -10000 (left) .. 10000 (right)
    int32_t volume; // 0..100, linear in decibels: volume x 100 - 10000 hundredths of a decibel
    PLATSOUNDBUFFER* buffer; // of the last sound started here, or null
};

class SOUNDOBJ {
public:
    SOUNDOBJ();
    ~SOUNDOBJ();
    SOUNDOBJ(const SOUNDOBJ&) = delete;
    SOUNDOBJ& operator=(const SOUNDOBJ&) = delete;

    // Opens the audio device; 0 on success, 1 after an error box.
    uint32_t Init();
    // Opens the effect pack; its result (0 = failure).
    int OpenBank(const char* fileName, uint32_t poolSize);

    // The lowest channel neither reserved nor playing, now reserved; -1 when there is none.
    int32_t AllocChannel();
    uint32_t FreeChannel(int32_t channel);
    uint32_t SetPan(int32_t channel, int32_t pan);
    uint32_t SetVolume(int32_t channel, int32_t volume);
    uint32_t Stop(int32_t channel);
    // 1 while the channel's sound plays; a quiet buffer is released here.
    uint32_t IsPlaying(int32_t channel);
    // Starts effect `number` of the pack; 1 when it started.
    uint32_t Play(int32_t channel, uint32_t number, uint32_t loop);
    // Starts a RIFF/WAVE image of `size` bytes held by the caller, once; 1 when it started.
    // `name` says which file or entry it is in the line that refuses it.
    uint32_t PlayData(int32_t channel, const uint8_t* image, size_t size,
                      const char* name = "a sound");
    // Play once on a channel taken and given back at once; 1 when a channel was free.
    uint32_t PlayEffect(uint32_t number);
    uint32_t GetEffectCount();
    void SetEnabled(uint32_t flag) { enabled = flag; }
    // One line on standard error for a sound refused, the first time it is refused.
    void Refused(const std::string& name, const char* why);

    SOUNDCHANNEL channels[SOUND_CHANNEL_COUNT];
    RESPACK* effectPack;
    PLATWAVEFORMAT waveFormat; // of the last RIFF/WAVE sound started; raw data plays in it
    uint32_t deviceOpen;
    uint32_t enabled;

private:
    uint32_t Start(int32_t channel, const uint8_t* data, size_t size, bool allowRaw, bool loop,
                   const std::string& name);
    std::string effectFile;        // the effect pack, as opened
    std::set<std::string> refused; // the sounds already said to be refused
    void ApplyPan(SOUNDCHANNEL& c);
    void ApplyVolume(SOUNDCHANNEL& c);
};

extern SOUNDOBJ* g_Sound;
