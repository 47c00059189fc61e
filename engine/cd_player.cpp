// The CD music player over the platform's CD-audio device and its one-second timer.
#include "engine/cd_player.h"

#include "engine/tick_timer.h"
#include "platform/cd_audio.h"
#include "platform/timer.h"

CDPLAYER::CDPLAYER(void*)
    : currentTrack(CD_NO_TRACK), device(0), auxDevice(0), opened(0), repeat(0), enabled(1),
      countdown(0), timer(0) {
    uint16_t id = 0;
    uint32_t r = PlatCdOpen(&id);
    device = id; // kept whether the open succeeded or not
    if (r == PLAT_CD_OK) {
        timer = PlatTimerStart(1000, TimerTick, this);
        opened = 1;
    }
    // The CD line belongs to the device itself.
    auxDevice = 0;
}

CDPLAYER::~CDPLAYER() {
    Stop();
    if (timer) PlatTimerStop(timer);
    timer = 0;
    if (opened) PlatCdClose();
}

uint32_t CDPLAYER::Play(uint32_t track, uint32_t wantRepeat) {
    if (!enabled) return 1;
    uint32_t count = 0;
    PlatCdGetTrackCount(&count);
    // Below the last track: to the start of the next, so that exactly this track plays.
    uint32_t r = PlatCdPlay(track, track < count ? track + 1 : 0);
    if (r != PLAT_CD_OK) return r;
    currentTrack = (uint8_t)track;
    if (wantRepeat) {
        uint32_t length = GetTrackLength(track);
        if (length) {
            countdown.store(length);
            repeat.store(1);
        }
    }
    return 0;
}

void CDPLAYER::Stop() {
    PlatCdStop();
    repeat.store(0);
}

void CDPLAYER::Cancel() {
    repeat.store(0);
    countdown.store(0);
    Stop();
}

uint32_t CDPLAYER::GetTrackLength(uint32_t track) {
    uint32_t msf = 0;
    if (PlatCdGetTrackLength(track, &msf) != PLAT_CD_OK) return 0;
    return (msf & 0xFF) * 60 + (msf >> 8 & 0xFF); // frames are dropped
}

uint32_t CDPLAYER::GetTrackCount() {
    uint32_t count = 0;
    if (PlatCdGetTrackCount(&count) != PLAT_CD_OK) return 0;
    return count;
}

void CDPLAYER::FadeOut(uint32_t ticks) {
    uint32_t volume = 0;
    // Without a readable line volume the music still stops, only without the fade.
    if (!PlatCdGetVolume(&volume)) {
        Stop();
        return;
    }
    uint32_t left = volume & 0xFFFF, right = volume >> 16;
    uint32_t leftStep = left / CD_FADE_STEPS, rightStep = right / CD_FADE_STEPS;
    for (uint32_t i = 0; i < CD_FADE_STEPS; ++i) {
        left -= leftStep;
        right -= rightStep;
        PlatCdSetVolume(left | right << 16);
        WaitTicks(ticks);
    }
    Stop();
    PlatCdSetVolume(volume);
}

void CDPLAYER::OnNotify(uint32_t flags, uint16_t fromDevice) {
    if (fromDevice == device && flags == 1 && currentTrack != CD_NO_TRACK) Play(currentTrack, 0);
}

void CDPLAYER::TimerTick(uint32_t, void* user) {
    CDPLAYER* self = (CDPLAYER*)user;
    if (self->repeat.load() != 1) return;
    if (self->countdown.load() == 0)
        self->Play(self->currentTrack, 1);
    else
        self->countdown.fetch_sub(1);
}
