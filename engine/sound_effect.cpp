// Playing a sound effect by number on a channel of its own, which is given back at once: the
// channel stays busy until the sound has ended.
#include "engine/sound_effect.h"

#include "engine/sound.h"

int32_t PlaySoundEffect(uint32_t number) {
    if (!g_Sound) return -1;
    int32_t channel = g_Sound->AllocChannel();
    if (channel < 0) return -1;
    g_Sound->Play(channel, number, 0);
    return (int32_t)g_Sound->FreeChannel(channel);
}
