// The sound object's channels: each start copies a whole image into a new sound buffer, which
// lives until the channel is found quiet, reserved anew or the object is destroyed.
#include "engine/sound.h"

#include <cstdio>
#include <cstring>

#include "engine/memory.h"
#include "engine/res_pack.h"
#include "engine/wave_image.h"
#include "platform/message_box.h"

// Plays sounds on a fixed set of channels, either by number from an effect pack or from bytes the
// caller holds. Play and PlayData make the checks and both end in Start, which parses the data,
// creates a device buffer, fills it and sets it going. IsPlaying doubles as the clean-up:
// AllocChannel, Play and PlayData call it, so finished sounds are released as new ones are asked
// for. Init belongs before the first sound, since it clears the buffer pointers without releasing
// them. waveFormat carries over from one start to the next.
SOUNDOBJ* g_Sound = nullptr;

namespace {
bool ValidChannel(int32_t channel) {
    return channel >= 0 && channel < (int32_t)SOUND_CHANNEL_COUNT;
}

// The code is made unsigned because the callers' formats print it with %x; a negative result shows
// as its 32-bit pattern, -1 as ffffffff.
void ErrorBox(const char* format, int32_t code) {
    char text[96];
    snprintf(text, sizeof text, format, (uint32_t)code);
    PlatMessageBox(text, "Error", PLAT_MB_OK);
}

// The format of raw data until a RIFF/WAVE sound has been started: 22,050 Hz 16-bit mono.
const PLATWAVEFORMAT kDefaultFormat = {PLAT_WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16, 0};
} // namespace

SOUNDOBJ::SOUNDOBJ() : effectPack(nullptr), waveFormat(kDefaultFormat), deviceOpen(0), enabled(1) {
    for (SOUNDCHANNEL& c : channels)
        c = SOUNDCHANNEL{0, 0, 100, nullptr};
}

SOUNDOBJ::~SOUNDOBJ() {
    delete effectPack;
    // The buffers are released before the device is closed, and the device is closed only if Init
    // opened it.
    for (SOUNDCHANNEL& c : channels) {
        PlatSoundRelease(c.buffer);
        c.buffer = nullptr;
    }
    if (deviceOpen) PlatAudioClose();
}

uint32_t SOUNDOBJ::Init() {
    int32_t r = PlatAudioOpen();
    if (r != PLAT_AUDIO_OK) {
        ErrorBox("Create DirectSound Error = %x", r);
        return 1;
    }
    deviceOpen = 1;
    // Two 16-bit channels make 4 bytes a frame, so 22050 x 4 = 88200 bytes a second.
    PLATWAVEFORMAT primary = {PLAT_WAVE_FORMAT_PCM, 2, 22050, 88200, 4, 16, 0};
    PlatAudioSetPrimaryFormat(&primary); // its result is not examined
    waveFormat = kDefaultFormat;
    for (SOUNDCHANNEL& c : channels)
        c.buffer = nullptr;
    return 0;
}

int SOUNDOBJ::OpenBank(const char* fileName, uint32_t poolSize) {
    // The old pack is gone before the new one is opened, so a failed open does not fall back to
    // it. The file name is kept to name effects in refusal lines.
    delete effectPack;
    effectFile = fileName ? fileName : "";
    effectPack = new RESPACK();
    return effectPack->Open(fileName, poolSize, 0);
}

int32_t SOUNDOBJ::AllocChannel() {
    for (int32_t i = 0; i < (int32_t)SOUND_CHANNEL_COUNT; ++i) {
        SOUNDCHANNEL& c = channels[i];
        // The flag is tested first, so a reserved channel is skipped without its quiet buffer
        // being released.
        if ((c.flags & SOUND_CHANNEL_RESERVED) || IsPlaying(i)) continue;
        c.flags |= SOUND_CHANNEL_RESERVED;
        c.pan = 0;
        c.volume = 100;
        // IsPlaying keeps a buffer whose status it cannot read, so one may still be here.
        PlatSoundRelease(c.buffer);
        c.buffer = nullptr;
        return i;
    }
    return -1;
}

// Only the reservation ends: a sound still playing goes on, and AllocChannel passes the channel
// over until it is quiet.
uint32_t SOUNDOBJ::FreeChannel(int32_t channel) {
    if (!ValidChannel(channel)) return 0;
    channels[channel].flags &= ~SOUND_CHANNEL_RESERVED;
    return 1;
}

void SOUNDOBJ::ApplyPan(SOUNDCHANNEL& c) {
    if (c.buffer) PlatSoundSetPan(c.buffer, c.pan);
}

void SOUNDOBJ::ApplyVolume(SOUNDCHANNEL& c) {
    // Volume 100 gives 0, 50 gives -5000 (-50 dB) and 0 gives -10000 (-100 dB).
    if (c.buffer) PlatSoundSetVolume(c.buffer, c.volume * 100 - 10000);
}

// The clamped value is stored even when the channel has no buffer, and Start applies it to the
// next one.
uint32_t SOUNDOBJ::SetPan(int32_t channel, int32_t pan) {
    if (!ValidChannel(channel)) return 0;
    if (pan < PLAT_PAN_LEFT) pan = PLAT_PAN_LEFT;
    if (pan > PLAT_PAN_RIGHT) pan = PLAT_PAN_RIGHT;
    channels[channel].pan = pan;
    ApplyPan(channels[channel]);
    return 1;
}

