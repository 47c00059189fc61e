// The event badge: its pictures and animations, the digit, drawing with the bob, and the step
// that plays the current animation and moves the badge to its row.
#include "rules/event_indicator.h"

#include <cmath>

#include "engine/picture.h"
#include "engine/resource_globals.h"

ANIMSEQ* MakeEventsAnimation(RESPACK* pack, RESPACK* images, uint32_t index, uint32_t mode) {
    ANIMSEQ* animation =
        pack ? new ANIMSEQ(pack, images, (int)index, nullptr, ANIM_FLAG_KEEP) : new ANIMSEQ();
    animation->SetMode(mode);
    return animation;
}

void FillBobTable(int32_t table[BOB_STEPS]) {
    for (int i = 0; i < (int)BOB_STEPS; ++i)
        table[i] = (int32_t)(2.0 * sin(i * 3.14159 / 15.0));
}

EVENTINDICATOR::EVENTINDICATOR(RESPACK* eventsPack, RESPACK* imageBank, RESPACK* iconBank,
                               uint32_t iconId, uint32_t group)
    : m_Group(group) {
    m_Appear = MakeEventsAnimation(eventsPack, imageBank, INDICATOR_ANIM_APPEAR, ANIM_MODE_ONCE);
    m_Alert = MakeEventsAnimation(eventsPack, imageBank, INDICATOR_ANIM_ALERT, ANIM_MODE_ONCE);
    m_Normal = MakeEventsAnimation(eventsPack, imageBank, INDICATOR_ANIM_NORMAL, ANIM_MODE_ONCE);
    m_IconPicture = iconBank ? LoadPackPicture(iconBank, iconId) : nullptr;
    m_Digit = CreatePicture(INDICATOR_DIGIT_WIDTH, INDICATOR_DIGIT_HEIGHT, PIC_TRANSPARENT);
    if (m_Digit) m_Digit->kind = PIC_COLORKEY;
    FillBobTable(m_Bob);
}

EVENTINDICATOR::~EVENTINDICATOR() {
    delete m_Appear;
    delete m_Alert;
    delete m_Normal;
    if (m_IconPicture) FreePicture(m_IconPicture);
    if (m_Digit) FreePicture(m_Digit);
}

void EVENTINDICATOR::SetDays(uint32_t n) {
    if (!m_Digit) return;
    FillPicture(m_Digit, PIC_TRANSPARENT);
    if (n < 10 && g_FontsPack) {
        PICTURE* glyph = LoadPackPicture(g_FontsPack, INDICATOR_DIGIT_GLYPHS + n);
        if (glyph) {
            BlitPictureAt(glyph, m_Digit, 0, 0);
            FreePicture(glyph);
        }
    }
    UpdatePictureBackup(m_Digit);
}

void EVENTINDICATOR::Play(ANIMSEQ* animation) {
    m_Current = animation;
    // A one-shot animation that has run out is made active again, so that a second alert
    // plays, and an animation without frames ends at its first step instead of never.
    animation->Restart();
    animation->ResetFrame(0);
}

int EVENTINDICATOR::BuildFrame(uint32_t argument) {
    const int32_t bob = m_Bob[m_BobIndex];
    const int32_t digitBob = m_Bob[(m_BobIndex + 2) % BOB_STEPS];
    if (m_IconVisible && m_Target) BlitPictureAt(m_IconPicture, m_Target, m_X + 12, m_Y + 17 + bob);
    if (m_Current) {
        m_Current->SetTarget(m_Target);
        m_Current->SetPosition(m_X, m_Y);
        m_Current->BuildFrame(argument);
    }
    if (m_IconVisible && m_Target) {
        int32_t x = m_Group == 0 ? m_X + (int32_t)INDICATOR_BAD_DIGIT_X : m_X;
        BlitPictureAt(m_Digit, m_Target, x, m_Y + 16 + digitBob);
    }
    return 1;
}

int EVENTINDICATOR::Advance() {
    if (m_Current) {
        m_Current->Advance();
        if (!m_Current->HasMarker()) {
            m_Current->SetOffset(0, m_Bob[m_BobIndex]);
        } else {
            uint32_t marker = m_Current->TakeMarker();
            if (marker == ANIM_MARKER_HIT) m_IconVisible = !m_IconVisible;
            if (marker == ANIM_MARKER_END) {
                // The column waits for this marker on the badge itself.
                m_Marker = ANIM_MARKER_PENDING | ANIM_MARKER_END;
                m_Current = nullptr;
            }
        }
    }
    if (m_Y != m_RowY) m_Y += m_Y < m_RowY ? 1 : -1;
    m_BobIndex = (m_BobIndex + 1) % BOB_STEPS;
    return 1;
}
