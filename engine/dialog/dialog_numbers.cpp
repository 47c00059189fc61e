// The conversion of typed numbers.
#include "engine/dialog/dialog_numbers.h"

#include <cmath>
#include <cstdlib>

// Converts typed text to numbers and clamps them to a range, without overflow on long input.
int64_t DialogTextToInteger(const char* text) {
    if (!text) return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')
        ++p;
    int negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    uint64_t value = 0;
    const uint64_t limit = negative ? (uint64_t)INT64_MAX + 1 : (uint64_t)INT64_MAX;
    for (; *p >= '0' && *p <= '9'; ++p) {
        uint64_t digit = (uint64_t)(*p - '0');
        // Tests before multiplying, so value cannot wrap: 922337203685477580 followed by 7 still
        // fits, followed by 8 becomes the limit.
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
    // INT64_MIN has no positive counterpart, so it cannot come from negation.
    if (negative) return value == (uint64_t)INT64_MAX + 1 ? INT64_MIN : -(int64_t)value;
    return (int64_t)value;
}

double DialogTextToNumber(const char* text) {
    if (!text) return 0.0;
    double v = strtod(text, nullptr);
    return std::isfinite(v) ? v : 0.0;
}

int64_t HoldInteger(int64_t value, int64_t lo, int64_t hi) {
    return value < lo ? lo : value > hi ? hi : value;
}

double HoldNumber(double value, double lo, double hi) {
    // Infinities of either sign and NaN all become lo.
    if (!std::isfinite(value)) return lo;
    return value < lo ? lo : value > hi ? hi : value;
}
