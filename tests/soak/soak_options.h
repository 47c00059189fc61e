// What one soak game is: its seed, variant and the way it runs, read from the command line.
#pragma once
#include <cstdint>
#include <string>

enum : uint32_t {
    SOAK_FAST = 0,   // fast play, as the system menu's speed option sets it
    SOAK_NORMAL = 1, // normal speed
    SOAK_POOR = 2,   // fast, with a fifth of the starting cash and no deposit
    SOAK_HUMAN = 3,  // fast, one seat a person chose handed to the computer
    SOAK_VARIANTS = 4,
};

struct SOAKOPTIONS {
    uint32_t seed = 1;
    uint32_t variant = SOAK_FAST;
    bool noDraw = false;
    std::string home;       // the user directory; empty for one made beside the data
    std::string hashLog;    // one state hash a hand-over is appended to it; empty for none
    uint32_t turnLimit = 0; // the run quits after that many hand-overs; 0 plays to the end
    // After that hand-over the harness changes a computer parameter behind the game's back, so
    // that a test sees the checks report a fault; 0 for none.
    uint32_t plantAt = 0;
    // One round end in that many, picked by the seed, is saved, loaded and saved again; 0 for
    // none.
    uint32_t reloadEvery = 40;
    // That round end (1 the first, counting those that save) is reloaded in place of the
    // seed's picks; 0 for none.
    uint32_t reloadAt = 0;
    // At that round end the generator is seeded afresh: right after its saves, or, when the
    // round end is reloaded, once the load is done and before the first turn starts, so that a
    // game reloaded and one not draw alike from there on; 0 for none.
    uint32_t reseedAt = 0;
    // The run fails unless the game ends on the winner's screen and its record is kept.
    bool expectWinner = false;
};

// Reads "--seed N --variant NAME --no-draw --expect-winner --home DIR --hash-log FILE --turns N
// --plant N
// --reload-every N --reload-at N --reseed-at N"; false with the reason in `error` for anything
// else.
bool ParseSoakOptions(int argc, char** argv, SOAKOPTIONS* out, std::string* error);
// "fast", "normal", "poor", "human".
const char* SoakVariantName(uint32_t variant);
// The command line that plays the same game again.
std::string SoakReplayCommand(const char* program, const SOAKOPTIONS& options);
