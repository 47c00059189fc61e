// The platform layer's start and end, and the choice between the SDL2 and the headless backend,
// made once as it starts.
#pragma once
#include <cstdint>

enum PLATBACKEND : uint32_t {
    PLAT_BACKEND_SDL = 0,
    PLAT_BACKEND_HEADLESS = 1,
};

// Reads the environment (PELMUTTO_VIDEO, PELMUTTO_SCRIPT, PELMUTTO_SEED, PELMUTTO_DATE,
// PELMUTTO_MAX_FRAMES, PELMUTTO_DATA, PELMUTTO_HOME) and prepares the chosen backend. Returns 0
// when the script cannot be read.
int PlatInit();
// Same, with the backend given instead of read from PELMUTTO_VIDEO (tests).
int PlatInitBackend(PLATBACKEND backend);
void PlatShutdown();

// PELMUTTO_SEED: 1 and the seed when it is set.
int PlatGetSeed(uint32_t* seed);
// PELMUTTO_MAX_FRAMES, 0 when unset.
uint32_t PlatGetMaxFrames();

// Ends the process at once with a code, after flushing the standard streams; used where a
// headless run must stop (exit code 3) without unwinding the program.
[[noreturn]] void PlatExitNow(int code, const char* why);

// A setting from the environment: PELMUTTO_<name>, or null when it is not set.
const char* PlatGetSetting(const char* name);

// Seconds since the epoch of the wall clock, for seeding and the calendar; with PELMUTTO_DATE
// (YYYY-MM-DD) set, noon local time of that day, so that runs can start on a chosen date.
int64_t PlatWallClockSeconds();
// Noon local time of a date "YYYY-MM-DD" (1970 on); 0 for text that is not such a date.
int PlatParseDate(const char* text, int64_t* seconds);
