// Playing a sound effect by number on a channel of its own, which is given back at once: the
// channel stays busy until the sound has ended.
#include "engine/sound_effect.h"

#include "engine/sound.h"

int32_t PlaySoundEffect(uint32_t number) {
    return g_Sound && g_Sound->PlayEffect(number) ? 1 : -1;
}
