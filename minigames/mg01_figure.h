// A seat's figure in the copy-the-leader game: it turns an arm on the seat's press (a person's
// pad, or the computer's choice by its character's speed and error), scores each copy, and
// drops through its trapdoor when it fails.
#pragma once
#include <cstdint>

#include "minigames/mg01_actor.h"

class MG01FIGURE : public MG01ACTOR {
public:
    MG01FIGURE(int32_t seat, RESPACK* pictures, RESPACK* animations, NODELIST* list);

    // PAD_LEFT flips the left arm (bit 0), PAD_RIGHT the right one (bit 1), each with its turn;
    // anything else turns nothing. The animation is held either way.
    void Turn(uint32_t input);
    // The newly pressed directions of the seat's pad; on a mouse, button 1 as PAD_LEFT and
    // button 2 as PAD_RIGHT (button 2 wins).
    uint32_t ReadHumanInput();
    // A computer seat's press for this frame against the leader's state, pose and real flag.
    uint32_t ChooseComputerInput(int32_t leaderState, int32_t leaderPose, int32_t real,
                                 int32_t unused);
    // One frame of the fall: 1 when it has reached the bottom (the figure is out).
    int Drop();
    void DropAnimation() { MG01ACTOR::DropAnimation(); }

    int32_t IsComputer() const { return m_Computer; }
    int32_t GetPoints() const { return m_Points; }
    void AddPoint() { ++m_Points; }
    int32_t GetDropY() const { return m_DropY; }
    int32_t GetSpeed() const { return m_P1; }
    int32_t GetError() const { return m_P2; }

private:
    int32_t m_Seat;
    int32_t m_Points = 0;
    int32_t m_DropY;
    int32_t m_Computer = 0;
    int32_t m_Character = 0;
    int32_t m_P1 = 3, m_P2 = 4;
};
