// The counter's digit pictures and the redrawing of its value, most significant digit first.
#include "engine/number_display.h"

#include <algorithm>

#include "engine/picture.h"

NUMBERDISPLAY::NUMBERDISPLAY(RESPACK* imageBank, int digitCount, PICTURE* target, uint32_t word)
    : m_DigitCount(std::clamp(digitCount, 1, (int)NUMBER_MAX_DIGITS)), m_Word(word) {
    SetTarget(target);
    for (int d = 0; d < 10; ++d) {
        m_Digits[d] = LoadPackPicture(imageBank, (uint32_t)(NUMBER_DIGIT_PICTURE + d));
        m_SecondDigits[d] = LoadPackPicture(imageBank, (uint32_t)(NUMBER_SECOND_DIGIT_PICTURE + d));
    }
    MakeNumberPicture();
}

NUMBERDISPLAY::~NUMBERDISPLAY() {
    for (int d = 0; d < 10; ++d) {
        FreePicture(m_Digits[d]);
        FreePicture(m_SecondDigits[d]);
    }
    FreePicture(m_Number);
}

int NUMBERDISPLAY::DigitWidth(int d) const {
    if (m_Digits[d]) return m_Digits[d]->width;
    int widest = 0;
    for (const PICTURE* p : m_Digits)
        if (p) widest = std::max(widest, (int)p->width);
    return widest;
}

void NUMBERDISPLAY::MakeNumberPicture() {
    int widest = 0, height = 0;
    for (const PICTURE* p : m_Digits)
        if (p) {
            widest = std::max(widest, (int)p->width);
            height = std::max(height, (int)p->height);
        }
    // As high as digit 0, or, without it, as the tallest digit there is.
    if (m_Digits[0]) height = m_Digits[0]->height;
    if (!widest || !height) return; // no digits: nothing to show
    m_Number = CreatePicture(widest * m_DigitCount, height, PIC_TRANSPARENT);
    if (m_Number) m_Number->kind = PIC_COLORKEY;
}

void NUMBERDISPLAY::SetValue(int32_t value) {
    if (m_Mode != NUMBER_MODE_DIGITS || !m_Number) return;
    FillPicture(m_Number, PIC_TRANSPARENT);
    // In 64 bits, so that the value of INT32_MIN turns positive and ten nines fit.
    int64_t v = value, p = 1;
    for (int i = 1; i < m_DigitCount; ++i)
        p *= 10;
    PICTURE* const* digits = m_Digits;
    if (v < 0) {
        v = -v;
        digits = m_SecondDigits;
    }
    int x = 0;
    while (p) {
        int64_t d = v / p;
        if (d >= 10) {
            v = 10 * p - 1; // too many digits: every digit shows 9
            continue;
        }
        v %= p;
        BlitPictureAt(digits[d], m_Number, x, 0);
        x += DigitWidth((int)d);
        p /= 10;
    }
    UpdatePictureBackup(m_Number);
}

int NUMBERDISPLAY::BuildFrame(uint32_t) {
    if (!m_Active || !m_Visible || !m_Number) return 0;
    BlitPictureAt(m_Number, m_Target, m_X, m_Y);
    return 1;
}
