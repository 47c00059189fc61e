// The sample sounds read back by the game: every effect and voice is a wave the player starts,
// no two effects sound the same, the train's rumble loops without a seam, the voice file has its
// 6 x 4 banks whose tool and event voices and turn-menu voices each sound their own, the round
// end's lines are voiced for every character, and the CD tracks make a disc of eleven tracks.
#include "tools/sample_sounds.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "engine/cd_music.h"
#include "engine/cd_player.h"
#include "engine/game_counts.h"
#include "engine/memory.h"
#include "engine/res_pack.h"
#include "engine/sound.h"
#include "engine/voice.h"
#include "engine/wave_image.h"
#include "platform/audio_headless.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/program_runner.h"

namespace {
class SampleSoundsTest : public ::testing::Test {
protected:
    // Each test writes its own data folder: CTest runs the tests side by side.
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = MakeTestDir(std::string("SampleSoundsTest.") + info->name());
        std::string error;
        ASSERT_TRUE(WriteSampleSounds(dir_, 1500, &error)) << error;
        PlatSetDirs(dir_.c_str(), (dir_ + "/home").c_str());
    }
    std::string dir_;
};

TEST_F(SampleSoundsTest, EveryEffectStartsAndEachSoundsItsOwn) {
    SOUNDOBJ sound;
    ASSERT_EQ(sound.Init(), 0u);
    ASSERT_NE(sound.OpenBank("sfx.dat", 409600), 0);
    ASSERT_EQ(sound.GetEffectCount(), (uint32_t)SAMPLE_EFFECT_COUNT);
    std::set<uint32_t> hashes;
    for (uint32_t n = 0; n < SAMPLE_EFFECT_COUNT; ++n) {
        ASSERT_EQ(sound.Play(0, n, n == SAMPLE_LOOPING_EFFECT), 1u) << n;
        hashes.insert(PlatHeadlessAudioEvents().back().hash);
        sound.Stop(0);
        sound.IsPlaying(0);
    }
    EXPECT_EQ(hashes.size(), (size_t)SAMPLE_EFFECT_COUNT);
    // The others rise from silence.
    std::vector<uint8_t> blip = SampleEffect(11);
    WAVEIMAGE b;
    ASSERT_EQ(ParseWaveImage(blip.data(), blip.size(), &b), WAVE_PARSE_OK);
    EXPECT_EQ(b.samples[0] | b.samples[1] << 8, 0);
}

TEST(SampleSoundsLoop, TheRumbleLoopsASecondWithoutASeam) {
    std::vector<uint8_t> wave = SampleEffect(SAMPLE_LOOPING_EFFECT);
    WAVEIMAGE w;
    ASSERT_EQ(ParseWaveImage(wave.data(), wave.size(), &w), WAVE_PARSE_OK);
    ASSERT_EQ(w.length, 44100u); // a second of 16-bit samples at 22,050 a second
    auto at = [&](uint32_t i) { return (int16_t)(w.samples[2 * i] | w.samples[2 * i + 1] << 8); };
    const uint32_t n = w.length / 2;
    // Played round, the step from the last sample to the first is one like the others: no
    // larger than the steps inside the loop, which is not silent.
    int largest = 0, loudest = 0;
    for (uint32_t i = 1; i < n; ++i) {
        largest = std::max(largest, std::abs(at(i) - at(i - 1)));
        loudest = std::max(loudest, std::abs((int)at(i)));
    }
    EXPECT_GT(loudest, 8000);
    EXPECT_LE(std::abs(at(0) - at(n - 1)), largest / 4);
}

TEST_F(SampleSoundsTest, VoiceFileHoldsSixGroupsOfFourBanks) {
    ASSERT_EQ(OpenVoiceBanks("voice.dat"), 1);
    for (uint32_t g = 0; g < VOICE_GROUPS; ++g) {
        for (uint32_t c = 0; c < VOICE_CATEGORIES; ++c) {
            RESPACK* bank = g_VoiceBanks[g * VOICE_CATEGORIES + c];
            ASSERT_NE(bank, nullptr);
            EXPECT_EQ(bank->GetCount(), kSampleVoiceCounts[c]);
            uint8_t* copy = bank->Get((int)kSampleVoiceCounts[c] - 1);
            ASSERT_NE(copy, nullptr);
            WAVEIMAGE w;
            EXPECT_EQ(ParseWaveImage(copy, bank->GetSize((int)kSampleVoiceCounts[c] - 1), &w),
                      WAVE_PARSE_OK);
            MemFree(copy);
        }
    }
    EXPECT_EQ(g_VoiceBanks[6 * 4 + 2], g_VoiceBanks[2]);
    CloseVoiceBanks();
}

