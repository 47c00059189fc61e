// What the board-game play scene does around the turns, for tests until that scene exists: the
// bottom HUD picture with the turn menu built on it, one frame at a time the turn's step and its
// end, the hand-over along g_TurnOrder, the end of a round and the game day that follows, and a
// scripted controller for each seat.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/controller.h"

class PLAYER;

// A seat's controller playing a script: each step holds its directions and buttons for a number
// of polls. With the script played out it lets go of everything, or, answering, presses the
// first button every fourth poll (so that a message is answered and a menu rolls the die).
class SEATPAD : public CONTROLLER {
public:
    void Hold(uint32_t directions, uint32_t buttons, uint32_t polls);
    // A press of one poll and a release of one.
    void Press(uint32_t directions, uint32_t buttons);
    void SetAnswering(bool on) { m_Answering = on; }
    void Clear() { m_Steps.clear(); }
    bool Idle() const { return m_Steps.empty(); }
    uint32_t Poll() override;
    uint32_t GetPolls() const { return m_Polls; }

private:
    struct STEP {
        uint32_t directions, buttons, polls;
    };
    std::deque<STEP> m_Steps;
    bool m_Answering = false;
    uint32_t m_Polls = 0, m_IdlePolls = 0;
    uint32_t m_PreviousDirections = 0, m_PreviousButtons = 0;
};

class TURNDRIVER {
public:
    // The HUD and the menu, each seat's pad, the turn order over the seats in seat order and
    // the first turn. The players are the caller's (g_Players) and outlive End.
    void Begin();
    // One frame of the play scene, presented.
    void Frame();
    // Frames until `done` answers true (looked at before each frame) or `limit` frames have
    // run; the frames run.
    int RunUntil(const std::function<bool()>& done, int limit);
    // The current turn stopped, the menu and the HUD taken down.
    void End();

    SEATPAD pads[4];
    uint32_t turnsStarted[4] = {};
    uint32_t rounds = 0, days = 0;
    bool gameOver = false;

private:
    void Start(PLAYER* player);
    void HandOver();
    void EndRound();
    void PassDay();
    bool m_Begun = false;
};

// The calendar one day on: months of their lengths, leap years every fourth.
void AdvanceCalendar();
