// The CD music player: one track at a time on the CD-audio device, repeated for ever by timing
// its length with a one-second timer, and faded out through the CD line volume.
#pragma once
#include <atomic>
#include <cstdint>

enum : uint32_t {
    CD_NO_TRACK = 0xFF,
    CD_REPEAT_FLAG = 2, // flag of PlayCDMusic: play the track again and again
    CD_FADE_STEPS = 20,
};

class CDPLAYER {
public:
    explicit CDPLAYER(void* window);
    ~CDPLAYER();
    CDPLAYER(const CDPLAYER&) = delete;
    CDPLAYER& operator=(const CDPLAYER&) = delete;

    uint32_t IsOpened() const { return opened; }
    // Starts the track (alone, or to the end of the disc for the last one); 0 on success, the
    // device's error otherwise, 1 when the player is not enabled.
    uint32_t Play(uint32_t track, uint32_t repeat);
    void Stop();
    void Cancel();
    // Length in whole seconds, 0 on failure.
    uint32_t GetTrackLength(uint32_t track);
    uint32_t GetTrackCount();
    void SetEnabled(uint32_t flag) { enabled = flag; }
    // Lowers the CD line volume to nothing in twenty steps of `ticks` ticks, stops the music and
    // puts the volume back.
    void FadeOut(uint32_t ticks);
    // The device's word that a play ended: the current track starts again, once.
    void OnNotify(uint32_t flags, uint16_t fromDevice);

    // Once a second, on the timer's thread: counts down and restarts the repeated track.
    static void TimerTick(uint32_t timerId, void* user);

    std::atomic<uint8_t> currentTrack;
    uint16_t device;
    uint16_t auxDevice;
    uint32_t opened;
    std::atomic<uint32_t> repeat;
    std::atomic<uint32_t> enabled;
    std::atomic<uint32_t> countdown;
    uint32_t timer;
};
