// The number drawer: each digit at the previous one's right edge, all at the height of digit 0.
#include "minigames/mg_number.h"

#include "engine/picture.h"
#include "engine/res_pack.h"
#include "minigames/minigame_pictures.h"

namespace {
// An int32_t has at most ten decimal digits, so a larger count could add nothing but leading
// zeros.
enum : int32_t { MAX_DIGITS = 10 };
} // namespace

MGNUMBER::MGNUMBER(PICTURE* target) : m_Target(target) {
    LoadDigits(MG_PIC_SCORE_DIGITS);
}

MGNUMBER::~MGNUMBER() {
    FreeDigits();
}

void MGNUMBER::FreeDigits() {
    FreeMiniGamePictures(m_Digits, MG_DIGIT_PICTURES);
}

// Can be called again to swap the digit set: the old pictures are freed before the new ones fill
// the same slots.
void MGNUMBER::LoadDigits(int first) {
    RESPACK* pack = OpenMiniGameSprites();
    FreeDigits();
    LoadMiniGamePictures(pack, first, MG_DIGIT_PICTURES, m_Digits, PIC_COLORKEY);
    delete pack;
}

void MGNUMBER::SetDigitCount(int32_t n) {
    m_DigitCount = n < 1 ? 1 : n > MAX_DIGITS ? MAX_DIGITS : n;
}

void MGNUMBER::Draw(int32_t x, int32_t y, int32_t value) {
    // Digit 0 sets the height for the whole row; without it the height is 0.
    const int16_t height = m_Digits[0] ? m_Digits[0]->height : 0;
    // Runs from the highest place down: with a count of 2, value 7 gives 0 then 7, and 123 gives 2
    // then 3.
    for (int place = m_DigitCount - 1; place >= 0; --place) {
        PICTURE* digit = m_Digits[MiniGameDigit(value, place)];
        // A missing digit leaves x alone, so the next one closes the gap.
        if (!digit) continue;
        BLITRECT r = {0, 0, (int16_t)x, (int16_t)y, digit->width, height};
        BlitPicture(digit, m_Target, &r);
        x += digit->width;
    }
}
