// The CD-audio device over the music folder: track table, play ranges, stop and the line volume.
// The SDL2 backend streams the files; the headless one records and times them on the virtual clock.
#include "platform/cd_audio.h"

#include <mutex>

#include "platform/audio_internal.h"
#include "platform/cd_internal.h"
#include "platform/timer.h"

namespace {
// The CD timer of the game may play from its own thread.
std::recursive_mutex s_mutex;
uint32_t s_open = 0;
bool s_headless = true;
std::vector<CDTRACK> s_tracks;
uint32_t s_count = 0;
uint32_t s_volume = 0xFFFFFFFFu;
uint64_t s_playStartMs = 0; // headless: the range being played and how long it lasts
uint64_t s_playLengthMs = 0;
uint32_t s_playing = 0;

void StopLocked() {
    s_playing = 0;
    if (!s_headless) CdStreamStop();
}
} // namespace

void HeadlessCdReset() {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    s_open = 0;
    s_tracks.clear();
    s_count = 0;
    s_volume = 0xFFFFFFFFu;
    s_playing = 0;
}

uint32_t PlatCdOpen(uint16_t* deviceId) {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    if (deviceId) *deviceId = 0;
    if (s_open) {
        if (deviceId) *deviceId = 1;
        return PLAT_CD_OK;
    }
    s_headless = AudioIsHeadless();
    if (s_headless && HeadlessAudioShouldFail(PLAT_AUDIO_FAIL_CD_OPEN)) return PLAT_CD_ERR_NO_DISC;
    s_count = CdScanDisc(&s_tracks);
    if (!s_count) return PLAT_CD_ERR_NO_DISC;
    if (!s_headless && SdlAudioAcquire() != PLAT_AUDIO_OK) return PLAT_CD_ERR_FAILED;
    s_open = 1;
    s_playing = 0;
    if (s_headless)
        HeadlessAudioRecord(PLAT_AUDIO_EV_CD_OPEN, 0, s_count, 0, 0, nullptr);
    else
        CdStreamSetVolume(s_volume);
    if (deviceId) *deviceId = 1;
    return PLAT_CD_OK;
}

void PlatCdClose() {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    if (!s_open) return;
    StopLocked();
    s_open = 0;
    if (s_headless)
        HeadlessAudioRecord(PLAT_AUDIO_EV_CD_CLOSE, 0, 0, 0, 0, nullptr);
    else
        SdlAudioReleaseDevice();
}

uint32_t PlatCdGetTrackCount(uint32_t* count) {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    if (!s_open) return PLAT_CD_ERR_NOT_OPEN;
    if (count) *count = s_count;
    return PLAT_CD_OK;
}

uint32_t PlatCdGetTrackLength(uint32_t track, uint32_t* msf) {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    if (!s_open) return PLAT_CD_ERR_NOT_OPEN;
    if (track < 1 || track > s_count || s_tracks[track].path.empty()) return PLAT_CD_ERR_BAD_TRACK;
    uint64_t ms = s_tracks[track].lengthMs;
    uint64_t minutes = ms / 60000;
    if (minutes > 255) minutes = 255;
    uint32_t seconds = (uint32_t)(ms / 1000 % 60);
    uint32_t frames = (uint32_t)(ms % 1000 * 75 / 1000);
    if (msf) *msf = (uint32_t)minutes | seconds << 8 | frames << 16;
    return PLAT_CD_OK;
}

uint32_t PlatCdPlay(uint32_t from, uint32_t to) {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    if (!s_open) return PLAT_CD_ERR_NOT_OPEN;
    if (to == 0) to = s_count + 1;
    if (from < 1 || from > s_count || s_tracks[from].path.empty() || to <= from || to > s_count + 1)
        return PLAT_CD_ERR_BAD_TRACK;
    StopLocked();
    std::vector<std::string> paths;
    uint64_t length = 0;
    for (uint32_t t = from; t < to; ++t) {
        if (s_tracks[t].path.empty()) continue; // a track without audio is skipped
        paths.push_back(s_tracks[t].path);
        length += s_tracks[t].lengthMs;
    }
    if (s_headless) {
        s_playStartMs = PlatTimeMs();
        s_playLengthMs = length;
        HeadlessAudioRecord(PLAT_AUDIO_EV_CD_PLAY, 0, from, to > s_count ? 0 : to, 0, nullptr);
    } else if (!CdStreamStart(paths)) {
        return PLAT_CD_ERR_BAD_TRACK;
    }
    s_playing = 1;
    return PLAT_CD_OK;
}

uint32_t PlatCdStop() {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    if (!s_open) return PLAT_CD_ERR_NOT_OPEN;
    StopLocked();
    if (s_headless) HeadlessAudioRecord(PLAT_AUDIO_EV_CD_STOP, 0, 0, 0, 0, nullptr);
    return PLAT_CD_OK;
}

int PlatCdIsPlaying() {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    if (!s_open || !s_playing) return 0;
    if (!s_headless) return CdStreamActive();
    if (PlatTimeMs() - s_playStartMs >= s_playLengthMs) s_playing = 0;
    return s_playing ? 1 : 0;
}

int PlatCdGetVolume(uint32_t* volume) {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    if (!s_open || !volume) return 0;
    if (s_headless && HeadlessAudioShouldFail(PLAT_AUDIO_FAIL_CD_VOLUME)) return 0;
    *volume = s_volume;
    return 1;
}

int PlatCdSetVolume(uint32_t volume) {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    if (!s_open) return 0;
    if (s_headless && HeadlessAudioShouldFail(PLAT_AUDIO_FAIL_CD_VOLUME)) return 0;
    s_volume = volume;
    if (s_headless)
        HeadlessAudioRecord(PLAT_AUDIO_EV_CD_VOLUME, 0, volume, 0, 0, nullptr);
    else
        CdStreamSetVolume(volume);
    return 1;
}

int PlatCdIsPresent() {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    return s_open && (s_headless || !SdlAudioIsSilent()) ? 1 : 0;
}
