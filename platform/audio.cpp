// Sound buffers and the wave-out volume, shared by both backends; what differs between them is
// the audio device's.
#include "platform/audio.h"

#include <cmath>
#include <cstring>
#include <new>

#include "platform/audio_device.h"
#include "platform/audio_internal.h"

namespace {
// Checks the arguments of sound calls, keeps the buffers' contents and settings, and hands
// playing, seeking and the output itself to the device behind g_PlatAudio. A successful
// PlatAudioOpen has to come before buffers can be created or the primary format set. Samples are
// edited through a lock and unlock pair that works on a scratch copy, and the device's own lock
// guards the moments when shared buffer data, play flags, pan or volume are touched. Most failures
// come back as PLAT_AUDIO_ERR codes, while the wave-out calls answer 1 or 0.
uint32_t s_openCount = 0;
uint32_t s_nextNumber = 1;
// Kept apart from the open count, so a volume set while nothing is open is still passed to the
// device by the next PlatAudioOpen.
uint32_t s_waveOutVolume = 0xFFFFFFFFu;
// 22050 frames a second of 4 bytes each, two 16-bit channels, make the 88200 bytes per second.
PLATWAVEFORMAT s_primaryFormat = {PLAT_WAVE_FORMAT_PCM, 2, 22050, 88200, 4, 16, 0};

bool FormatPlayable(const PLATWAVEFORMAT& f) {
    if (f.formatTag != PLAT_WAVE_FORMAT_PCM) return false;
    if (f.channels < 1 || f.channels > 2) return false;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
    // 16-bit stereo must give 2 * 16 / 8 = 4. A format that passes has a block size of at least 1,
    // which the division in PlatSoundSetPosition relies on.
    if (f.blockAlign != f.channels * f.bitsPerSample / 8) return false;
    return f.samplesPerSec >= PLAT_SOUND_MIN_RATE && f.samplesPerSec <= PLAT_SOUND_MAX_RATE;
}
} // namespace

// Rounds up, so a sound's length is not reported short: at 88200 bytes a second, 100 bytes give 2
// ms. A format with a zero rate or block size gives 0.
uint64_t AudioBytesToMs(const PLATWAVEFORMAT& f, uint64_t bytes) {
    uint64_t perSecond = (uint64_t)f.samplesPerSec * f.blockAlign;
    if (!perSecond) return 0;
    return (bytes * 1000 + perSecond - 1) / perSecond;
}

// Rounds down to whole frames, so the result never splits one: 10 ms at 22050 Hz is 220 frames, or
// 880 bytes with 4-byte frames.
uint64_t AudioMsToBytes(const PLATWAVEFORMAT& f, uint64_t ms) {
    uint64_t frames = ms * f.samplesPerSec / 1000;
    return frames * f.blockAlign;
}

// Resets only these counters and the volume; it neither closes the device nor releases buffers.
void AudioResetOpenCount() {
    s_openCount = 0;
    s_nextNumber = 1;
    s_waveOutVolume = 0xFFFFFFFFu;
}

int32_t PlatAudioOpen() {
    // The device's Open is called for nested opens too, and the count rises only on success, so
    // each counted open has one matching Close.
    int32_t r = g_PlatAudio->Open(s_waveOutVolume);
    if (r != PLAT_AUDIO_OK) return r;
    ++s_openCount;
    return PLAT_AUDIO_OK;
}

void PlatAudioClose() {
    // A close without an open is ignored; the count is unsigned and would otherwise wrap.
    if (!s_openCount) return;
    --s_openCount;
    g_PlatAudio->Close();
}

int32_t PlatAudioSetPrimaryFormat(const PLATWAVEFORMAT* format) {
    if (!s_openCount) return PLAT_AUDIO_ERR_NOT_OPEN;
    if (!format || !FormatPlayable(*format)) return PLAT_AUDIO_ERR_BAD_FORMAT;
    s_primaryFormat = *format;
    return PLAT_AUDIO_OK;
}

// On success the caller owns the buffer and gives it back through PlatSoundRelease. On failure
// *out is null, unless out itself was null.
int32_t PlatSoundCreate(const PLATWAVEFORMAT* format, uint32_t bytes, PLATSOUNDBUFFER** out) {
    if (!out) return PLAT_AUDIO_ERR_INVALID;
    *out = nullptr;
    if (!s_openCount) return PLAT_AUDIO_ERR_NOT_OPEN;
    if (!format || !FormatPlayable(*format)) return PLAT_AUDIO_ERR_BAD_FORMAT;
    if (bytes < format->blockAlign || bytes > PLAT_SOUND_MAX_BYTES) return PLAT_AUDIO_ERR_INVALID;
    if (g_PlatAudio->RefusesBuffer()) return PLAT_AUDIO_ERR_NO_MEMORY;
    PLATSOUNDBUFFER* b = new (std::nothrow) PLATSOUNDBUFFER();
    if (!b) return PLAT_AUDIO_ERR_NO_MEMORY;
    b->number = s_nextNumber++;
    b->format = *format;
    // Fills the buffer with silence: 8-bit PCM is unsigned with its middle at 0x80, while 16-bit
    // PCM is signed around 0.
    b->data.assign(bytes, format->bitsPerSample == 8 ? 0x80 : 0);
    // Added last, once number, format and data are complete, because the device knows the buffer
    // from here on.
    g_PlatAudio->Add(b);
    *out = b;
    return PLAT_AUDIO_OK;
}

