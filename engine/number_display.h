// A fixed-width counter drawn from digit pictures with its leading zeros, in a second style of
// digits for negative values; the points and the cash of the board game's display.
#pragma once
#include <cstdint>

#include "engine/anim_seq.h"

enum : int {
    NUMBER_DIGIT_PICTURE = 145,        // digits 0..9 of the image bank
    NUMBER_SECOND_DIGIT_PICTURE = 539, // the second style, for negative values
    NUMBER_MAX_DIGITS = 10,            // as many as an int32_t has
    NUMBER_MODE_DIGITS = 2,
};

class NUMBERDISPLAY : public ANIMSEQ {
public:
    // A digit count outside 1..NUMBER_MAX_DIGITS is brought inside it.
    NUMBERDISPLAY(RESPACK* imageBank, int digitCount, PICTURE* target, uint32_t word);
    ~NUMBERDISPLAY() override;

    // Redraws the counter: a value with more digits than the counter shows every digit as 9.
    void SetValue(int32_t value);
    // The counter at (x, y) while active and visible: 1; otherwise (or without a counter) 0.
    int BuildFrame(uint32_t argument) override;
    int Advance() override { return 1; }

    PICTURE* GetPicture() const { return m_Number; }
    int GetDigitCount() const { return m_DigitCount; }
    uint32_t GetWord() const { return m_Word; }

private:
    // The width a digit takes: its own, or for a missing digit the widest one (a gap).
    int DigitWidth(int d) const;
    void MakeNumberPicture();

    PICTURE* m_Digits[10] = {};
    PICTURE* m_SecondDigits[10] = {};
    PICTURE* m_Number = nullptr;
    uint32_t m_Mode = NUMBER_MODE_DIGITS;
    int m_DigitCount;
    uint32_t m_Word; // stored for the caller; nothing reads it
};
