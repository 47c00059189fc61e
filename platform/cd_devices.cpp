// The two CD devices: the headless one records each call and times a play range on the virtual
// clock; the SDL2 one streams the range's files into the sound device's mix.
#include "platform/cd_device.h"

#include "platform/audio_internal.h"
#include "platform/cd_audio.h"
#include "platform/cd_internal.h"
#include "platform/timer.h"

namespace cd_devices {
void RecordOf(PLATAUDIOEVENTKIND kind, int64_t value = 0, int64_t value2 = 0) {
    HeadlessAudioRecord(kind, 0, value, value2, 0, nullptr);
}

class HEADLESSCD final : public PLATCDDEVICE {
public:
    bool RefusesOpen() override { return HeadlessAudioShouldFail(PLAT_AUDIO_FAIL_CD_OPEN); }
    uint32_t Open(uint32_t tracks, uint32_t) override {
        RecordOf(PLAT_AUDIO_EV_CD_OPEN, tracks);
        return PLAT_CD_OK;
    }
    void Close() override { RecordOf(PLAT_AUDIO_EV_CD_CLOSE); }
    bool Play(const std::vector<std::string>&, uint64_t lengthMs, uint32_t from,
              uint32_t to) override {
        m_StartMs = PlatTimeMs();
        m_LengthMs = lengthMs;
        m_RanOut = false;
        RecordOf(PLAT_AUDIO_EV_CD_PLAY, from, to);
        return true;
    }
    void Halt() override {}
    void Stopped() override { RecordOf(PLAT_AUDIO_EV_CD_STOP); }
    bool StillPlaying() override {
        // Once the range has run out it stays over until the next play.
        if (!m_RanOut && PlatTimeMs() - m_StartMs >= m_LengthMs) m_RanOut = true;
        return !m_RanOut;
    }
    bool RefusesVolume() override { return HeadlessAudioShouldFail(PLAT_AUDIO_FAIL_CD_VOLUME); }
    void SetVolume(uint32_t volume) override { RecordOf(PLAT_AUDIO_EV_CD_VOLUME, volume); }
    bool Audible() override { return true; }

private:
    uint64_t m_StartMs = 0; // the range being played and how long it lasts
    uint64_t m_LengthMs = 0;
    bool m_RanOut = false;
};

class SDLCD final : public PLATCDDEVICE {
public:
    bool RefusesOpen() override { return false; }
    uint32_t Open(uint32_t, uint32_t volume) override {
        if (SdlAudioAcquire() != PLAT_AUDIO_OK) return PLAT_CD_ERR_FAILED;
        CdStreamSetVolume(volume);
        return PLAT_CD_OK;
    }
    void Close() override { SdlAudioReleaseDevice(); }
    bool Play(const std::vector<std::string>& paths, uint64_t, uint32_t, uint32_t) override {
        return CdStreamStart(paths) != 0;
    }
    void Halt() override { CdStreamStop(); }
    void Stopped() override {}
    bool StillPlaying() override { return CdStreamActive() != 0; }
    bool RefusesVolume() override { return false; }
    void SetVolume(uint32_t volume) override { CdStreamSetVolume(volume); }
    bool Audible() override { return !SdlAudioIsSilent(); }
};

constinit HEADLESSCD s_headlessDevice;
constinit SDLCD s_sdlDevice;
} // namespace cd_devices

PLATCDDEVICE* HeadlessCdDevice() {
    return &cd_devices::s_headlessDevice;
}

PLATCDDEVICE* SdlCdDevice() {
    return &cd_devices::s_sdlDevice;
}
