// The silent audio device, taken where SDL opens no audio device (here a driver name that SDL
// does not have): the open succeeds with one line on standard error naming SDL's reason, sounds
// and the CD stream play and end in real time unheard, and neither has a volume to set.
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/cd_audio.h"
#include "platform/files.h"
#include "tests/support/program_runner.h"
#include "tests/support/sdl_audio.h"
#include "tools/cd_track_writer.h"
#include "tools/pack_writer.h"

namespace {
const char kNoSuchDriver[] = "pelmutto-no-such-driver";

class AudioSilentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // After the switch, which names SDL's dummy driver.
        setenv("SDL_AUDIODRIVER", kNoSuchDriver, 1);
    }
    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // Waits up to `ms` of real time (a bound against a hang) for `done`.
    template <typename DONE>
    static bool Within(int ms, DONE done) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    static uint32_t Status(PLATSOUNDBUFFER* b) {
        uint32_t status = 0xFFu;
        PlatSoundGetStatus(b, &status);
        return status;
    }
    static uint32_t Cursor(PLATSOUNDBUFFER* b) {
        uint32_t play = 0;
        PlatSoundGetPosition(b, &play, nullptr);
        return play;
    }
    SDLTESTAUDIO sdl_;
};

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(AudioSilentTest, OpensTheSilentDeviceAndSaysWhyOnce) {
    testing::internal::CaptureStderr();
    ASSERT_EQ(PlatAudioOpen(), PLAT_AUDIO_OK);
    ASSERT_EQ(PlatAudioOpen(), PLAT_AUDIO_OK); // a second user of the same device
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(said, "\n"), 1u) << said;
    EXPECT_NE(said.find("No sound: SDL opened no audio device"), std::string::npos) << said;
    EXPECT_NE(said.find(kNoSuchDriver), std::string::npos) << "SDL's reason names it: " << said;
    EXPECT_NE(said.find("SDL_AUDIODRIVER"), std::string::npos) << said;
    EXPECT_EQ(said.find("dummy"), std::string::npos) << "no silent driver offered: " << said;
    EXPECT_TRUE(SdlAudioIsSilent());
    // No volume to set on it: the sliders are disabled, the kept value left alone.
    EXPECT_EQ(PlatWaveOutIsPresent(), 0);
    PlatAudioClose();
    EXPECT_EQ(PlatWaveOutIsPresent(), 0);
    PlatAudioClose();
    EXPECT_FALSE(SdlAudioIsSilent());
    EXPECT_FALSE(SilentAudioRunning());
}

TEST_F(AudioSilentTest, SoundsMoveEndAndLoopAsOnADeviceThatPlays) {
    testing::internal::CaptureStderr();
    ASSERT_EQ(PlatAudioOpen(), PLAT_AUDIO_OK);
    testing::internal::GetCapturedStderr();
    PLATSOUNDBUFFER* once = MakeTestTone(8820); // 0.2 s
    PLATSOUNDBUFFER* loop = MakeTestTone(4410);
    ASSERT_EQ(PlatSoundPlay(once, 0), PLAT_AUDIO_OK);
    ASSERT_EQ(PlatSoundPlay(loop, PLAT_SOUND_LOOP), PLAT_AUDIO_OK);
    EXPECT_EQ(Status(once), (uint32_t)PLAT_SOUND_STATUS_PLAYING);
    EXPECT_TRUE(Within(3000, [&] { return Cursor(once) > 0; })) << "the cursor moves";
    EXPECT_TRUE(Within(3000, [&] { return Status(once) == 0; })) << "and the sound ends";
    EXPECT_EQ(Cursor(once), 0u);
    // The loop has gone round more than once meanwhile and still plays.
    EXPECT_EQ(Status(loop), (uint32_t)(PLAT_SOUND_STATUS_PLAYING | PLAT_SOUND_STATUS_LOOPING));
    ASSERT_EQ(PlatSoundStop(loop), PLAT_AUDIO_OK);
    const uint32_t stoppedAt = Cursor(loop);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(Cursor(loop), stoppedAt) << "a stopped sound keeps its place";
    EXPECT_EQ(Status(loop), 0u);
    // Paused, the device mixes nothing: a test may mix by itself as on SDL's device.
    SdlAudioPause(1);
    ASSERT_EQ(PlatSoundSetPosition(once, 0), PLAT_AUDIO_OK);
    ASSERT_EQ(PlatSoundPlay(once, 0), PLAT_AUDIO_OK);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(Cursor(once), 0u);
    std::vector<float> mix(2 * 441, 0.0f);
    SdlAudioLock();
    SdlAudioMix(mix.data(), 441);
    SdlAudioUnlock();
    EXPECT_EQ(Cursor(once), 882u);
    SdlAudioPause(0);
    PlatSoundRelease(once);
    PlatSoundRelease(loop);
    PlatAudioClose();
}

TEST_F(AudioSilentTest, CdTrackPlaysUnheardAndEndsWithoutALineVolume) {
    std::string dir = MakeTestDir("AudioSilentTest.Cd");
    ASSERT_FALSE(dir.empty());
    ASSERT_EQ(system(("mkdir -p '" + dir + "/music'").c_str()), 0);
    ASSERT_TRUE(WriteBytesFile(dir + "/music/track02.wav", BuildCdTrack(2, 200)));
    PlatSetDirs(dir.c_str(), (dir + "/home").c_str());
    testing::internal::CaptureStderr();
    uint16_t id = 0;
    ASSERT_EQ(PlatCdOpen(&id), PLAT_CD_OK);
    EXPECT_EQ(id, 1u);
    ASSERT_EQ(PlatAudioOpen(), PLAT_AUDIO_OK);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(said, "No sound:"), 1u) << "the CD and the sounds share the device: " << said;
    EXPECT_EQ(PlatCdIsPresent(), 0);
    ASSERT_EQ(PlatCdPlay(2, 0), PLAT_CD_OK);
    EXPECT_EQ(PlatCdIsPlaying(), 1);
    EXPECT_TRUE(Within(3000, [] { return PlatCdIsPlaying() == 0; })) << "the track ends";
    PlatAudioClose();
    PlatCdClose();
    EXPECT_FALSE(SilentAudioRunning());
}
} // namespace
