// Test fixture for the tools: a small board with one road, the sample set's tool, picture,
// font, text and voice packs, the tick timer, and players made on demand.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/memory.h"
#include "engine/pack_file.h"
#include "engine/sound.h"
#include "engine/tick_timer.h"
#include "engine/voice.h"
#include "engine/wave_image.h"
#include "platform/audio_headless.h"
#include "platform/files.h"
#include "players/player.h"
#include "rules/tool_obj.h"
#include "tests/board/board_fixture.h"

class ToolTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        MAPWGRID grid = PlainGrid(16, 16);
        for (uint32_t x = 0; x < 16; ++x)
            grid.At(x, 8, 0).flags = CELL_WALKWAY;
        Load(grid, PlainHeader(16, 16));
        g_Map = board;
        PlatSetDirs(PELMUTTO_BUILD_DIR "/data", (dir_ + "/home").c_str());
        for (auto& [pack, name] : kPacks) {
            *pack = new RESPACK();
            ASSERT_NE((*pack)->Open(name, 1 << 21, 0), 0) << name;
        }
        strings_ = PackOpen("strings.dat");
        ASSERT_NE(strings_, nullptr);
        g_StringBanks[1] = new RESPACK();
        g_StringBanks[1]->Attach(PackOpenMember(strings_, 1), 65536, RESPACK_FLAG_NO_SCAN);
        g_Sound = new SOUNDOBJ();
        ASSERT_EQ(g_Sound->Init(), 0u);
        ASSERT_EQ(OpenVoiceBanks("voice.dat"), 1);
        g_VoiceChannel = g_Sound->AllocChannel();
        ASSERT_EQ(TimerStart(), 1);
        PlatHeadlessClearAudioEvents();
    }
    void TearDown() override {
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
        TimerStop();
        CloseVoiceBanks();
        delete g_Sound;
        g_Sound = nullptr;
        delete g_StringBanks[1];
        g_StringBanks[1] = nullptr;
        PackClose(strings_);
        for (auto& [pack, name] : kPacks) {
            delete *pack;
            *pack = nullptr;
        }
        g_Map = nullptr;
        BoardTest::TearDown();
    }
    // A player of the character in the seat, standing on the road at (x, 8) facing right.
    PLAYER* Seat(uint32_t seat, uint32_t character, uint32_t control, uint32_t x = 4) {
        PLAYER* p = CreatePlayer(character, control, seat);
        const float at[2] = {(float)x, 8.0f};
        p->SetPosition(at);
        p->SetFacing(DIR_RIGHT);
        p->CreateWalker();
        g_Players[seat] = p;
        return p;
    }
    // The hash the audio records for a sample of a bank of the sample set played.
    static uint32_t SampleHash(RESPACK* bank, uint32_t sample) {
        uint8_t* bytes = bank ? bank->Get((int)sample) : nullptr;
        uint32_t size = bank ? bank->GetSize((int)sample) : 0;
        WAVEIMAGE wave = {};
        uint32_t hash = 0;
        if (bytes && ParseWaveImage(bytes, size, &wave) == WAVE_PARSE_OK)
            hash = PlatAudioHash(wave.samples, wave.length);
        MemFree(bytes);
        return hash;
    }
    static uint32_t VoiceHash(uint32_t character, uint32_t category, uint32_t sample) {
        return SampleHash(g_VoiceBanks[character * VOICE_CATEGORIES + category], sample);
    }
    static bool Played(uint32_t hash) {
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            if (e.kind == PLAT_AUDIO_EV_PLAY && e.hash == hash) return true;
        return false;
    }
    // Steps the tool a frame at a time, as the turn does, with the board and the screen; the
    // number of steps until it finished, or -1 after `limit`.
    static int StepToEnd(TOOLOBJ* tool, int limit = 2000) {
        for (int n = 1; n <= limit; ++n) {
            int done = tool->Step();
            g_Map->Update(0);
            g_Screen->Present();
            if (done) return n;
        }
        return -1;
    }

    const std::pair<RESPACK**, const char*> kPacks[5] = {{&g_ToolsPack, "Tools.dat"},
                                                         {&g_Sprite1Pack, "sprite1.dat"},
                                                         {&g_Sprite2Pack, "sprite2.dat"},
                                                         {&g_FontsPack, "fonts.dat"},
                                                         {&g_AnimePack, "anime.dat"}};
    PACKFILE* strings_ = nullptr;
};
