// The mashing race's runner: the armed rule of its two buttons, its standing and running
// animations, and the computer's presses.
#include "minigames/mg02_runner.h"

#include "engine/controller.h"
#include "engine/random.h"

// Moves a runner by two alternating buttons: button 1 alone arms it, then button 2 alone pushes it
// once and disarms it. Update takes the input first, then settles speed and animation, places the
// runner and tests for the finish. A runner starts armed, so its first push needs only button 2.
MG02RUNNER::MG02RUNNER(uint8_t seat, RESPACK* pictures, RESPACK* animations, int32_t scroll)
    : MGRUNNER(seat, pictures, animations, scroll, MG02_SPRITE_PACK_NAME) {
    m_Pace = MG02_PACE_BASE;
    SetAnimState(MG02_STANDING);
}

void MG02RUNNER::SetAnimState(int32_t state) {
    if (state == m_AnimState) return;
    m_AnimState = (uint8_t)state;
    // Each seat has two animations: seat 2 stands with 4 and runs with 5.
    NewAnimation(2 * m_Seat + (state == MG02_RUNNING ? 1 : 0));
}

uint32_t MG02RUNNER::ComputerButton(int draw, int32_t armed) {
    if (draw != 0) return 0;
    return armed ? PAD_BUTTON2 : PAD_BUTTON1;
}

void MG02RUNNER::ComputerInput(uint32_t pad[4]) {
    const uint32_t button = ComputerButton(Random(3), m_Armed);
    pad[0] = pad[1] = 0;
    pad[2] = pad[3] = button;
}

uint32_t MG02RUNNER::ReadInput() {
    if (IsPerson()) return HeldButtons();
    uint32_t pad[4] = {};
    ComputerInput(pad);
    return pad[2];
}

void MG02RUNNER::Update(int32_t scroll, int32_t framesLeft) {
    const uint32_t input = ReadInput() & (PAD_BUTTON1 | PAD_BUTTON2);
    // Held together, the buttons match neither test, so they neither arm nor push.
    if (input == PAD_BUTTON1) m_Armed = 1;
    if (input == PAD_BUTTON2 && m_Armed) {
        Push();
        m_Armed = 0;
        SetAnimState(MG02_RUNNING);
    }
    if (m_Finished) ++m_Speed;
    if (m_Speed < 1)
        SetAnimState(MG02_STANDING);
    else
        Move(scroll);
    Place(scroll);
    if (CountAndCross()) m_FinishTime = framesLeft;
}
