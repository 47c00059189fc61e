// Playing a sound effect by number, for code that needs nothing else of the sound object.
#pragma once
#include <cstdint>

// Plays the effect once on a free channel; -1 when no channel is free.
int32_t PlaySoundEffect(uint32_t number);
