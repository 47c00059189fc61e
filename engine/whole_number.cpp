// Truncating amounts to whole numbers without leaving the range of int32_t.
#include "engine/whole_number.h"

#include <cmath>

int32_t TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return (int32_t)value;
}
