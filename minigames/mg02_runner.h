// A runner of the mashing race: pushed on by button 1 alone and then button 2 alone, again and
// again (a computer presses the button it needs at random); it stands while its speed is gone.
#pragma once
#include <cstdint>

#include "minigames/mg_runner.h"

#define MG02_SPRITE_PACK_NAME "MGame02.SPR"
#define MG02_ANIM_PACK_NAME "MGame02.DAT"

enum : int32_t {
    MG02_STANDING = 1,
    MG02_RUNNING = 2,
    MG02_PACE_BASE = 16, // pace = this + the runner's place
};

class MG02RUNNER : public MGRUNNER {
public:
    MG02RUNNER(uint8_t seat, RESPACK* pictures, RESPACK* animations, int32_t scroll);

    void SetAnimState(int32_t state);
    void Update(int32_t scroll, int32_t framesLeft);
    // The held buttons that count this frame: the person's pad, or the computer's choice.
    uint32_t ReadInput();
    void ComputerInput(uint32_t pad[4]);
    // The computer's button for a draw of Random(3): the one the runner needs next on 0.
    static uint32_t ComputerButton(int draw, int32_t armed);
    void SetPace(int32_t place) { m_Pace = place + MG02_PACE_BASE; }

    int32_t GetFinishTime() const { return m_FinishTime; }
    int32_t GetTimeBonus() const override { return m_FinishTime; }
    int32_t IsArmed() const { return m_Armed; }

private:
    int32_t m_FinishTime = 0;
    int32_t m_Armed = 1;
};
