// Test fixture for what players say and choose: the sample data set's packs, text banks, voices
// and sound effects on the headless backend with the virtual clock, a screen whose every Present
// is counted and may run a step of the test, and helpers that name the effects and voice lines
// that were played.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app_state.h"
#include "engine/memory.h"
#include "engine/pack_file.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/text/font.h"
#include "engine/tick_timer.h"
#include "engine/voice.h"
#include "engine/wave_image.h"
#include "platform/audio_headless.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/program_runner.h"

// Brings up the headless platform with sound, voices, fonts, screen, packs and text banks for each
// test, and takes them down again with a check for leaked pictures. Code under test finds all of
// it through the engine's globals. Each Present reaches the running fixture through a static hook,
// which counts it and may call onPresent, so a test can act while the code under test is drawing.
// Heard then turns the recorded audio events back into effect and line numbers.
class SpeechTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The second directory carries the test's name, so tests do not share written files.
        PlatSetDirs(PELMUTTO_BUILD_DIR "/data",
                    MakeTestDir(std::string("Speech.") + info->name()).c_str());
        SeedRandom(1);
        ASSERT_EQ(TimerStart(), 1);
        ASSERT_EQ(LoadFonts(), 1) << "the sample set is missing";
        g_Sound = new SOUNDOBJ();
        ASSERT_EQ(g_Sound->Init(), 0u);
        ASSERT_NE(g_Sound->OpenBank("sfx.dat", 409600), 0);
        ASSERT_EQ(OpenVoiceBanks("voice.dat"), 1);
        g_VoiceChannel = g_Sound->AllocChannel();
        g_Screen = new SCREENOBJ();
        ASSERT_EQ(g_Screen->Init(0, 40, 0), 1);
        // Set before the hook is installed, because the hook finds its fixture through this
        // pointer.
        s_Fixture = this;
        SetPresentPollHook(OnPresent);
        g_Backdrop1 = CreatePicture(640, 480, 0);
        g_Screen->SetLayer(0, g_Backdrop1, 0);
        const struct {
            RESPACK** global;
            const char* file;
        } packs[] = {{&g_BitmapsPack, "bitmaps.dat"},
                     {&g_Sprite1Pack, "sprite1.dat"},
                     {&g_Sprite2Pack, "sprite2.dat"},
                     {&g_InterfacePack, "interface.dat"}};
        for (const auto& p : packs) {
            *p.global = new RESPACK();
            ASSERT_NE((*p.global)->Open(p.file, 1 << 23, 0), 0) << p.file;
        }
        strings_ = PackOpen("strings.dat");
        ASSERT_NE(strings_, nullptr);
        for (int i = 0; i < 9; ++i) {
            g_StringBanks[i] = new RESPACK();
            g_StringBanks[i]->Attach(PackOpenMember(strings_, i), 1024, RESPACK_FLAG_NO_SCAN);
        }
        // Bank 9 is a second pointer to bank 3, not a pack of its own.
        g_StringBanks[9] = g_StringBanks[3];
        g_FramePeriod = 4;
        // Last, so that the first Heard reports nothing from the setup.
        PlatHeadlessClearAudioEvents();
    }
    // Also runs when an ASSERT stopped SetUp half way, so it has to cope with parts that were
    // never made: deleting null does nothing, and strings_ is tested before it is closed.
    void TearDown() override {
        // Only cleared, as bank 3's delete in the loop frees the shared object; deleting both
        // would free it twice.
        g_StringBanks[9] = nullptr;
        for (int i = 0; i < 9; ++i) {
            delete g_StringBanks[i];
            g_StringBanks[i] = nullptr;
        }
        // The banks attached to this file's members are deleted first, then the file is closed.
        if (strings_) PackClose(strings_);
        for (RESPACK** p : {&g_BitmapsPack, &g_Sprite1Pack, &g_Sprite2Pack, &g_InterfacePack}) {
            delete *p;
            *p = nullptr;
        }
        SetPresentPollHook(nullptr);
        s_Fixture = nullptr;
        delete g_Screen;
        g_Screen = nullptr;
        FreePicture(g_Backdrop1);
        g_Backdrop1 = nullptr;
        CloseVoiceBanks();
        delete g_Sound;
        g_Sound = nullptr;
        g_VoiceChannel = -1;
        FreeFonts();
        TimerStop();
        // Counted only after screen, backdrop, packs and fonts are gone, so a surface still there
        // was left behind.
        EXPECT_EQ(PlatSurfaceCount(), 0) << "a picture was not freed";
        PlatHeadlessReset();
    }

    // What was started since the last call, in order: sound effects by number and the
    // character's spoken lines 1..26 (category 0) by line number.
    struct HEARD {
        std::vector<int> effects, lines;
    };
    // Matches by content: every effect and line is hashed and compared with the hash in each play
    // event. Two entries with the same samples are therefore both reported for one play. Clearing
    // the events at the end makes the next call start from here.
    HEARD Heard(uint32_t character) {
        std::vector<uint32_t> effects, lines;
        for (uint32_t n = 0; n < g_Sound->GetEffectCount(); ++n)
            effects.push_back(SampleHash(g_Sound->effectPack, n));
        // The banks lie in blocks of VOICE_CATEGORIES per character, so the first of a block is
        // category 0.
        RESPACK* bank = g_VoiceBanks[character * VOICE_CATEGORIES];
        for (uint32_t n = 0; n < 26 && n < bank->GetCount(); ++n)
            lines.push_back(SampleHash(bank, n));
        HEARD heard;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents()) {
            if (e.kind != PLAT_AUDIO_EV_PLAY) continue;
            for (size_t n = 0; n < effects.size(); ++n)
                if (effects[n] == e.hash) heard.effects.push_back((int)n);
            for (size_t n = 0; n < lines.size(); ++n)
                if (lines[n] == e.hash) heard.lines.push_back((int)n + 1);
        }
        PlatHeadlessClearAudioEvents();
        return heard;
    }

    int presents = 0;                   // Presents since the fixture started
    std::function<void(int)> onPresent; // runs at the start of each Present with its number

private:
    static void OnPresent() {
        if (!s_Fixture) return;
        // Counted before the callback, so the first Present passes 1.
        ++s_Fixture->presents;
        if (s_Fixture->onPresent) s_Fixture->onPresent(s_Fixture->presents);
    }
    // Hashes the parsed samples, not the whole entry with its header, to match what the audio
    // events carry. An entry that is missing or does not parse gives 0.
    static uint32_t SampleHash(RESPACK* bank, uint32_t n) {
        uint8_t* bytes = bank->Get((int)n);
        WAVEIMAGE wave{};
        uint32_t hash =
            bytes && ParseWaveImage(bytes, bank->GetSize((int)n), &wave) == WAVE_PARSE_OK
                ? PlatAudioHash(wave.samples, wave.length)
                : 0;
        // Freed only after hashing, since the wave was parsed from these bytes.
        MemFree(bytes);
        return hash;
    }
    PACKFILE* strings_ = nullptr;
    static inline SpeechTest* s_Fixture = nullptr;
};