void PlatSoundRelease(PLATSOUNDBUFFER* b) {
    if (!b) return;
    // The device must let go of the buffer before its memory is freed.
    g_PlatAudio->Remove(b);
    delete b;
}

// Gives the caller a scratch copy of a range that may run past the end and continue at the start.
// With 1000 bytes, offset 900 and length 300, part 1 has 100 bytes and part 2 the 200 from the
// start. Changes reach the buffer only at PlatSoundUnlock, and a second lock before that is
// refused.
int32_t PlatSoundLock(PLATSOUNDBUFFER* b, uint32_t offset, uint32_t bytes, void** part1,
                      uint32_t* bytes1, void** part2, uint32_t* bytes2) {
    if (!b || !part1 || !bytes1) return PLAT_AUDIO_ERR_INVALID;
    uint32_t size = (uint32_t)b->data.size();
    if (b->locked || offset >= size || bytes == 0 || bytes > size) return PLAT_AUDIO_ERR_INVALID;
    if (g_PlatAudio->RefusesLock()) return PLAT_AUDIO_ERR_FAILED;
    uint32_t first = bytes < size - offset ? bytes : size - offset;
    uint32_t second = bytes - first;
    // A range that wraps needs both part 2 outputs; it is refused here, before the buffer is
    // marked as locked.
    if (second && (!part2 || !bytes2)) return PLAT_AUDIO_ERR_INVALID;
    b->scratch.resize(bytes);
    // Held only for the copy, not until the unlock, so the caller can take its time filling the
    // scratch memory.
    g_PlatAudio->Lock();
    memcpy(b->scratch.data(), b->data.data() + offset, first);
    if (second) memcpy(b->scratch.data() + first, b->data.data(), second);
    g_PlatAudio->Unlock();
    b->locked = 1;
    b->lockOffset = offset;
    *part1 = b->scratch.data();
    *bytes1 = first;
    if (part2) *part2 = second ? b->scratch.data() + first : nullptr;
    if (bytes2) *bytes2 = second;
    return PLAT_AUDIO_OK;
}

// Writes back only the byte counts given here, so two zeros discard the edit. part1 must be the
// pointer the lock returned; the part 2 pointer is not looked at, since that part follows part 1
// in the scratch memory. A refused call leaves the buffer locked.
int32_t PlatSoundUnlock(PLATSOUNDBUFFER* b, void* part1, uint32_t bytes1, void*, uint32_t bytes2) {
    if (!b || !b->locked || part1 != b->scratch.data()) return PLAT_AUDIO_ERR_INVALID;
    uint32_t size = (uint32_t)b->data.size();
    // The counts are cut to the space before the buffer's end and to the scratch size, so neither
    // copy runs past its memory.
    uint32_t first = bytes1 < size - b->lockOffset ? bytes1 : size - b->lockOffset;
    if (first > b->scratch.size()) first = (uint32_t)b->scratch.size();
    uint32_t second = bytes2;
    if (second > b->scratch.size() - first) second = (uint32_t)b->scratch.size() - first;
    g_PlatAudio->Lock();
    memcpy(b->data.data() + b->lockOffset, b->scratch.data(), first);
    if (second) memcpy(b->data.data(), b->scratch.data() + first, second);
    g_PlatAudio->Unlock();
    b->locked = 0;
    return PLAT_AUDIO_OK;
}

int32_t PlatSoundSetPosition(PLATSOUNDBUFFER* b, uint32_t offset) {
    if (!b || offset >= b->data.size()) return PLAT_AUDIO_ERR_INVALID;
    // Goes back to the start of a frame: with 4-byte frames, 1003 becomes 1000. Starting inside a
    // frame would mix up channels or sample bytes.
    offset -= offset % b->format.blockAlign;
    g_PlatAudio->Seek(b, offset);
    return PLAT_AUDIO_OK;
}

