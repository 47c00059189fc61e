// The kept sound and music volumes: the value "Volume" of the program's registry key, eight
// bytes, the wave-out volume word and then the CD line volume word (each left in the low and
// right in the high 16 bits).
#pragma once
#include <cstdint>

enum : uint32_t { VOLUME_VALUE_SIZE = 8, VOLUME_FULL = 0xFFFFFFFFu };

// The two kept words; 0 (both full) when the value is missing or not eight bytes.
int LoadKeptVolumes(uint32_t* waveOut, uint32_t* cd);
// Sets the kept volumes on the devices that are there (start-up, once sound and music are up).
void ApplyKeptVolumes();
// Writes the present volumes of the devices that are there; a device that is not keeps the
// word kept before. 1 when the value was written.
int SaveKeptVolumes();
