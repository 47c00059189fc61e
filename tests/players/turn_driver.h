// The board game's play scene run for tests: the real scene (HUD, turn menu, hand-over, round
// end, game day, the month's statement) in a scene machine of its own over the caller's board
// and players, which outlive it; and a scripted controller for each seat that answers the
// windows of its turn by a policy.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/controller.h"
#include "game/play_scene_observer.h"

class PLAYER;
class STATEMACHINE;

// Directions and buttons held for a number of polls.
struct PADSTEP {
    uint32_t directions, buttons, polls;
};
typedef std::vector<PADSTEP> PADSCRIPT;

// The answers of the usual windows, as a player gives them with the pad:
// a question window's text typed out at once (button 2 held), the focus moved `moves` times
// in the direction and the focused answer taken (button 1);
PADSCRIPT AnswerQuestion(uint32_t direction, uint32_t moves);
// a cursor (cards, targets, a shop's grid) moved `moves` times, then button 1;
PADSCRIPT AnswerPick(uint32_t direction, uint32_t moves);
// a slider held in the direction for `polls` polls, then button 1;
PADSCRIPT AnswerSlide(uint32_t direction, uint32_t polls);
// button 2 alone, which leaves a screen that has it as its way out.
PADSCRIPT AnswerLeave();
// The scripts one after the other.
PADSCRIPT Then(PADSCRIPT first, const PADSCRIPT& second);

// An answer made from what the screen shows when the seat is asked: true with the script
// written, false to leave the question to the state's list.
typedef std::function<bool(PADSCRIPT* out)> COMPUTEDANSWER;

// What a seat answers in the turn states that ask it something: for each state a list of
// scripts given in turn, one each time the seat is asked there, round and round; a state's
// computed answer, where it has one, is asked first.
class ANSWERPOLICY {
public:
    void Set(uint32_t state, std::vector<PADSCRIPT> answers);
    void SetComputed(uint32_t state, COMPUTEDANSWER answer);
    // The state's next answer, or null when the policy has none for it.
    const PADSCRIPT* Next(uint32_t state);
    // How many answers of the state's list were given.
    uint32_t Given(uint32_t state) const;

private:
    std::map<uint32_t, std::vector<PADSCRIPT>> m_Answers;
    std::map<uint32_t, COMPUTEDANSWER> m_Computed;
    std::map<uint32_t, uint32_t> m_Given;
    PADSCRIPT m_ComputedScript;
};

// A seat's controller playing a script: each step holds its directions and buttons for a number
// of polls. With the script played out it lets go of everything, or, answering, every fourth
// poll plays the policy's next answer for the state its player's turn is in, or presses the
// first button where the policy has none (so that a message is answered and a menu rolls the
// die).
class SEATPAD : public CONTROLLER {
public:
    void Hold(uint32_t directions, uint32_t buttons, uint32_t polls);
    // A press of one poll and a release of one.
    void Press(uint32_t directions, uint32_t buttons);
    void Play(const PADSCRIPT& script);
    void SetAnswering(bool on) { m_Answering = on; }
    // The player whose turn states the policy is asked about (the driver sets it).
    void Watch(const PLAYER* player) { m_Player = player; }
    void Clear() { m_Steps.clear(); }
    bool Idle() const { return m_Steps.empty(); }
    uint32_t Poll() override;
    uint32_t GetPolls() const { return m_Polls; }

    ANSWERPOLICY answers;

private:
    // Queues the policy's answer of an idle moment; false when it has none (button 1 alone).
    bool PlayAnswer();

    std::deque<PADSTEP> m_Steps;
    bool m_Answering = false;
    const PLAYER* m_Player = nullptr;
    uint32_t m_Polls = 0, m_IdlePolls = 0;
    uint32_t m_PreviousDirections = 0, m_PreviousButtons = 0;
};

class TURNDRIVER : public PLAYSCENEOBSERVER {
public:
    TURNDRIVER() = default;
    TURNDRIVER(const TURNDRIVER&) = delete;
    TURNDRIVER& operator=(const TURNDRIVER&) = delete;
    ~TURNDRIVER() override { End(); }

    // Each seat's pad, the turn order over the seats in seat order, and the play scene entered
    // as the game start leaves it (its first turn started). The players and the board are the
    // caller's (g_Players, g_Map) and outlive End.
    void Begin();
    // One frame of the scene machine, presented.
    void Frame();
    // Frames until `done` answers true (looked at before each frame) or `limit` frames have
    // run; the frames run.
    int RunUntil(const std::function<bool()>& done, int limit);
    // The current turn stopped and the play scene left, the board and the players kept.
    void End();

    // The turns started so far, all seats together.
    uint32_t TurnsStarted() const;

    SEATPAD pads[SEAT_COUNT];
    uint32_t turnsStarted[SEAT_COUNT] = {};
    // Rounds ended and game days passed since Begin; the play scene has been left (game over,
    // the winner, a quit or a load).
    uint32_t rounds = 0, days = 0;
    bool gameOver = false;

    void AfterEnter() override;
    void AfterFrame() override;
    void AfterHandOver(PLAYER* previous) override;

private:
    void CountStart();
    void CountRounds();
    STATEMACHINE* m_Scenes = nullptr;
    PLAYER* m_Current = nullptr;
    uint32_t m_DayCount = 0, m_RoundCounter = 0;
};
