// The 256-colour palette of the 8-bit screen, with 6-bit components, and the palette manager:
// fades, colour cycling and the fixed-entry mask, stepped by a 33 ms timer.
#pragma once
#include <cstdint>

// 768 bytes: 256 entries of red, green, blue, each 0..63.
struct PALETTE {
    uint8_t v[768];
};

struct PALCYCLE {
    uint32_t used;
    uint32_t first;
    uint32_t last;
    uint32_t flag;  // bit 15 of the delay word; kept, not used
    uint32_t delay; // timer steps between rotations
    uint32_t countdown;
    uint32_t running;
};

enum : int {
    PAL_CYCLE_SLOTS = 8,
    PAL_TIMER_PERIOD_MS = 33,
};

extern PALETTE* g_PalSource;
extern PALETTE* g_PalOutput;
extern uint8_t* g_PalFixedMask;

// Allocates the palettes and the mask (every entry fixed) and starts the timer; 0 when the timer
// device or the memory cannot be had.
int PalStart();
void PalStop();
void PalSetFadeSpeed(uint32_t unused, uint32_t divisor);
void PalSetFixedRange(int first, int last, uint8_t value);
void PalSetPalette(const PALETTE* palette);
void PalGetPalette(PALETTE* out);
void PalFadeOut();
void PalFadeIn();
int PalIsFading();
// Waits until the fade has ended (at once when the palette manager is not running).
void PalWaitFade();
int PalAddCycle(int first, int last, uint32_t delayWord);
void PalStartCycle(int slot);
void PalStopCycle(int slot);
void PalRemoveCycle(int slot);
// One timer step (fades, cycling, storing into the screen).
void PalTimerProc(uint32_t timerId, void* user);
// Lightens every channel towards white by a percentage into `out`.
void PalLighten(const PALETTE* in, PALETTE* out, int percent);

// For tests: the fade level, the direction and a slot.
float PalFadeLevel();
int PalFadeDirection();
const PALCYCLE* PalCycleSlot(int slot);
