// The palette manager: a source palette, the output derived from it by the fade level and the
// fixed-entry mask, eight colour-cycling slots, all stepped every 33 ms by a platform timer.
// The timer runs on its own thread in a real run, so the state is guarded by one lock.
#include <atomic>
#include <cstring>
#include <mutex>

#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/screen.h"
#include "platform/pump.h"
#include "platform/timer.h"

// Colours flow one way: PalSetPalette and the cycling slots change g_PalSource, ApplyFade scales
// it into g_PalOutput, and that is what reaches g_Screen. Fades and rotations are only requested
// by the calls below; PalTimerProc carries them out step by step. PalStart must come first, since
// it clears the slots and allocates the buffers the rest works on. s_lock guards buffers, level
// and slots, while the fade direction is atomic so that it can be set and polled without the lock.
PALETTE* g_PalSource = nullptr;
PALETTE* g_PalOutput = nullptr;
uint8_t* g_PalFixedMask = nullptr;

namespace {
std::mutex s_lock;
float s_level = 1.0f;
float s_step = 0.03f;
std::atomic<int> s_direction{0};
PALCYCLE s_cycles[PAL_CYCLE_SLOTS];
uint32_t* s_timerHolder = nullptr;
std::atomic<bool> s_inStep{false};

// Expects s_lock to be held. Entries with a nonzero mask byte keep what g_PalOutput already holds.
// In-between levels round down: 63 at level 0.97 gives 61.
void ApplyFade() {
    if (!g_PalSource || !g_PalOutput || !g_PalFixedMask) return;
    for (int i = 0; i < 256; ++i) {
        if (g_PalFixedMask[i]) continue;
        for (int c = 0; c < 3; ++c) {
            uint8_t v = g_PalSource->v[i * 3 + c];
            // Full level copies and zero blacks out exactly; only levels between multiply.
            if (s_level == 1.0f)
                g_PalOutput->v[i * 3 + c] = v;
            else if (s_level == 0.0f)
                g_PalOutput->v[i * 3 + c] = 0;
            else
                g_PalOutput->v[i * 3 + c] = (uint8_t)(int)((float)v * s_level);
        }
    }
}

// Moves each colour of the range up one entry and the last one to the front: for 2..4, entry 4 is
// saved, 2..3 move to 3..4, and the saved colour lands in 2. A negative bound given to PalAddCycle
// arrives here as a huge unsigned number and is rejected by the 255 test.
void Rotate(uint32_t first, uint32_t last) {
    uint32_t a = first < last ? first : last, b = first < last ? last : first;
    if (b > 255 || !g_PalSource) return;
    uint8_t saved[3];
    memcpy(saved, g_PalSource->v + b * 3, 3);
    memmove(g_PalSource->v + (a + 1) * 3, g_PalSource->v + a * 3, (b - a) * 3);
    memcpy(g_PalSource->v + a * 3, saved, 3);
}

bool StepCycles() {
    bool changed = false;
    for (PALCYCLE& c : s_cycles) {
        if (!c.used || !c.running) continue;
        // A rotation comes every delay + 1 steps: with delay 2, on steps 1, 4, 7 and so on, about
        // 99 ms apart.
        if (c.countdown == 0) {
            Rotate(c.first, c.last);
            c.countdown = c.delay;
            changed = true;
        } else {
            --c.countdown;
        }
    }
    return changed;
}

bool StepFade() {
    int dir = s_direction.load();
    if (dir < 0) {
        if (s_level <= 0.0f) {
            s_direction = 0;
            return false;
        }
        s_level -= s_step;
        // Clamping to exactly 0 matters because ApplyFade and the end test compare the level with
        // the limits. At the default step a full fade takes 34 steps, about 1.1 seconds.
        if (s_level <= 0.0f) {
            s_level = 0.0f;
            s_direction = 0;
        }
        ApplyFade();
        return true;
    }
    if (dir > 0) {
        if (s_level >= 1.0f) {
            s_direction = 0;
            return false;
        }
        s_level += s_step;
        if (s_level >= 1.0f) {
            s_level = 1.0f;
            s_direction = 0;
        }
        ApplyFade();
        return true;
    }
    return false;
}

void FreeState() {
    MemFree(g_PalSource);
    MemFree(g_PalOutput);
    MemFree(g_PalFixedMask);
    g_PalSource = g_PalOutput = nullptr;
    g_PalFixedMask = nullptr;
}
} // namespace

int PalStart() {
    std::lock_guard<std::mutex> lock(s_lock);
    memset(s_cycles, 0, sizeof s_cycles);
    s_level = 1.0f;
    s_direction = 0;
    PLATTIMERCAPS caps;
    if (!PlatTimerGetCaps(&caps)) return 0;
    g_PalSource = (PALETTE*)MemAlloc(sizeof(PALETTE));
    g_PalOutput = (PALETTE*)MemAlloc(sizeof(PALETTE));
    g_PalFixedMask = (uint8_t*)MemAlloc(256);
    s_timerHolder = (uint32_t*)MemAlloc(sizeof(uint32_t));
    if (!g_PalSource || !g_PalOutput || !g_PalFixedMask || !s_timerHolder) {
        FreeState();
        MemFree(s_timerHolder);
        s_timerHolder = nullptr;
        return 0;
    }
    memset(g_PalSource, 0, sizeof(PALETTE));
    memset(g_PalOutput, 0, sizeof(PALETTE));
    memset(g_PalFixedMask, 1, 256);
    *s_timerHolder = PlatTimerStart(PAL_TIMER_PERIOD_MS, PalTimerProc, s_timerHolder);
    if (!*s_timerHolder) return 0;
    s_inStep = false;
    s_step = 0.03f;
    return 1;
}

