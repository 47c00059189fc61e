// The leader of the copy-the-leader game: on its balcony it turns one arm to a new pose, or
// feints (starts the turn and turns back, its pose unchanged), holds a real pose, then waits
// before the next one.
#pragma once
#include <cstdint>

#include "minigames/mg01_actor.h"

enum : int32_t {
    MG01_LEADER_REST = 0,
    MG01_LEADER_OPENED = 1,
    MG01_LEADER_WAITS = 2,
    MG01_LEADER_TURNS = 3,
    MG01_LEADER_HOLDS = 5,
    MG01_HOLD_FRAMES = 20,
    MG01_WAIT_FRAMES = 20, // + g_Mg01WaitExtra
};

// Extra frames of the leader's next wait: 10 when the program starts, then each wait's draw;
// kept from game to game.
extern int32_t g_Mg01WaitExtra;

class MG01LEADER : public MG01ACTOR {
public:
    MG01LEADER(RESPACK* pictures, RESPACK* animations, NODELIST* list);

    // A new pose, real two times in three; a feint turns the same arm but keeps the pose.
    void NewPose();
    // While a feint plays: at its marker the animation turns back from where it is.
    void FeintStep();
    // One frame of holding or waiting: 1 when the hold of a real pose is over, 2 when the wait
    // before the next pose is over, else 0.
    int Tick();
    int32_t IsReal() const { return m_Real; }
    void ResetHold() { m_Hold = 0; }
    int32_t GetWait() const { return m_Wait; }

private:
    int32_t m_Wait = 0;
    int32_t m_Hold = 0;
    int32_t m_Real = 1;
};
