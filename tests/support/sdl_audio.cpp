// Switching a headless test program to the SDL2 audio backend on the dummy driver and back.
#include "tests/support/sdl_audio.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/platform.h"

SDLTESTAUDIO::SDLTESTAUDIO() {
    const char* audio = getenv("PELMUTTO_AUDIO");
    // Unset and empty are both kept as an empty string, so the destructor sets the variable again
    // only when it had a value.
    savedAudio_ = audio ? audio : "";
    unsetenv("PELMUTTO_AUDIO");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PlatInitBackend(PLAT_BACKEND_SDL);
}

SDLTESTAUDIO::~SDLTESTAUDIO() {
    // Put back before the headless backend starts, so the variable is in place again by then.
    if (!savedAudio_.empty()) setenv("PELMUTTO_AUDIO", savedAudio_.c_str(), 1);
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
}

PLATSOUNDBUFFER* MakeTestTone(uint32_t bytes) {
    // One channel of 16 bits makes 2 bytes a sample, and 22050 * 2 = 44100 bytes a second.
    const PLATWAVEFORMAT f = {PLAT_WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16, 0};
    PLATSOUNDBUFFER* b = nullptr;
    EXPECT_EQ(PlatSoundCreate(&f, bytes, &b), PLAT_AUDIO_OK);
    void *p1, *p2;
    uint32_t n1, n2;
    EXPECT_EQ(PlatSoundLock(b, 0, bytes, &p1, &n1, &p2, &n2), PLAT_AUDIO_OK);
    // The level flips every 25 samples, so a period is 50 samples and the tone 22050 / 50 = 441
    // Hz.
    for (uint32_t i = 0; i < n1 / 2; ++i)
        ((int16_t*)p1)[i] = (i / 25) % 2 ? 8000 : -8000;
    PlatSoundUnlock(b, p1, n1, p2, n2);
    return b;
}
