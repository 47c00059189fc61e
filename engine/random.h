// The one pseudo-random sequence of the game and the integers below n drawn from it.
#pragma once
#include <cstdint>

enum : int { RANDOM_MAX = 32767 };

// Seeds the sequence (the classic C library generator).
void SeedRandom(uint32_t seed);
// The next raw value, 0..RANDOM_MAX.
int RandomRaw();
// An integer in 0..n-1; n - 1 also for the generator's maximum. n must be at least 1.
int Random(int n);
// The scaling of Random for a raw value r.
int ScaleRandom(int r, int n);
// The same scaling in single precision. Nothing in the game calls it.
int RandomScaled(int n);