uint32_t SOUNDOBJ::SetVolume(int32_t channel, int32_t volume) {
    if (!ValidChannel(channel)) return 0;
    // Not clamped: callers pass 0..100, and the device refuses anything louder than 0 dB.
    channels[channel].volume = volume;
    ApplyVolume(channels[channel]);
    return 1;
}

uint32_t SOUNDOBJ::Stop(int32_t channel) {
    if (!ValidChannel(channel)) return 0;
    // The buffer stays with the channel after the stop; a later IsPlaying finds it quiet and
    // releases it.
    if (channels[channel].buffer) PlatSoundStop(channels[channel].buffer);
    return 1;
}

uint32_t SOUNDOBJ::IsPlaying(int32_t channel) {
    if (!ValidChannel(channel)) return 0;
    SOUNDCHANNEL& c = channels[channel];
    if (!c.buffer) return 0;
    uint32_t status = 0;
    if (PlatSoundGetStatus(c.buffer, &status) != PLAT_AUDIO_OK) return 0;
    if (status & PLAT_SOUND_STATUS_PLAYING) return 1;
    PlatSoundRelease(c.buffer);
    c.buffer = nullptr;
    return 0;
}

void SOUNDOBJ::Refused(const std::string& name, const char* why) {
    // The set is keyed by name alone, so a second refusal of the same name stays silent even for
    // another reason.
    if (refused.insert(name).second) fprintf(stderr, "%s: sound refused: %s\n", name.c_str(), why);
}

uint32_t SOUNDOBJ::Start(int32_t channel, const uint8_t* data, size_t size, bool allowRaw,
                         bool loop, const std::string& name) {
    WAVEIMAGE image;
    WAVEPARSE kind = ParseWaveImage(data, size, &image);
    if (kind == WAVE_PARSE_RAW && !allowRaw) {
        snprintf(image.refusal, sizeof image.refusal, "not a RIFF/WAVE sound");
        kind = WAVE_PARSE_BAD;
    } else if (kind == WAVE_PARSE_RAW) {
        // Raw samples play in the current format and must make a buffer in it, so that no sound
        // that passes here reaches the buffer's error box for its size.
        image.format = waveFormat;
        image.samples = data;
        const bool fits = SampleBytesFit(size, waveFormat, image.refusal, sizeof image.refusal);
        if (fits) image.length = (uint32_t)size; // at most PLAT_SOUND_MAX_BYTES once it fits
        kind = fits ? WAVE_PARSE_OK : WAVE_PARSE_BAD;
    }
    if (kind != WAVE_PARSE_OK) {
        Refused(name, image.refusal);
        return 0;
    }
    // Set before the buffer is created, so the format is kept for later raw data even if creation
    // fails.
    waveFormat = image.format;
    SOUNDCHANNEL& c = channels[channel];
    PLATSOUNDBUFFER* buffer = nullptr;
    // The new buffer is made before the old one is released, so a failure here leaves the channel
    // as it was.
    int32_t r = PlatSoundCreate(&waveFormat, image.length, &buffer);
    if (r != PLAT_AUDIO_OK) {
        ErrorBox("Create DirectSoundBuffer Error = %x", r);
        return 0;
    }
    PlatSoundRelease(c.buffer); // a buffer whose status could not be read is not kept
    c.buffer = buffer;
    ApplyPan(c);
    ApplyVolume(c);
    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t bytes1 = 0, bytes2 = 0;
    // The channel already owns the buffer, so both early returns below leave it there to be
    // released later. The copy handles a single part only, hence a split lock counts as a failure.
    if (PlatSoundLock(buffer, 0, image.length, &part1, &bytes1, &part2, &bytes2) != PLAT_AUDIO_OK)
        return 0;
    if (part2) {
        PlatSoundUnlock(buffer, part1, bytes1, part2, bytes2);
        return 0;
    }
    memcpy(part1, image.samples, bytes1);
    PlatSoundUnlock(buffer, part1, bytes1, nullptr, 0);
    PlatSoundSetPosition(buffer, 0);
    PlatSoundPlay(buffer, loop ? (uint32_t)PLAT_SOUND_LOOP : 0u);
    return 1;
}

uint32_t SOUNDOBJ::Play(int32_t channel, uint32_t number, uint32_t loop) {
    if (!enabled || !ValidChannel(channel) || IsPlaying(channel) == 1 || !effectPack) return 0;
    if (number >= effectPack->GetCount()) return 0;
    uint8_t* copy = effectPack->Get((int)number);
    if (!copy) return 0;
    uint32_t size = effectPack->GetSize((int)number);
    // The copy is freed on every path, a failed start included.
    std::string name = effectFile + " effect " + std::to_string(number);
    uint32_t started = Start(channel, copy, size, true, loop != 0, name);
    // Start has copied the samples into the device buffer, so the sound does not need this memory
    // while it plays.
    MemFree(copy);
    return started;
}

uint32_t SOUNDOBJ::PlayData(int32_t channel, const uint8_t* image, size_t size, const char* name) {
    if (!enabled || !ValidChannel(channel) || IsPlaying(channel) == 1 || !image) return 0;
    // Raw data is refused here, unlike in Play, because allowRaw is false.
    return Start(channel, image, size, false, false, name ? name : "a sound");
}

uint32_t SOUNDOBJ::PlayEffect(uint32_t number) {
    int32_t channel = AllocChannel();
    if (channel < 0) return 0;
    // The result is dropped, so 1 is returned even when the effect is refused or sound is
    // disabled.
    Play(channel, number, 0);
    FreeChannel(channel);
    return 1;
}

uint32_t SOUNDOBJ::GetEffectCount() {
    return effectPack ? effectPack->GetCount() : 0;
}
