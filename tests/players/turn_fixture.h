// Test fixture for turns: the tool fixture's small board and packs with the rest of the sample
// set a turn shows (panels, opening animations, menu tips, the characters' lines), a fixed
// date, the play scene's driver, and a test tool that denies or adds chosen bits of the action
// word and counts how often it was set off.
#pragma once
#include <string>

#include "engine/app_state.h"
#include "engine/random.h"
#include "engine/text/font.h"
#include "players/game_settings.h"
#include "players/turn_states.h"
#include "players/turn_work.h"
#include "tests/players/turn_driver.h"
#include "tests/rules/tool_fixture.h"

// A held effect of chosen masks and uses that counts the times it was set off.
class MASKTOOL : public TOOLOBJ {
public:
    MASKTOOL(uint32_t denied, uint32_t added, uint32_t uses) : TOOLOBJ(40) {
        m_ActionMask = ~denied;
        m_StatusFlags = added;
        m_InitialUses = m_Uses = uses;
    }
    int Start(uint32_t mode) override {
        hits += mode == TOOL_MODE_COUNTERED;
        return TOOLOBJ::Start(mode);
    }
    int hits = 0;
};

class TurnTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        ASSERT_EQ(LoadFonts(), 1);
        for (auto& [pack, name] : kMorePacks) {
            *pack = new RESPACK();
            ASSERT_NE((*pack)->Open(name, 1 << 21, 0), 0) << name;
        }
        for (int i : {0, 2, 3, 4, 5, 6, 7, 8}) {
            g_StringBanks[i] = new RESPACK();
            g_StringBanks[i]->Attach(PackOpenMember(strings_, i), 65536, RESPACK_FLAG_NO_SCAN);
        }
        g_StringBanks[9] = g_StringBanks[3];
        ASSERT_NE(g_Sound->OpenBank("sfx.dat", 409600), 0);
        SeedRandom(7);
        ResetGameSettings();
        // A plain mid-month day, so that no monthly gift comes unasked.
        SetLiveCalendar({3, 10, 2001, 6, 0});
        g_RoundPerDayCounter = 0;
        g_FramePeriod = 4;
        g_FrameDeadline = g_Tick;
        g_DebugMode = 0;
        PlatHeadlessClearAudioEvents();
    }
    void TearDown() override {
        driver.End();
        ResetTurnWork();
        g_StringBanks[9] = nullptr;
        for (int i : {0, 2, 3, 4, 5, 6, 7, 8}) {
            delete g_StringBanks[i];
            g_StringBanks[i] = nullptr;
        }
        for (auto& [pack, name] : kMorePacks) {
            delete *pack;
            *pack = nullptr;
        }
        FreeFonts();
        ToolTest::TearDown();
    }

    // A player standing on the board's road, registered on its square, greeted already as
    // after its first turn (a test of the greeting clears the flag).
    PLAYER* Place(uint32_t seat, uint32_t character, uint32_t control, uint32_t x) {
        PLAYER* p = Seat(seat, character, control, x);
        for (uint32_t id = 0; id < CARRIED_TOOL_KINDS; ++id)
            p->GetToolCounts()[id] = 0;
        p->SetOnBoard(1);
        p->SetFlags(PF_GREETED);
        return p;
    }
    MASKTOOL* Hold(PLAYER* p, uint32_t denied, uint32_t added, uint32_t uses = 5) {
        MASKTOOL* tool = new MASKTOOL(denied, added, uses);
        tool->SetUser(p);
        p->GetToolEffects().AddTail(tool);
        return tool;
    }
    static uint32_t StateOf(const PLAYER* p) {
        STATEMACHINE* m = p->GetTurnMachine();
        return m && m->current ? m->current->id : ~0u;
    }
    // How often the sound effect, or the voice sample, was started since the audio log was
    // last cleared.
    static int EffectCount(uint32_t number) {
        return StartCount(SampleHash(g_Sound->effectPack, number));
    }
    static int VoiceCount(uint32_t character, uint32_t category, uint32_t sample) {
        return StartCount(VoiceHash(character, category, sample));
    }
    static int StartCount(uint32_t hash) {
        int n = 0;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            n += e.kind == PLAT_AUDIO_EV_PLAY && e.hash == hash;
        return n;
    }

    TURNDRIVER driver;

private:
    const std::pair<RESPACK**, const char*> kMorePacks[3] = {{&g_BitmapsPack, "bitmaps.dat"},
                                                             {&g_InterfacePack, "interface.dat"},
                                                             {&g_EventsPack, "Events.dat"}};
};
