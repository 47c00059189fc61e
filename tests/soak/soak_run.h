// One soak game's run: its options, the scene machine it watches, its figures so far, and the
// failure report that ends it.
#pragma once
#include <cstdint>
#include <string>

#include "tests/soak/soak_options.h"

class STATEMACHINE;

struct SOAKRUN {
    SOAKOPTIONS options;
    const char* program = "pelmutto-soak";
    STATEMACHINE* scenes = nullptr;
    uint32_t turns = 0; // hand-overs so far
    uint32_t gamesEntered = 0;
    uint32_t endScene = 0; // the scene that followed the play scene (270 or 290)
    uint32_t days = 0;
    uint32_t bankruptcies = 0;
    uint32_t dearLots = 0; // lots above 800 that came to an owner
    uint32_t frames = 0;   // presented, start-up included
};

extern SOAKRUN g_SoakRun;

// The id of the scene running now; 0 before the scenes start.
uint32_t SoakCurrentScene();
// Closes the program's window as a user would; the scenes are not looked at again, since the
// program deletes them on the way out.
void SoakQuit();
// Prints the seed, variant, turn, the check and what it found, and the command that replays
// the game, then ends the process with exit code 1.
[[noreturn]] void SoakFail(const char* check, const std::string& what);
