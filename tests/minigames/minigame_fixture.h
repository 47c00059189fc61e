// Test fixture for the mini-game frame: the tool fixture's board, packs, sounds and voices over
// the sample set (which holds the frame's packs), CD music, four seated players driven by
// script pads, and a test-only game that pays the prizes it is given after a short clock.
#pragma once
#include <vector>

#include "engine/app_state.h"
#include "engine/cd_music.h"
#include "engine/random.h"
#include "engine/state_machine.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_indicator.h"
#include "minigames/mg_marker.h"
#include "minigames/mg_number.h"
#include "minigames/mg_panel.h"
#include "minigames/minigame.h"
#include "players/game_settings.h"
#include "tests/rules/tool_fixture.h"
#include "tests/support/script_pad.h"

enum : int32_t { TEST_GAME_TIME = 40 };

// The three states of a game at their simplest; the prizes and bonuses are the test's.
class TESTMINIGAME : public MINIGAME {
public:
    TESTMINIGAME(int32_t fromScenes, const int32_t prizes[SEAT_COUNT],
                 const int32_t bonuses[SEAT_COUNT])
        : MINIGAME(fromScenes) {
        m_GameIndex = 3;
        for (int s = 0; s < SEAT_COUNT; ++s) {
            m_Give[s] = prizes[s];
            m_GiveBonus[s] = bonuses[s];
        }
    }
    uint8_t ResultStep() const { return m_ResultStep; }
    bool HasSeatObjects(uint32_t seat) const {
        return m_Markers[seat] || m_Indicators[seat] || m_Panels[seat];
    }
    uint32_t CurrentState() const { return m_Machine->current ? m_Machine->current->id : ~0u; }

protected:
    uint32_t OnSetup(STATEMACHINE* m) override {
        if (MachinePhase(m) == SM_PHASE_ENTER) {
            BeginSetup();
            FreePicture(m_Background);
            m_Background = CreatePictureLike(g_Backdrop1, 0);
            if (m_Background) CopyPicture(m_Background, g_Backdrop1);
            m_Clock->SetTime(TEST_GAME_TIME);
            for (MGPANEL* panel : m_Panels)
                if (panel) panel->SetGamePicture(m_GameIndex);
            m_DrawMode = MG_DRAW_NONE;
            return 1;
        }
        if (MachinePhase(m) != SM_PHASE_UPDATE) return 1;
        m->request = 0;
        NextState(m);
        return 1;
    }
    uint32_t OnPlay(STATEMACHINE* m) override {
        if (MachinePhase(m) == SM_PHASE_ENTER) {
            m_Clock->ShowDigits(1);
            m_DrawMode = MG_DRAW_PANEL_OVER;
            return 1;
        }
        if (MachinePhase(m) != SM_PHASE_UPDATE) return 1;
        m->request = 0;
        m_Clock->Tick();
        if (!m_Clock->IsTimeUp()) return 1;
        for (int s = 0; s < SEAT_COUNT; ++s) {
            m_Prize[s] = m_TakesPart[s] ? m_Give[s] : 0;
            m_Bonus[s] = m_TakesPart[s] ? m_GiveBonus[s] : 0;
        }
        NextState(m);
        return 1;
    }
    uint32_t OnWindup(STATEMACHINE* m) override {
        if (MachinePhase(m) == SM_PHASE_ENTER) m_DrawMode = MG_DRAW_NONE;
        if (MachinePhase(m) != SM_PHASE_UPDATE) return 1;
        m->request = 0;
        NextState(m);
        return 1;
    }

private:
    int32_t m_Give[SEAT_COUNT] = {}, m_GiveBonus[SEAT_COUNT] = {};
};

class MiniGameTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        CreateCDMusic();
        SeedRandom(5);
        ResetGameSettings();
        g_FramePeriod = 0;
        g_CurrentPlayer = nullptr;
        const uint32_t characters[SEAT_COUNT] = {2, 5, 0, 6};
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            PLAYER* p = Seat(seat, characters[seat], seat < 2 ? CONTROL_HUMAN : CONTROL_COMPUTER,
                             2 + 3 * seat);
            p->SetController(&pads[seat]);
        }
        PlatHeadlessClearAudioEvents();
    }
    void TearDown() override {
        DestroyCDMusic();
        g_CDPlaying = 0;
        g_CurrentPlayer = nullptr;
        ToolTest::TearDown();
    }
    // One frame as a host runs it: the game, then the screen's present; the game's result.
    static int Frame(MINIGAME* game) {
        int result = game->Run();
        g_Screen->Present();
        return result;
    }
    // Holds button 1 on the human seats' pads in every frame.
    void HoldButtons(uint32_t buttons) {
        for (SCRIPTPAD& pad : pads)
            pad.Set(0, buttons);
    }
    // The frames until the game's Run returned 1, or -1 after `limit`.
    static int RunToEnd(MINIGAME* game, int limit = 6000) {
        for (int n = 1; n <= limit; ++n)
            if (Frame(game)) return n;
        return -1;
    }
    // The voice samples of the character started since the audio log was cleared.
    static int VoiceStarts(uint32_t character, uint32_t sample) {
        uint32_t hash = VoiceHash(character, 0, sample);
        int n = 0;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            n += e.kind == PLAT_AUDIO_EV_PLAY && e.hash == hash;
        return n;
    }

    SCRIPTPAD pads[SEAT_COUNT];
};
