// The race under the flyer's runner: the latch of button 1, the guard, the stun and its end,
// its four animations, and the computer's presses and guard.
#include "minigames/mg04_runner.h"

#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/random.h"

MG04RUNNER::MG04RUNNER(uint8_t seat, RESPACK* pictures, RESPACK* animations, int32_t scroll)
    : MGRUNNER(seat, pictures, animations, scroll, MG04_SPRITE_PACK_NAME) {
    m_Pace = MG04_PACE_BASE;
    SetAnimState(MG04_STANDING);
}

void MG04RUNNER::SetAnimState(int32_t state) {
    if (state == m_AnimState) return;
    m_AnimState = (uint8_t)state;
    int entry = MG04_ANIM_STANDING;
    if (state == MG04_RUNNING) entry = MG04_ANIM_RUNNING;
    if (state == MG04_GUARDING) entry = MG04_ANIM_GUARDING;
    if (state == MG04_STUNNED) {
        entry = MG04_ANIM_STUNNED;
        m_Speed = 0;
        m_StunWait.Restart();
    }
    // The guard is played once and held on its last frame.
    NewAnimation(m_Seat + entry, state == MG04_GUARDING ? ANIM_MODE_HOLD : ANIM_MODE_LOOP);
}

uint32_t MG04RUNNER::ComputerButton(int draw, int32_t latch, int32_t itemGood, int32_t itemY,
                                    int32_t screenY) {
    // The guard too comes only on a draw of 0: on the other frames no button is held and the
    // guard drops, so that a computer runner is now and then caught by a bad item.
    if (draw != 0) return 0;
    if (!itemGood && itemY > screenY - MG04_GUARD_ABOVE && itemY < screenY + MG04_GUARD_BELOW)
        return PAD_BUTTON2;
    return latch ? 0u : (uint32_t)PAD_BUTTON1;
}

void MG04RUNNER::ComputerInput(uint32_t pad[4], int32_t, int32_t itemY, int32_t itemGood) {
    const uint32_t button = ComputerButton(Random(3), m_Latch, itemGood, itemY, m_ScreenY);
    pad[0] = pad[1] = 0;
    pad[2] = pad[3] = button;
}

uint32_t MG04RUNNER::ReadInput(int32_t itemX, int32_t itemY, int32_t itemGood) {
    if (IsPerson()) return HeldButtons();
    uint32_t pad[4] = {};
    ComputerInput(pad, itemX, itemY, itemGood);
    return pad[2];
}

void MG04RUNNER::Stun() {
    // A stun animation whose end marker never comes ends as a wait for a marker does.
    if (m_StunWait.Over(m_Animation)) SetAnimState(MG04_STANDING);
}

void MG04RUNNER::Update(int32_t scroll, int32_t framesLeft, int32_t itemX, int32_t itemY,
                        int32_t itemGood) {
    if (m_AnimState != MG04_STUNNED) {
        const uint32_t input = ReadInput(itemX, itemY, itemGood) & (PAD_BUTTON1 | PAD_BUTTON2);
        if (input == 0) {
            m_Latch = 0;
            if (m_AnimState == MG04_GUARDING) SetAnimState(MG04_STANDING);
        } else if (input == PAD_BUTTON1 && !m_Latch) {
            Push();
            SetAnimState(MG04_RUNNING);
            m_Latch = 1;
        } else if (input == PAD_BUTTON2) {
            SetAnimState(MG04_GUARDING);
            m_Speed = m_Speed > MG04_GUARD_COST ? m_Speed - MG04_GUARD_COST : 0;
        }
    }
    if (m_Finished) ++m_Speed;
    if (m_Speed < 1) {
        if (m_AnimState != MG04_GUARDING && m_AnimState != MG04_STUNNED)
            SetAnimState(MG04_STANDING);
    } else {
        Move(scroll);
    }
    Place(scroll);
    if (CountAndCross()) m_Bonus += framesLeft;
    if (m_AnimState == MG04_STUNNED) Stun();
}
