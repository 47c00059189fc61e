// The sound object, the voices and the CD player on the SDL2 audio backend under SDL's dummy
// driver: an effect, a voice and a CD track of the sample data play through the mixer and end.
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#include "engine/app_state.h"
#include "engine/cd_music.h"
#include "engine/sound.h"
#include "engine/voice.h"
#include "platform/cd_audio.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/program_runner.h"
#include "tests/support/sdl_audio.h"
#include "tools/sample_sounds.h"

namespace {
class SoundSdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTestDir("SoundSdlTest");
        std::string error;
        ASSERT_TRUE(WriteSampleSounds(dir_, 300, &error)) << error;
        PlatSetDirs(dir_.c_str(), (dir_ + "/home").c_str());
    }
    // Waits up to 3 s of real time for `done`.
    template <typename F>
    static bool Within3s(F done) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    SDLTESTAUDIO sdl_;
    std::string dir_;
};

TEST_F(SoundSdlTest, EffectVoiceAndCdTrackPlayToTheirEnds) {
    SOUNDOBJ sound;
    ASSERT_EQ(sound.Init(), 0u);
    ASSERT_NE(sound.OpenBank("sfx.dat", 409600), 0);
    ASSERT_EQ(OpenVoiceBanks("voice.dat"), 1);
    g_Sound = &sound;
    g_VoiceChannel = sound.AllocChannel();
    EXPECT_EQ(PlaySoundEffect(11), 1);
    EXPECT_EQ(sound.IsPlaying(1), 1u);
    PlayVoice(2, 0, 4);
    EXPECT_EQ(sound.IsPlaying(g_VoiceChannel), 1u);
    ASSERT_EQ(CreateCDMusic(), 1u);
    PlayCDMusic(3, 0);
    EXPECT_EQ(PlatCdIsPlaying(), 1);
    EXPECT_TRUE(Within3s([&] { return !sound.IsPlaying(1); }));
    EXPECT_TRUE(Within3s([&] { return !sound.IsPlaying(g_VoiceChannel); }));
    EXPECT_TRUE(Within3s([] { return !PlatCdIsPlaying(); }));
    DestroyCDMusic();
    CloseVoiceBanks();
    g_Sound = nullptr;
    g_VoiceChannel = -1;
}
} // namespace
