// No sound object yet: every effect is silent. Placeholder until the sound channels exist.
#include "engine/sound_effect.h"

int32_t PlaySoundEffect(uint32_t) {
    return -1;
}
