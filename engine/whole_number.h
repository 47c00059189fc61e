// Money and points are floats; what the displays show of them are whole numbers. Turning an
// out-of-range float into an int is undefined in C++, so every such amount goes through here.
#pragma once
#include <cstdint>

// The value truncated toward zero, held at INT32_MIN..INT32_MAX; NaN gives 0.
int32_t TruncateToInt(double value);