int32_t PlatSoundGetPosition(PLATSOUNDBUFFER* b, uint32_t* play, uint32_t* write) {
    if (!b) return PLAT_AUDIO_ERR_INVALID;
    uint32_t cursor = g_PlatAudio->Cursor(b);
    uint32_t size = (uint32_t)b->data.size();
    if (cursor >= size) cursor = 0;
    if (play) *play = cursor;
    // The mixer reads a little ahead of the cursor: about 10 ms must not be written.
    uint32_t ahead = (uint32_t)AudioMsToBytes(b->format, 10);
    // Wraps at the end: cursor 3500 plus 880 in a buffer of 4000 gives 380. The sum is 64-bit so
    // that it cannot overflow.
    if (write) *write = (uint32_t)(((uint64_t)cursor + ahead) % size);
    return PLAT_AUDIO_OK;
}

int32_t PlatSoundPlay(PLATSOUNDBUFFER* b, uint32_t flags) {
    if (!b) return PLAT_AUDIO_ERR_INVALID;
    g_PlatAudio->Play(b, flags);
    return PLAT_AUDIO_OK;
}

int32_t PlatSoundStop(PLATSOUNDBUFFER* b) {
    if (!b) return PLAT_AUDIO_ERR_INVALID;
    g_PlatAudio->Stop(b);
    return PLAT_AUDIO_OK;
}

// Catch is called first, then both flags are read under one lock so that they belong together.
// Looping is reported only for a buffer that is playing.
int32_t PlatSoundGetStatus(PLATSOUNDBUFFER* b, uint32_t* status) {
    if (!b || !status) return PLAT_AUDIO_ERR_INVALID;
    g_PlatAudio->Catch(b);
    g_PlatAudio->Lock();
    uint32_t s = b->playing ? (uint32_t)PLAT_SOUND_STATUS_PLAYING : 0u;
    if (b->playing && b->looping) s |= PLAT_SOUND_STATUS_LOOPING;
    g_PlatAudio->Unlock();
    *status = s;
    return PLAT_AUDIO_OK;
}

int32_t PlatSoundSetPan(PLATSOUNDBUFFER* b, int32_t pan) {
    // Values out of range are refused, not clamped, and the old pan stays.
    if (!b || pan < PLAT_PAN_LEFT || pan > PLAT_PAN_RIGHT) return PLAT_AUDIO_ERR_INVALID;
    g_PlatAudio->Lock();
    b->pan = pan;
    g_PlatAudio->Unlock();
    g_PlatAudio->Changed(PLAT_AUDIO_EV_PAN, b, pan);
    return PLAT_AUDIO_OK;
}

int32_t PlatSoundSetVolume(PLATSOUNDBUFFER* b, int32_t volume) {
    if (!b || volume < PLAT_VOLUME_MIN || volume > PLAT_VOLUME_MAX) return PLAT_AUDIO_ERR_INVALID;
    g_PlatAudio->Lock();
    b->volume = volume;
    // The device is told of the change after the lock is released, as with the pan.
    g_PlatAudio->Unlock();
    g_PlatAudio->Changed(PLAT_AUDIO_EV_VOLUME, b, volume);
    return PLAT_AUDIO_OK;
}

int PlatWaveOutGetVolume(uint32_t* volume) {
    if (!volume) return 0;
    *volume = s_waveOutVolume;
    return 1;
}

int PlatWaveOutSetVolume(uint32_t volume) {
    s_waveOutVolume = volume;
    g_PlatAudio->SetWaveOutVolume(volume);
    return 1;
}

int PlatWaveOutIsPresent() {
    // An open device that is silent counts as absent.
    return s_openCount && !SdlAudioIsSilent() ? 1 : 0;
}

// Takes hundredths of a decibel, as an amplitude ratio: -600 gives 10^-0.3, about 0.5, and -2000
// gives 0.1. Values from 0 up stay at 1, so nothing is amplified, and the minimum is full silence.
float PlatDecibelsToGain(int32_t hundredths) {
    if (hundredths <= PLAT_VOLUME_MIN) return 0.0f;
    if (hundredths >= 0) return 1.0f;
    return (float)std::pow(10.0, hundredths / 2000.0);
}

// Only the side away from the pan is made quieter: pan 600 gives about 0.5 on the left and 1 on
// the right. At 0 both are 1.
void PlatPanGains(int32_t pan, float* left, float* right) {
    *left = pan > 0 ? PlatDecibelsToGain(-pan) : 1.0f;
    *right = pan < 0 ? PlatDecibelsToGain(pan) : 1.0f;
}

// The 32-bit FNV-1a hash: each byte is mixed in by XOR before the multiplication, which wraps at
// 32 bits. With zero bytes the data is not read and the starting value comes back.
uint32_t PlatAudioHash(const void* data, uint32_t bytes) {
    const uint8_t* p = (const uint8_t*)data;
    uint32_t h = 2166136261u;
    for (uint32_t i = 0; i < bytes; ++i)
        h = (h ^ p[i]) * 16777619u;
    return h;
}
