// The SDL2 audio backend under SDL's dummy driver: the mixer moves a sound's cursor in real time
// and stops it at its end, a looping sound goes on, and a CD track plays its file and ends.
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/cd_audio.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/program_runner.h"
#include "tests/support/sdl_audio.h"
#include "tools/cd_track_writer.h"
#include "tools/pack_writer.h"

namespace {
class AudioSdlTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(PlatAudioOpen(), PLAT_AUDIO_OK); }
    void TearDown() override { PlatAudioClose(); }
    // Waits up to `ms` of real time for the buffer to fall quiet.
    static bool EndsWithin(PLATSOUNDBUFFER* b, int ms) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            uint32_t status = 1;
            PlatSoundGetStatus(b, &status);
            if (!(status & PLAT_SOUND_STATUS_PLAYING)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    SDLTESTAUDIO sdl_;
};

TEST_F(AudioSdlTest, MixerPlaysASoundToItsEndAndKeepsALoopGoing) {
    PLATSOUNDBUFFER* once = MakeTestTone(4410);
    PLATSOUNDBUFFER* loop = MakeTestTone(4410);
    PlatSoundSetVolume(once, -600);
    PlatSoundSetPan(once, 3000);
    ASSERT_EQ(PlatSoundPlay(once, 0), PLAT_AUDIO_OK);
    ASSERT_EQ(PlatSoundPlay(loop, PLAT_SOUND_LOOP), PLAT_AUDIO_OK);
    EXPECT_TRUE(EndsWithin(once, 3000));
    uint32_t status = 0;
    PlatSoundGetStatus(loop, &status);
    EXPECT_EQ(status, (uint32_t)(PLAT_SOUND_STATUS_PLAYING | PLAT_SOUND_STATUS_LOOPING));
    PlatSoundStop(loop);
    PlatSoundGetStatus(loop, &status);
    EXPECT_EQ(status, 0u);
    PlatSoundRelease(once);
    PlatSoundRelease(loop);
}

// A buffer of `frames` frames of one value, 16-bit, at `rate`.
PLATSOUNDBUFFER* MakeLevel(uint16_t channels, uint32_t rate, uint32_t frames, int16_t value) {
    uint16_t align = (uint16_t)(2 * channels);
    const PLATWAVEFORMAT f = {PLAT_WAVE_FORMAT_PCM, channels, rate, rate * align, align, 16, 0};
    PLATSOUNDBUFFER* b = nullptr;
    EXPECT_EQ(PlatSoundCreate(&f, frames * align, &b), PLAT_AUDIO_OK);
    void *p1, *p2;
    uint32_t n1, n2;
    PlatSoundLock(b, 0, frames * align, &p1, &n1, &p2, &n2);
    for (uint32_t i = 0; i < n1 / 2; ++i)
        ((int16_t*)p1)[i] = value;
    PlatSoundUnlock(b, p1, n1, p2, n2);
    return b;
}

TEST_F(AudioSdlTest, MixAppliesVolumePanAndWaveOutVolumeAndResamples) {
    SdlAudioPause(1); // the test mixes by itself
    const int rate = SdlAudioDeviceRate();
    PLATSOUNDBUFFER* b = MakeLevel(1, (uint32_t)rate, 4, 16384); // 0.5
    PlatSoundSetVolume(b, -600);                                 // x 0.501
    PlatSoundSetPan(b, 2000);                                    // left x 0.1
    PlatWaveOutSetVolume(0xFFFF8000u);                           // left x 0.5
    PlatSoundPlay(b, 0);
    std::vector<float> mix(2 * 8, 0.0f);
    SdlAudioLock();
    SdlAudioMix(mix.data(), 8);
    SdlAudioUnlock();
    const float g = 0.5f * 0.50119f;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(mix[2 * i], g * 0.1f * 0.5f, 1e-4f) << i;
        EXPECT_NEAR(mix[2 * i + 1], g, 1e-4f) << i;
    }
    for (int i = 8; i < 16; ++i)
        EXPECT_EQ(mix[i], 0.0f); // ended after its four frames
    uint32_t status = 1;
    PlatSoundGetStatus(b, &status);
    EXPECT_EQ(status, 0u);
    PlatWaveOutSetVolume(0xFFFFFFFFu);
    PlatSoundRelease(b);
    // A stereo loop at half the device rate: each source frame lasts two device frames, the
    // second halfway to the next, and the end wraps to the start.
    PLATSOUNDBUFFER* loop = MakeLevel(2, (uint32_t)rate / 2, 2, 0);
    void *p1, *p2;
    uint32_t n1, n2;
    PlatSoundLock(loop, 0, 8, &p1, &n1, &p2, &n2);
    int16_t* s = (int16_t*)p1;
    s[0] = 0, s[1] = -8192, s[2] = 16384, s[3] = 8192;
    PlatSoundUnlock(loop, p1, n1, p2, n2);
    PlatSoundPlay(loop, PLAT_SOUND_LOOP);
    std::vector<float> out(2 * 6, 0.0f);
    SdlAudioLock();
    SdlAudioMix(out.data(), 6);
    SdlAudioUnlock();
    const float left[] = {0, 0.25f, 0.5f, 0.25f, 0, 0.25f};
    const float right[] = {-0.25f, 0, 0.25f, 0, -0.25f, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(out[2 * i], left[i], 1e-4f) << i;
        EXPECT_NEAR(out[2 * i + 1], right[i], 1e-4f) << i;
    }
    PlatSoundRelease(loop);
    SdlAudioPause(0);
}

TEST_F(AudioSdlTest, CdTrackStreamsFromItsFileAndEnds) {
    std::string dir = MakeTestDir("AudioSdlTest.Cd");
    ASSERT_FALSE(dir.empty());
    ASSERT_EQ(system(("mkdir -p '" + dir + "/Music'").c_str()), 0);
    // A 0.2 s track, found whatever the case of its name.
    ASSERT_TRUE(WriteBytesFile(dir + "/Music/TRACK02.WAV", BuildCdTrack(2, 200)));
    PlatSetDirs(dir.c_str(), (dir + "/home").c_str());
    uint16_t id = 0;
    ASSERT_EQ(PlatCdOpen(&id), PLAT_CD_OK);
    uint32_t count = 0;
    PlatCdGetTrackCount(&count);
    EXPECT_EQ(count, 2u);
    PlatCdSetVolume(0x80008000u);
    ASSERT_EQ(PlatCdPlay(2, 0), PLAT_CD_OK);
    EXPECT_EQ(PlatCdIsPlaying(), 1);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (PlatCdIsPlaying() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(PlatCdIsPlaying(), 0);
    PlatCdClose();
}
} // namespace
