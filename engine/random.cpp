// The classic C library generator, so that every run with one seed draws the same sequence;
// the host's own rand() has another range and is never called.
#include "engine/random.h"

namespace {
uint32_t s_state = 1;
}

void SeedRandom(uint32_t seed) {
    s_state = seed;
}

int RandomRaw() {
    s_state = s_state * 214013u + 2531011u;
    return (int)((s_state >> 16) & 0x7FFF);
}

int Random(int n) {
    return ScaleRandom(RandomRaw(), n);
}

int ScaleRandom(int r, int n) {
    double f = r / 32767.0;
    // The maximum maps to n - 1, which makes n - 1 slightly more likely than the others; intended.
    if (f == 1.0) return n - 1;
    return (int)(n * f);
}

int RandomScaled(int n) {
    int r = RandomRaw();
    float f = (float)r / 32767.0f;
    if (f == 1.0f) return n - 1;
    int v = (int)((float)n * f);
    return v < n ? v : n - 1;
}
