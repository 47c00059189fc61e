// Test fixture for the copy-the-leader game: the frame's fixture with the game's sprites in
// view, the game's draws taken from a script, and the wait extra at its program-start value.
#pragma once
#include <vector>

#include "engine/anim_seq.h"
#include "minigames/mg01_figure.h"
#include "minigames/mg01_leader.h"
#include "minigames/mgame01.h"
#include "tests/minigames/mgame01_draws.h"
#include "tests/minigames/minigame_fixture.h"

class TESTMGAME01 : public MGAME01 {
public:
    using MGAME01::MGAME01;
    MG01LEADER* Leader() const { return m_Leader; }
    MG01FIGURE* Figure(uint32_t seat) const { return m_Figures[seat]; }
    MG01TRAPDOOR* Trapdoor(uint32_t p) const { return m_Trapdoors[p]; }
    MG01FRONT* Front() const { return m_Front; }
    int32_t PlayPhase() const { return m_Phase; }
    int32_t PlayFrames() const { return m_PlayFrames; }
    // The depth keys of the object list from head to tail.
    std::vector<int32_t> DepthKeys() {
        std::vector<int32_t> keys;
        for (NODEOBJ* n = m_Objects.First(); n; n = m_Objects.Next())
            keys.push_back((int32_t) static_cast<ANIMSEQ*>(n)->GetDepthKey());
        return keys;
    }
    uint32_t ObjectCount() const { return m_Objects.Count(); }
};

class MGame01Test : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        g_Mg01Script = MG01DRAWSCRIPT{};
        g_Mg01LeaderDraw = Mg01ScriptedLeaderDraw;
        g_Mg01ComputerDraw = Mg01ScriptedComputerDraw;
        g_Mg01WaitExtra = 10;
    }
    void TearDown() override {
        g_Mg01LeaderDraw = Random;
        g_Mg01ComputerDraw = Random;
        g_Mg01WaitExtra = 10;
        MiniGameTest::TearDown();
    }
    // Every seat a person's, on its script pad.
    void AllPeople() {
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            delete g_Players[seat];
            g_Players[seat] = nullptr;
            Seat(seat, seat, CONTROL_HUMAN, 2 + 3 * seat)->SetController(&pads[seat]);
        }
    }
    // Frames until the play state has begun; false after `limit`.
    static bool RunToPlay(MINIGAME* game, int limit = 2000) {
        for (int n = 0; n < limit; ++n) {
            if (game->GetStateId() == MG_STATE_PLAY) return true;
            Frame(game);
        }
        return false;
    }
};
