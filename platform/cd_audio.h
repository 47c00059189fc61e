// The CD-audio device: the disc's audio tracks are files of the data directory's music folder
// ("music/track02.wav", also .ogg and .flac), played as one stream with a line volume of its own.
#pragma once
#include <cstdint>

// Results: 0 is success.
enum : uint32_t {
    PLAT_CD_OK = 0,
    PLAT_CD_ERR_NO_DISC = 0x0CD0001, // no track file in the music folder
    PLAT_CD_ERR_NOT_OPEN = 0x0CD0002,
    PLAT_CD_ERR_BAD_TRACK = 0x0CD0003, // no such track, or its file cannot be read
    PLAT_CD_ERR_FAILED = 0x0CD0004,
};

enum : uint32_t { PLAT_CD_MAX_TRACKS = 99 };

// Looks at the disc (the music folder) and opens the device; *deviceId is 1 when it opened, else 0.
uint32_t PlatCdOpen(uint16_t* deviceId);
void PlatCdClose();
// The highest track number on the disc: tracks without a file (the data track 1) count too.
uint32_t PlatCdGetTrackCount(uint32_t* count);
// A track's length as minutes (low byte), seconds (next byte) and frames of 1/75 s (third byte).
uint32_t PlatCdGetTrackLength(uint32_t track, uint32_t* msf);
// Plays from the start of track `from` to the start of track `to`, or to the end of the disc when
// `to` is 0; what played before stops.
uint32_t PlatCdPlay(uint32_t from, uint32_t to);
uint32_t PlatCdStop();
// 1 while a track sounds.
int PlatCdIsPlaying();
// The CD line volume, applied to the CD stream alone: left in the low 16 bits, right in the high
// 16 bits, 0..0xFFFF each, linear. 1 on success.
int PlatCdGetVolume(uint32_t* volume);
int PlatCdSetVolume(uint32_t volume);
// 1 while the device is open (the music folder held tracks), so that it has a line volume; 0 on
// the silent audio device, where the tracks play unheard.
int PlatCdIsPresent();