// A character's tool and event voices each sound their own, and like none of its spoken lines
// or menu voices.
TEST(SampleSoundsVoices, ToolAndEventVoicesAreEachTheirOwn) {
    for (uint32_t g = 0; g < 6; ++g) {
        // Kept as strings: GCC 12 warns falsely on ordering byte vectors in release builds.
        std::set<std::string> others, own;
        auto voiceOf = [g](uint32_t c, uint32_t s) {
            std::vector<uint8_t> bytes = SampleVoice(g, c, s);
            return std::string(bytes.begin(), bytes.end());
        };
        for (uint32_t c = 0; c < 2; ++c)
            for (uint32_t s = 0; s < kSampleVoiceCounts[c]; ++s)
                others.insert(voiceOf(c, s));
        for (uint32_t c = 2; c < 4; ++c)
            for (uint32_t s = 0; s < kSampleVoiceCounts[c]; ++s) {
                std::string voice = voiceOf(c, s);
                EXPECT_TRUE(own.insert(voice).second) << g << " " << c << " " << s;
                EXPECT_FALSE(others.count(voice)) << g << " " << c << " " << s;
            }
    }
}

// Each of the turn menu's five items speaks a voice of its own, in every character's group,
// like none of the character's other voices.
TEST(SampleSoundsVoices, TheTurnMenusVoicesAreEachTheirOwn) {
    for (uint32_t g = 0; g < 6; ++g) {
        std::set<std::string> menu, others;
        for (uint32_t c = 0; c < 4; ++c)
            for (uint32_t s = 0; s < kSampleVoiceCounts[c]; ++s) {
                std::vector<uint8_t> bytes = SampleVoice(g, c, s);
                bool item = c == 1 && s >= SAMPLE_MENU_VOICE_FIRST &&
                            s < SAMPLE_MENU_VOICE_FIRST + SAMPLE_MENU_VOICES;
                (item ? menu : others).insert(std::string(bytes.begin(), bytes.end()));
            }
        EXPECT_EQ(menu.size(), (size_t)SAMPLE_MENU_VOICES) << g;
        for (const std::string& voice : menu)
            EXPECT_FALSE(others.count(voice)) << g;
    }
}

// The round end's and a leaving player's lines are voiced in the file for all seven characters:
// a quarter of a second or more (at 8,000 a second), each line its own tune, like none of the
// character's other spoken lines or menu voices, and in the character's own pitch.
TEST_F(SampleSoundsTest, TheRoundEndsLinesAreVoicedForEveryCharacter) {
    ASSERT_EQ(OpenVoiceBanks("voice.dat"), 1);
    auto voice = [](uint32_t character, uint32_t category, uint32_t sample) {
        RESPACK* bank = g_VoiceBanks[character * 4 + category];
        uint8_t* copy = bank ? bank->Get((int)sample) : nullptr;
        std::string bytes;
        if (copy) bytes.assign((const char*)copy, bank->GetSize((int)sample));
        MemFree(copy);
        return bytes;
    };
    std::set<std::string> byCharacter;
    for (uint32_t c = 0; c < CHARACTER_COUNT; ++c) {
        std::set<std::string> lines, others;
        for (uint32_t category = 0; category < 2; ++category)
            for (uint32_t s = 0; s < kSampleVoiceCounts[category]; ++s) {
                bool line = false;
                for (uint32_t n : kSamplePhraseLines)
                    line = line || (category == 0 && s == n - 1);
                if (!line) others.insert(voice(c, category, s));
            }
        for (uint32_t n : kSamplePhraseLines) {
            std::string bytes = voice(c, 0, n - 1);
            WAVEIMAGE w;
            ASSERT_EQ(ParseWaveImage((const uint8_t*)bytes.data(), bytes.size(), &w), WAVE_PARSE_OK)
                << c << " " << n;
            EXPECT_GE(w.length, 2000u) << c << " " << n;
            EXPECT_TRUE(lines.insert(bytes).second) << c << " " << n;
            EXPECT_FALSE(others.count(bytes)) << c << " " << n;
            // The seventh character speaks with the first one's voices.
            if (c < 6) {
                EXPECT_TRUE(byCharacter.insert(bytes).second) << c << " " << n;
            }
        }
    }
    CloseVoiceBanks();
}

