// Draws a number on the play field as a fixed count of digit pictures, leading zeros shown.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class MGNUMBER {
public:
    explicit MGNUMBER(PICTURE* target);
    ~MGNUMBER();
    MGNUMBER(const MGNUMBER&) = delete;
    MGNUMBER& operator=(const MGNUMBER&) = delete;

    // Entries first .. first + 9 of "MiniGame.Spr" become the digits 0..9.
    void LoadDigits(int first);
    // Exactly digit-count digits from (x, y), left to right (higher digits dropped; a negative
    // value shows zeros).
    void Draw(int32_t x, int32_t y, int32_t value);
    void SetTarget(PICTURE* picture) { m_Target = picture; }
    void SetDigitCount(int32_t n);
    PICTURE* GetDigit(int d) const { return m_Digits[d]; }

private:
    void FreeDigits();

    PICTURE* m_Digits[10] = {};
    PICTURE* m_Target;
    int32_t m_DigitCount = 2;
};
