// The popup panels' motion: the opening animation, the rise, the bounce, the wait for a free
// controller, the panel's own frames, the leave and the closing animation.
#include "engine/popup_panel.h"

#include <cmath>

#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/node_list.h"
#include "engine/picture.h"
#include "engine/screen.h"
#include "engine/sound_effect.h"
#include "engine/whole_number.h"

namespace {
int16_t Truncated(double y) {
    return (int16_t)TruncateToInt(y);
}
} // namespace

POPUPPANEL::POPUPPANEL() = default;

// Deleting a panel that was not closed still takes its picture off the screen, so that no
// layer keeps pointing at freed memory.
POPUPPANEL::~POPUPPANEL() {
    TakeDown();
}

void POPUPPANEL::TakeDown() {
    TakeDownPicture();
    TakeDownAnimation();
}

void POPUPPANEL::TakeDownPicture() {
    if (!m_Picture) return;
    if (g_Screen) g_Screen->RemoveObject(m_Picture);
    FreePicture(m_Picture);
    m_Picture = nullptr;
}

void POPUPPANEL::TakeDownAnimation() {
    if (!m_OpeningAnim) return;
    if (g_Screen) g_Screen->RemoveObject(static_cast<NODEOBJ*>(m_OpeningAnim));
    delete m_OpeningAnim;
    m_OpeningAnim = nullptr;
}

void POPUPPANEL::SetPicture(PICTURE* picture) {
    if (picture != m_Picture) TakeDownPicture();
    m_Picture = picture;
}

void POPUPPANEL::SetOpeningAnimation(ANIMSEQ* animation) {
    if (animation != m_OpeningAnim) TakeDownAnimation();
    m_OpeningAnim = animation;
}

int POPUPPANEL::SetInput(CONTROLLER* controller) {
    m_Controller = controller;
    m_State = POPUP_OPENING;
    m_OpeningWait.Restart();
    return 1;
}

int POPUPPANEL::Open(PLAYER* owner, CONTROLLER* controller) {
    m_Owner = owner;
    return SetInput(controller);
}

int POPUPPANEL::Close() {
    TakeDown();
    return 1;
}

void POPUPPANEL::PrepareRise() {
    const int height = m_Picture ? m_Picture->height : 0;
    m_LandingY = (SCREEN_HEIGHT - height) / 2 + m_YOffset;
    m_CurrentY = (float)SCREEN_HEIGHT;
    m_Speed = (float)((SCREEN_HEIGHT - m_LandingY) / (double)POPUP_RISE_FRAMES);
    // A sine of period 10 frames whose amplitude falls from the speed to 0.
    const int steps = POPUP_BOUNCE_STEPS;
    for (int i = 0; i < steps; ++i)
        m_Bounce[i] = std::sin(i * 3.14159 / 5.0) * ((steps - i) * (double)m_Speed / steps);
}

uint32_t POPUPPANEL::HeldButtons() const {
    return m_Controller ? m_Controller->GetButtons() : 0;
}

int POPUPPANEL::Run() {
    if (!m_Picture) return 1;
    switch (m_State) {
    case POPUP_OPENING: StepOpening(); return 0;
    case POPUP_RISING: StepRise(); return 0;
    case POPUP_BOUNCING: StepBounce(); return 0;
    case POPUP_STANDING:
        if (Process()) m_State = POPUP_LEAVING;
        return 0;
    case POPUP_LEAVING: return StepLeave();
    case POPUP_CLOSING: return StepClosing();
    default: return 1;
    }
}

bool POPUPPANEL::OpeningAnimationEnded() {
    // An animation that has stopped, or whose marker never comes, counts as ended, so that the
    // panel never waits for ever.
    return !m_OpeningAnim->IsActive() || m_OpeningWait.Over(m_OpeningAnim, ANIM_MARKER_END);
}

void POPUPPANEL::StepOpening() {
    if (!m_OpeningAnim) {
        m_State = POPUP_RISING;
        return;
    }
    if (OpeningAnimationEnded()) m_State = POPUP_RISING;
    m_OpeningAnim->Advance();
}

void POPUPPANEL::StepRise() {
    if (m_LandingY < m_Picture->y) {
        m_CurrentY -= m_Speed;
        m_Picture->y = Truncated(m_CurrentY);
        return;
    }
    // Landed: the landing frame is the first of the bounce (entry 0 is never used).
    m_State = POPUP_BOUNCING;
    m_BounceBaseY = m_Picture->y;
    m_Picture->y = Truncated(m_BounceBaseY - m_Bounce[1]);
    m_BounceStep = 2;
    if (m_LandingSound != -1) PlaySoundEffect((uint32_t)m_LandingSound);
}

void POPUPPANEL::StepBounce() {
    if (m_BounceStep < POPUP_BOUNCE_STEPS) {
        m_Picture->y = Truncated(m_BounceBaseY - m_Bounce[m_BounceStep]);
        ++m_BounceStep;
        return;
    }
    // A button still held from the command that opened the panel must be let go first.
    if (HeldButtons()) return;
    OnShown();
    m_State = POPUP_STANDING;
}

int POPUPPANEL::StepLeave() {
    if (m_Picture->y + m_Picture->height >= 0) {
        m_CurrentY -= m_Speed; // on from where the rise ended
        m_Picture->y = Truncated(m_CurrentY);
        return 0;
    }
    if (!m_OpeningAnim) return 1;
    m_State = POPUP_CLOSING;
    m_OpeningAnim->SetDirection(0);
    m_OpeningAnim->TakeMarker();
    m_OpeningWait.Restart();
    return 0;
}

int POPUPPANEL::StepClosing() {
    if (OpeningAnimationEnded()) return 1;
    m_OpeningAnim->Advance();
    return 0;
}
