// A runner of the race under the flyer: pushed on by pressing and releasing button 1, guarding
// against the flyer's bad items while button 2 alone is held (which costs speed), stunned by a
// bad item that reaches it, and paid 20 for every good one it catches.
#pragma once
#include <cstdint>

#include "engine/marker_wait.h"
#include "minigames/mg_runner.h"

#define MG04_SPRITE_PACK_NAME "MGame04.SPR"
#define MG04_ANIM_PACK_NAME "MGame04.DAT"

enum : int32_t {
    MG04_STANDING = 1,
    MG04_RUNNING = 2,
    MG04_GUARDING = 8,
    MG04_STUNNED = 16,
    MG04_PACE_BASE = 12,   // pace = this + the runner's place
    MG04_ITEM_BONUS = 20,  // a good item caught
    MG04_GUARD_COST = 2,   // speed lost in every guarding frame
    MG04_GUARD_ABOVE = 80, // a computer guards against a bad item from this far above it
    MG04_GUARD_BELOW = 32, // to this far below it
};

// The animations of "MGame04.DAT": + seat.
enum : int {
    MG04_ANIM_STANDING = 0,
    MG04_ANIM_STUNNED = 4,
    MG04_ANIM_GUARDING = 8,
    MG04_ANIM_RUNNING = 12,
};

class MG04RUNNER : public MGRUNNER {
public:
    MG04RUNNER(uint8_t seat, RESPACK* pictures, RESPACK* animations, int32_t scroll);

    void SetAnimState(int32_t state);
    // One frame: the buttons (none while stunned), the run, the line, the end of a stun. The
    // lane's item is what the computer watches.
    void Update(int32_t scroll, int32_t framesLeft, int32_t itemX, int32_t itemY, int32_t itemGood);
    // The held buttons that count this frame: the person's pad, or the computer's choice.
    uint32_t ReadInput(int32_t itemX, int32_t itemY, int32_t itemGood);
    void ComputerInput(uint32_t pad[4], int32_t itemX, int32_t itemY, int32_t itemGood);
    // The computer's button for a draw of Random(3): on 0 only, button 2 while a bad item is in
    // the guard window around the runner's y, else button 1 while unlatched.
    static uint32_t ComputerButton(int draw, int32_t latch, int32_t itemGood, int32_t itemY,
                                   int32_t screenY);
    void SetPace(int32_t place) { m_Pace = place + MG04_PACE_BASE; }
    void AddItemBonus() { m_Bonus += MG04_ITEM_BONUS; }

    int32_t GetBonus() const { return m_Bonus; }
    int32_t GetTimeBonus() const override { return m_Bonus; }
    int32_t GetLatch() const { return m_Latch; }

private:
    void Stun();

    int32_t m_Bonus = 0;
    int32_t m_Latch = 0;
    // The current stun ends with the animation's end marker, or when a marker wait gives up.
    MARKERWAIT m_StunWait;
};
