// The calendar badge: two animations drawn into one target with a one- or two-digit number
// and two icons over them (the day of the month, the month and the weekday).
#pragma once
#include <cstdint>

#include "engine/anim_seq.h"

enum : int {
    BADGE_DIGIT_PICTURE = 155,       // digits 0..9 of the digit bank
    BADGE_FIRST_ICON_PICTURE = 164,  // + the first icon number (the month)
    BADGE_SECOND_ICON_PICTURE = 138, // + the second icon number (the weekday)
    BADGE_MAX_NUMBER = 99,
    BADGE_DIGIT_OVERLAP = 2, // the tens and the units overlap by this many pixels
};

class BADGESPRITE : public ANIMSEQ {
public:
    BADGESPRITE(RESPACK* animPack, RESPACK* imageBank, int animIndex, int secondAnimIndex,
                RESPACK* digitBank, PICTURE* target, uint32_t flags);
    ~BADGESPRITE() override;

    // n is shown as 0..99 (a larger one as 99, a negative one as 0); a and b pick the icons.
    void SetNumber(int32_t n, uint32_t a, uint32_t b);
    void SetPosition(int32_t x, int32_t y);
    // Both animations, then the number and the icons, while active and visible: the result of
    // the first animation's frame; otherwise 0.
    int BuildFrame(uint32_t argument) override;
    int Advance() override;

    PICTURE* GetNumberPicture() const { return m_Number; }
    ANIMSEQ* GetSecondAnimation() const { return m_Second; }

private:
    void FreePictures();

    PICTURE* m_Number = nullptr;
    PICTURE* m_FirstIcon = nullptr;
    PICTURE* m_SecondIcon = nullptr;
    RESPACK* m_DigitBank;
    ANIMSEQ* m_Second;
};
