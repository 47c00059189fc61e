// The CD-audio device over the music folder: track table, play ranges, stop and the line volume.
// What the backends do with them is the CD device's.
#include "platform/cd_audio.h"

#include <mutex>

#include "platform/audio_internal.h"
#include "platform/cd_device.h"
#include "platform/cd_internal.h"

namespace {
// The CD timer of the game may play from its own thread.
std::recursive_mutex s_mutex;
uint32_t s_open = 0;
PLATCDDEVICE* s_discDevice = nullptr; // the device the disc was opened on
// Indexed by track number, so slot 0 stays unused and s_tracks[s_count] is the last track.
std::vector<CDTRACK> s_tracks;
uint32_t s_count = 0;
// Both channels start at full. PlatCdClose leaves this value alone, so the next open hands the
// device the last volume set.
uint32_t s_volume = 0xFFFFFFFFu;
uint32_t s_playing = 0;

// The caller holds s_mutex and has found the disc open. Stopped is not called here, so a replay or
// a close does not count as a requested stop.
void StopLocked() {
    s_playing = 0;
    s_discDevice->Halt();
}
} // namespace

// Makes no device call. The old s_discDevice may stay because the other calls test s_open before
// using it.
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
    // A second open succeeds without a new scan. Opens are not counted, so a single close ends
    // them all.
    if (s_open) {
        if (deviceId) *deviceId = 1;
        return PLAT_CD_OK;
    }
    s_discDevice = g_PlatCd;
    if (s_discDevice->RefusesOpen()) return PLAT_CD_ERR_NO_DISC;
    s_count = CdScanDisc(&s_tracks);
    if (!s_count) return PLAT_CD_ERR_NO_DISC;
    uint32_t r = s_discDevice->Open(s_count, s_volume);
    if (r != PLAT_CD_OK) return r;
    s_open = 1;
    s_playing = 0;
    if (deviceId) *deviceId = 1;
    return PLAT_CD_OK;
}

void PlatCdClose() {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    if (!s_open) return;
    StopLocked();
    s_open = 0;
    s_discDevice->Close();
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
    // For 185500 ms: 3 minutes, 5 seconds and 500 * 75 / 1000 = 37 frames, packed as 0x250503.
    uint64_t ms = s_tracks[track].lengthMs;
    uint64_t minutes = ms / 60000;
    // A larger count would spill into the seconds byte.
    if (minutes > 255) minutes = 255;
    uint32_t seconds = (uint32_t)(ms / 1000 % 60);
    uint32_t frames = (uint32_t)(ms % 1000 * 75 / 1000);
    if (msf) *msf = (uint32_t)minutes | seconds << 8 | frames << 16;
    return PLAT_CD_OK;
}

uint32_t PlatCdPlay(uint32_t from, uint32_t to) {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    if (!s_open) return PLAT_CD_ERR_NOT_OPEN;
    // `to` is exclusive. On a disc of 5 tracks, from 3 with `to` 0 becomes 3 up to 6 and plays 3,
    // 4 and 5.
    if (to == 0) to = s_count + 1;
    if (from < 1 || from > s_count || s_tracks[from].path.empty() || to <= from || to > s_count + 1)
        return PLAT_CD_ERR_BAD_TRACK;
    // Comes after the checks, so a bad range leaves the current play running.
    StopLocked();
    std::vector<std::string> paths;
    uint64_t length = 0;
    for (uint32_t t = from; t < to; ++t) {
        if (s_tracks[t].path.empty()) continue; // a track without audio is skipped
        paths.push_back(s_tracks[t].path);
        length += s_tracks[t].lengthMs;
    }
    // A range through the last track goes to the device as 0, its mark for the disc's end. On
    // failure s_playing is still 0 from StopLocked.
    if (!s_discDevice->Play(paths, length, from, to > s_count ? 0 : to))
        return PLAT_CD_ERR_BAD_TRACK;
    s_playing = 1;
    return PLAT_CD_OK;
}

uint32_t PlatCdStop() {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    if (!s_open) return PLAT_CD_ERR_NOT_OPEN;
    StopLocked();
    s_discDevice->Stopped();
    return PLAT_CD_OK;
}

int PlatCdIsPlaying() {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    // s_playing stays 1 when a range runs out by itself, so the device has the final word.
    if (!s_open || !s_playing) return 0;
    return s_discDevice->StillPlaying() ? 1 : 0;
}

int PlatCdGetVolume(uint32_t* volume) {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    if (!s_open || !volume) return 0;
    if (s_discDevice->RefusesVolume()) return 0;
    *volume = s_volume;
    return 1;
}

int PlatCdSetVolume(uint32_t volume) {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    if (!s_open) return 0;
    // A refusal comes before the store, so s_volume keeps its old value.
    if (s_discDevice->RefusesVolume()) return 0;
    s_volume = volume;
    s_discDevice->SetVolume(volume);
    return 1;
}

int PlatCdIsPresent() {
    std::lock_guard<std::recursive_mutex> hold(s_mutex);
    return s_open && s_discDevice->Audible() ? 1 : 0;
}
