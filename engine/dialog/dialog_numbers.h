// Numbers typed into dialogs: the standard conversion (leading blanks, a sign, digits; no
// digits give 0), saturated instead of overflowing, and held within a range by the caller.
#pragma once
#include <cstdint>

// The decimal integer at the start of the text, saturated to the 64-bit range.
int64_t DialogTextToInteger(const char* text);
// The decimal number at the start of the text; 0 when it has none or it is not finite.
double DialogTextToNumber(const char* text);
int64_t HoldInteger(int64_t value, int64_t lo, int64_t hi);
double HoldNumber(double value, double lo, double hi);
