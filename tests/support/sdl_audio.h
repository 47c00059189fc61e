// Tests of the SDL2 audio backend on SDL's dummy audio driver, inside test programs that run
// headless (PELMUTTO_AUDIO=headless): the switch to the SDL2 backend and back.
#pragma once
#include <cstdint>
#include <string>

#include "platform/audio.h"

class SDLTESTAUDIO {
public:
    // SDL2 backend, real (dummy) audio: PELMUTTO_AUDIO is put aside until the destructor.
    SDLTESTAUDIO();
    // Back to the headless backend, reset.
    ~SDLTESTAUDIO();

private:
    std::string savedAudio_;
};

// `bytes` of a 22,050 Hz 16-bit mono square wave, in a buffer of the backend in use.
PLATSOUNDBUFFER* MakeTestTone(uint32_t bytes);