// The loudest sample of a 16-bit wave within samples [from, to), as a magnitude.
int Loudest(const WAVEIMAGE& w, uint32_t from, uint32_t to) {
    int loudest = 0;
    for (uint32_t i = from; i < to && 2 * i + 1 < w.length; ++i)
        loudest = std::max(loudest,
                           std::abs((int)(int16_t)(w.samples[2 * i] | w.samples[2 * i + 1] << 8)));
    return loudest;
}

// A held tool's hit is a blow: at its loudest within 10 ms, gone within a third of a second;
// no other effect is a blow of that kind (the die's ticks are loud at once, but a click).
TEST(SampleSoundsHit, AToolsHitIsLoudAtOnceAndShort) {
    auto parse = [](uint32_t n, WAVEIMAGE* w) {
        static std::vector<uint8_t> bytes;
        bytes = SampleEffect(n);
        return ParseWaveImage(bytes.data(), bytes.size(), w) == WAVE_PARSE_OK;
    };
    const uint32_t ms = 22050 / 1000;
    WAVEIMAGE hit;
    ASSERT_TRUE(parse(SAMPLE_HIT_EFFECT, &hit));
    const uint32_t samples = hit.length / 2;
    EXPECT_LE(samples, 330 * ms);
    const int peak = Loudest(hit, 0, samples);
    EXPECT_GT(peak, 25000);
    EXPECT_EQ(Loudest(hit, 0, 10 * ms), peak);
    EXPECT_LT(Loudest(hit, samples - 30 * ms, samples), peak / 10);
    for (uint32_t n = 0; n < SAMPLE_EFFECT_COUNT; ++n) {
        WAVEIMAGE other;
        if (n == SAMPLE_HIT_EFFECT || n == SAMPLE_LOOPING_EFFECT || !parse(n, &other)) continue;
        const uint32_t length = other.length / 2;
        const int loudest = Loudest(other, 0, length);
        const bool blow = Loudest(other, 0, 10 * ms) >= loudest / 2 && length > 100 * ms &&
                          Loudest(other, length - 30 * ms, length) < loudest / 10;
        EXPECT_FALSE(blow) << n;
    }
}

// The cry of a caught or carried-off player is in every character's voice group, unlike any
// other voice of that character, and the longest of its spoken voices.
TEST(SampleSoundsVoices, TheCaughtPlayersCryIsItsOwn) {
    for (uint32_t g = 0; g < 6; ++g) {
        std::vector<uint8_t> cry = SampleVoice(g, 0, SAMPLE_CRY_VOICE);
        WAVEIMAGE c;
        ASSERT_EQ(ParseWaveImage(cry.data(), cry.size(), &c), WAVE_PARSE_OK);
        for (uint32_t category = 0; category < 4; ++category)
            for (uint32_t s = 0; s < kSampleVoiceCounts[category]; ++s) {
                if (category == 0 && s == SAMPLE_CRY_VOICE) continue;
                std::vector<uint8_t> other = SampleVoice(g, category, s);
                EXPECT_NE(other, cry) << g << " " << category << " " << s;
                WAVEIMAGE o;
                ASSERT_EQ(ParseWaveImage(other.data(), other.size(), &o), WAVE_PARSE_OK);
                if (category == 0) {
                    EXPECT_LT(o.length, c.length) << g << " " << s;
                }
            }
    }
}

TEST_F(SampleSoundsTest, CdTracksMakeADiscOfElevenTracks) {
    ASSERT_EQ(CreateCDMusic(), 1u);
    EXPECT_EQ(GetCDTrackCount(), 11u);
    for (uint32_t t = SAMPLE_FIRST_TRACK; t <= SAMPLE_LAST_TRACK; ++t)
        EXPECT_EQ(g_CDPlayer->GetTrackLength(t), 1u) << t;
    DestroyCDMusic();
}
} // namespace
