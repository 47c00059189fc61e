// Switching a headless test program to the SDL2 audio backend on the dummy driver and back.
#include "tests/support/sdl_audio.h"

#include <cstdlib>

#include "platform/headless.h"
#include "platform/platform.h"

SDLTESTAUDIO::SDLTESTAUDIO() {
    const char* audio = getenv("PELMUTTO_AUDIO");
    savedAudio_ = audio ? audio : "";
    unsetenv("PELMUTTO_AUDIO");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PlatInitBackend(PLAT_BACKEND_SDL);
}

SDLTESTAUDIO::~SDLTESTAUDIO() {
    if (!savedAudio_.empty()) setenv("PELMUTTO_AUDIO", savedAudio_.c_str(), 1);
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
}
