// Inside the platform layer: what the CD-audio calls ask of the backend in use, the SDL2 stream
// of the music files or the headless recorder that times them on the virtual clock.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class PLATCDDEVICE {
public:
    // True when the opening is to fail before the disc is read (headless: an injected failure).
    virtual bool RefusesOpen() = 0;
    // Takes the sound device for a disc of `tracks` tracks at the line volume; PLAT_CD_OK or the
    // error.
    virtual uint32_t Open(uint32_t tracks, uint32_t volume) = 0;
    virtual void Close() = 0;
    // Starts the files of tracks `from` to `to` (0: the disc's end), `lengthMs` long in all;
    // false when they cannot be played.
    virtual bool Play(const std::vector<std::string>& paths, uint64_t lengthMs, uint32_t from,
                      uint32_t to) = 0;
    // Ends what plays, on every stop; `Stopped` follows only the stop that is asked for.
    virtual void Halt() = 0;
    virtual void Stopped() = 0;
    // Whether what was started still plays.
    virtual bool StillPlaying() = 0;
    // True when reading or setting the line volume is to fail (headless: an injected failure).
    virtual bool RefusesVolume() = 0;
    virtual void SetVolume(uint32_t volume) = 0;
    // Whether the disc is heard (the SDL2 backend's silent device is not).
    virtual bool Audible() = 0;

protected:
    // Each backend's device lives as long as the program: none is deleted.
    ~PLATCDDEVICE() = default;
};

PLATCDDEVICE* HeadlessCdDevice();
PLATCDDEVICE* SdlCdDevice();

// The CD device of the backend in use, chosen when the platform opens; an opened disc keeps the
// one it was opened on.
extern PLATCDDEVICE* g_PlatCd;
