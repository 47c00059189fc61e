// The sine and ease tables, computed in single precision with pi taken as 3.1415927.
#include "engine/sine_tables.h"

#include <cmath>

float g_SineTable[SINE_TABLE_SIZE];
float g_EaseTable[SINE_TABLE_SIZE];

void BuildSineTables() {
    const float pi = 3.1415927f;
    for (int i = 0; i < SINE_TABLE_SIZE; ++i) {
        g_SineTable[i] = sinf((float)i * pi / 180.0f);
        g_EaseTable[i] = (sinf((float)((i % 180) + 270) * pi / 180.0f) + 1.0f) / 2.0f;
    }
}
