// The copy-the-leader game's leader: its poses and feints, its hold and its wait.
#include "minigames/mg01_leader.h"

#include "engine/anim_seq.h"

namespace {
enum : int32_t { LEADER_X = 245, LEADER_Y = 50, LEADER_DEPTH = 1 };
} // namespace

int32_t g_Mg01WaitExtra = 10;

MG01LEADER::MG01LEADER(RESPACK* pictures, RESPACK* animations, NODELIST* list)
    : MG01ACTOR(MG01_LEADER, LEADER_X, LEADER_Y, LEADER_DEPTH, pictures, animations, list) {}

void MG01LEADER::NewPose() {
    m_Wait = m_Hold = 0;
    m_Real = g_Mg01LeaderDraw(3) != 0;
    const int32_t flip = g_Mg01LeaderDraw(2) == 0 ? 1 : 2;
    const int32_t old = m_Pose, to = m_Pose ^ flip;
    SetState(MG01_LEADER, MG01_LEADER_TURNS, to, Mg01PoseTurn(old, to));
    if (m_Animation) m_Animation->SetDirection(1);
    Hold();
    // A feint plays the turn on, but the pose stays and the wait begins at once.
    if (!m_Real) SetState(MG01_LEADER, MG01_LEADER_WAITS, old, MG01_KEEP);
}

void MG01LEADER::FeintStep() {
    if (m_Real || !m_Animation) return;
    if (m_Animation->TakeMarker() != MG01_FEINT_MARKER) return;
    const int32_t frame = m_Animation->GetFrame();
    m_Animation->SetDirection(0);
    m_Animation->SetFrame(frame);
    Hold();
}

int MG01LEADER::Tick() {
    if (m_State == MG01_LEADER_HOLDS) {
        if (++m_Hold < MG01_HOLD_FRAMES) return 0;
        m_State = MG01_LEADER_WAITS;
        m_Wait = m_Hold = 0;
        return 1;
    }
    if (m_State == MG01_LEADER_WAITS) {
        if (++m_Wait < g_Mg01WaitExtra + MG01_WAIT_FRAMES) return 0;
        g_Mg01WaitExtra = g_Mg01LeaderDraw(20);
        m_Wait = m_Hold = 0;
        return 2;
    }
    return 0;
}
