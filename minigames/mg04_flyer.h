// The flyer of the race under the flyer: an airship that crosses the top of the view from right
// to left after a random wait, then drops one item into each of the four lanes, two good and two
// bad; when every item has landed or been taken, the next wave waits.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class RESPACK;

enum : int32_t {
    MG04_FLYER_WAITING = 1,
    MG04_FLYER_FLYING = 2,
    MG04_FLYER_NEW_WAVE = 4,
    MG04_FLYER_DROPPING = 16,
    MG04_ITEM_BAD = 0,
    MG04_ITEM_GOOD = 1,
    MG04_ITEM_X = 120, // lane i's item falls at x 120 + 120 i
    MG04_ITEM_START_Y = -80,
    MG04_ITEM_TAKEN_Y = 490, // below the play field: neither drawn nor hit again
    MG04_FLYER_Y = 20,
    MG04_FLYER_START_X = 640,
};

enum : int {
    MG04_PIC_BAD_ITEM = 23,
    MG04_PIC_GOOD_ITEM = 24,
    MG04_PIC_FLYER = 25,
};

class MG04FLYER {
public:
    // Its three pictures from the game's picture pack, and a first wave.
    explicit MG04FLYER(RESPACK* pictures);
    ~MG04FLYER();
    MG04FLYER(const MG04FLYER&) = delete;
    MG04FLYER& operator=(const MG04FLYER&) = delete;

    // Two good and two bad items over the lanes, at the top; the flyer at the right edge with a
    // new speed and wait.
    void NewWave();
    void SetState(int32_t state) { m_State = state; }
    int32_t GetState() const { return m_State; }
    // One frame of the state: the wait, the crossing, the drop, the next wave.
    void Update();
    // The flyer while it crosses, the items while they fall.
    void Draw(PICTURE* target) const;
    void GetItemPosition(uint32_t lane, int32_t* x, int32_t* y) const;
    // The lane's item leaves the field: it counts as landed.
    void TakeItem(uint32_t lane) { m_ItemY[lane & 3] = MG04_ITEM_TAKEN_Y; }
    int32_t IsGoodItem(uint32_t lane) const { return m_Kind[lane & 3] == MG04_ITEM_GOOD; }

    // For tests.
    int32_t GetX() const { return m_X; }
    int32_t GetSpeed() const { return m_Speed; }
    int32_t GetDelay() const { return m_Delay; }
    int32_t GetFallSpeed(uint32_t lane) const { return m_FallSpeed[lane & 3]; }
    void SetItemY(uint32_t lane, int32_t y) { m_ItemY[lane & 3] = y; }

private:
    int32_t m_ItemY[4] = {};
    int32_t m_FallSpeed[4] = {};
    int32_t m_State = MG04_FLYER_WAITING;
    int32_t m_Delay = 0;
    int32_t m_X = MG04_FLYER_START_X;
    int32_t m_Speed = 0;
    int32_t m_Kind[4] = {};
    PICTURE* m_Flyer = nullptr;
    PICTURE* m_Bad = nullptr;
    PICTURE* m_Good = nullptr;
};

// 1 when lane's item at (ix, iy) reaches a runner at (px, py): beside it, fallen to less than 36
// pixels below its y, and on the play field.
int MG04ItemHits(int32_t px, int32_t py, int32_t ix, int32_t iy);
