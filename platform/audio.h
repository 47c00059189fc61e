// Sound buffers on the machine's audio device and the wave-out volume: each buffer holds PCM in
// its own format and plays by itself once started, with pan and volume in hundredths of a decibel.
#pragma once
#include <cstdint>

// A PCM format as stored in a wave file's format chunk.
struct PLATWAVEFORMAT {
    uint16_t formatTag; // PLAT_WAVE_FORMAT_PCM, the only one played
    uint16_t channels;  // 1 or 2
    uint32_t samplesPerSec;
    uint32_t avgBytesPerSec;
    uint16_t blockAlign;    // channels x bits / 8
    uint16_t bitsPerSample; // 8 (unsigned) or 16 (signed)
    uint16_t extraSize;     // ignored for PCM
};

enum : uint16_t { PLAT_WAVE_FORMAT_PCM = 1 };
// The sample rates a sound buffer takes, and the most bytes it holds.
enum : uint32_t {
    PLAT_SOUND_MIN_RATE = 100,
    PLAT_SOUND_MAX_RATE = 200000,
    PLAT_SOUND_MAX_BYTES = 64u << 20,
};

// Results: 0 is success; the others are the codes that error messages show in hexadecimal.
enum : int32_t {
    PLAT_AUDIO_OK = 0,
    PLAT_AUDIO_ERR_NO_DEVICE = (int32_t)0xA0DE0001,
    PLAT_AUDIO_ERR_BAD_FORMAT = (int32_t)0xA0DE0002,
    PLAT_AUDIO_ERR_INVALID = (int32_t)0xA0DE0003,
    PLAT_AUDIO_ERR_NO_MEMORY = (int32_t)0xA0DE0004,
    PLAT_AUDIO_ERR_NOT_OPEN = (int32_t)0xA0DE0005,
    PLAT_AUDIO_ERR_FAILED = (int32_t)0xA0DE0006,
};

// Volume and pan limits, in hundredths of a decibel.
enum : int32_t {
    PLAT_VOLUME_MIN = -10000, // silence
    PLAT_VOLUME_MAX = 0,      // the samples as they are
    PLAT_PAN_LEFT = -10000,   // the right side is silent
    PLAT_PAN_RIGHT = 10000,   // the left side is silent
};

enum : uint32_t {
    PLAT_SOUND_LOOP = 1,           // flag of PlatSoundPlay
    PLAT_SOUND_STATUS_PLAYING = 1, // bits of PlatSoundGetStatus
    PLAT_SOUND_STATUS_LOOPING = 4,
};

struct PLATSOUNDBUFFER;

// Opens the default audio device at 22,050 Hz, 16-bit stereo (the device may mix at its own rate).
// Where SDL opens none, the silent device is opened: every sound plays and ends in real time,
// unheard (a line on standard error says so). Opening again while open succeeds; each open
// needs a close.
int32_t PlatAudioOpen();
void PlatAudioClose();
// The format of the final mix as the program asks for it; only recorded, the mix adapts.
int32_t PlatAudioSetPrimaryFormat(const PLATWAVEFORMAT* format);

// A silent, stopped buffer of `bytes` bytes in `format`, at volume 0 and pan 0.
int32_t PlatSoundCreate(const PLATWAVEFORMAT* format, uint32_t bytes, PLATSOUNDBUFFER** out);
// Stops and frees the buffer; null is ignored.
void PlatSoundRelease(PLATSOUNDBUFFER* buffer);
// Gives write access to `bytes` bytes from `offset`, wrapping at the end of the buffer into a
// second part (null and 0 when there is none). The bytes reach the buffer at PlatSoundUnlock.
int32_t PlatSoundLock(PLATSOUNDBUFFER* buffer, uint32_t offset, uint32_t bytes, void** part1,
                      uint32_t* bytes1, void** part2, uint32_t* bytes2);
int32_t PlatSoundUnlock(PLATSOUNDBUFFER* buffer, void* part1, uint32_t bytes1, void* part2,
                        uint32_t bytes2);
int32_t PlatSoundSetPosition(PLATSOUNDBUFFER* buffer, uint32_t offset);
// The play cursor and the first byte that is safe to write (a streaming writer stays behind it).
int32_t PlatSoundGetPosition(PLATSOUNDBUFFER* buffer, uint32_t* play, uint32_t* write);
int32_t PlatSoundPlay(PLATSOUNDBUFFER* buffer, uint32_t flags);
int32_t PlatSoundStop(PLATSOUNDBUFFER* buffer);
int32_t PlatSoundGetStatus(PLATSOUNDBUFFER* buffer, uint32_t* status);
// -10000..10000: the far side is lowered by |pan| hundredths of a decibel.
int32_t PlatSoundSetPan(PLATSOUNDBUFFER* buffer, int32_t pan);
// -10000..0 hundredths of a decibel; -10000 is silence.
int32_t PlatSoundSetVolume(PLATSOUNDBUFFER* buffer, int32_t volume);

// The wave-out volume over every sound buffer: left in the low 16 bits, right in the high 16
// bits, 0..0xFFFF each, linear. 1 on success.
int PlatWaveOutGetVolume(uint32_t* volume);
int PlatWaveOutSetVolume(uint32_t volume);
// 1 while an audio device that plays is open, so that there is a wave-out volume to speak of;
// 0 on the silent device taken where SDL opened none.
int PlatWaveOutIsPresent();

// The gain that a volume in hundredths of a decibel gives: 0 dB is 1, -10000 is silence (0).
float PlatDecibelsToGain(int32_t hundredths);
// The gains of the two sides for a pan.
void PlatPanGains(int32_t pan, float* left, float* right);