void PalStop() {
    // The timer is stopped before s_lock is taken because PalTimerProc needs the same lock to
    // finish a step.
    if (s_timerHolder && *s_timerHolder) PlatTimerStop(*s_timerHolder);
    std::lock_guard<std::mutex> lock(s_lock);
    MemFree(s_timerHolder);
    s_timerHolder = nullptr;
    FreeState();
}

void PalSetFadeSpeed(uint32_t, uint32_t divisor) {
    if (!divisor) return;
    std::lock_guard<std::mutex> lock(s_lock);
    // A divisor of 3 gives 0.01 per step, a fade three times as long.
    s_step = 0.03f / (float)divisor;
}

// Takes the bounds in either order and clips them to 0..255. The new mask shows only from the next
// ApplyFade on.
void PalSetFixedRange(int first, int last, uint8_t value) {
    std::lock_guard<std::mutex> lock(s_lock);
    if (!g_PalFixedMask) return;
    int a = first < last ? first : last, b = first < last ? last : first;
    if (a < 0) a = 0;
    if (b > 255) b = 255;
    for (int i = a; i <= b; ++i)
        g_PalFixedMask[i] = value;
}

void PalSetPalette(const PALETTE* palette) {
    if (!palette) return;
    std::lock_guard<std::mutex> lock(s_lock);
    if (!g_PalSource) return;
    *g_PalSource = *palette;
    // The current fade level applies, so a palette set after a full fade-out stays black in its
    // unfixed entries until PalFadeIn.
    ApplyFade();
    if (g_Screen) g_Screen->StorePalette(g_PalOutput);
}

// Reads back the screen's palette, not g_PalSource; without a screen, out is left untouched.
void PalGetPalette(PALETTE* out) {
    if (g_Screen) g_Screen->GetPalette(out);
}

// Only sets the direction. The fade goes on from the current level, so reversing one midway does
// not jump.
void PalFadeOut() {
    s_direction = -1;
}

void PalFadeIn() {
    s_direction = 1;
}

int PalIsFading() {
    return s_direction.load() != 0;
}

void PalWaitFade() {
    // The wait pumps so that time passes and the window lives; without the palette manager's
    // buffers no timer steps the fade, which would never end.
    while (PalIsFading() && g_PalSource)
        PlatPump();
}

// Claims the first free slot, not yet running, or returns -1 when all are taken. A delay word of
// 0x8005 splits into flag 0x8000 and delay 5.
int PalAddCycle(int first, int last, uint32_t delayWord) {
    std::lock_guard<std::mutex> lock(s_lock);
    for (int i = 0; i < PAL_CYCLE_SLOTS; ++i) {
        if (s_cycles[i].used) continue;
        s_cycles[i] = {
            1, (uint32_t)first, (uint32_t)last, delayWord & 0x8000, delayWord & 0x7FFF, 0, 0};
        return i;
    }
    return -1;
}

void PalStartCycle(int slot) {
    std::lock_guard<std::mutex> lock(s_lock);
    if (slot >= 0 && slot < PAL_CYCLE_SLOTS && s_cycles[slot].used) s_cycles[slot].running = 1;
}

void PalStopCycle(int slot) {
    std::lock_guard<std::mutex> lock(s_lock);
    if (slot >= 0 && slot < PAL_CYCLE_SLOTS && s_cycles[slot].used) s_cycles[slot].running = 0;
}

void PalRemoveCycle(int slot) {
    std::lock_guard<std::mutex> lock(s_lock);
    if (slot >= 0 && slot < PAL_CYCLE_SLOTS) s_cycles[slot].used = s_cycles[slot].running = 0;
}

void PalTimerProc(uint32_t, void*) {
    // A step that arrives while another is still running is dropped, not queued.
    if (s_inStep.exchange(true)) return;
    {
        std::lock_guard<std::mutex> lock(s_lock);
        bool cycled = StepCycles();
        bool faded = StepFade();
        // StepFade has already applied the rotated source when it returns true, so only a rotation
        // without a fade needs this call.
        if (cycled && !faded) ApplyFade();
        if ((cycled || faded) && g_Screen && g_PalOutput) g_Screen->StorePalette(g_PalOutput);
    }
    s_inStep = false;
}

// Moves each component by a share of its distance to 63: 20 at 50 percent gives 20 + 43 * 50 / 100
// = 41. in and out may be the same palette.
void PalLighten(const PALETTE* in, PALETTE* out, int percent) {
    if (!in || !out) return;
    for (int i = 0; i < 768; ++i)
        out->v[i] = (uint8_t)(in->v[i] + (63 - in->v[i]) * percent / 100);
}

float PalFadeLevel() {
    std::lock_guard<std::mutex> lock(s_lock);
    return s_level;
}

int PalFadeDirection() {
    return s_direction.load();
}

const PALCYCLE* PalCycleSlot(int slot) {
    return slot >= 0 && slot < PAL_CYCLE_SLOTS ? &s_cycles[slot] : nullptr;
}
