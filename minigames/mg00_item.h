// The catching game's falling items: a good coin or a bad bomb that waits at the top, falls,
// lands on the ground and blinks, then starts again at a new random place; and the record of
// where the falling ones are, which the computer seats aim by.
#pragma once
#include <cstdint>

#include "engine/marker_wait.h"

class ANIMSEQ;
class NODELIST;
class NODEOBJ;
class RESPACK;

enum : uint8_t {
    MG00_ITEM_GOOD = 0,
    MG00_ITEM_BAD = 3,
    MG00_ITEM_NONE = 2, // the kind of a table entry whose item is not falling
};

enum : uint8_t {
    MG00_ITEM_NEW = 1,
    MG00_ITEM_FALLING = 2,
    MG00_ITEM_BLINKING = 32,
    MG00_ITEM_WAITING = 64,
    MG00_ITEM_LANDED = 128,
};

enum : int32_t {
    MG00_ITEMS = 8,
    MG00_ITEM_SIZE = 56,
    MG00_ITEM_START_Y = -60,
    MG00_ITEM_GROUND_Y = 280, // top row of a landed item
    MG00_NOWHERE_X = 1024,    // a table entry whose item is not falling
    MG00_NOWHERE_Y = 480,
};

// Where a falling item's centre is, and its kind.
struct MG00ITEMPOS {
    int32_t x;
    int32_t y;
    uint8_t kind;
};

class MG00ITEM {
public:
    // Depth key = index; then a first random place and wait.
    MG00ITEM(RESPACK* pictures, RESPACK* animations, NODELIST* objects, int32_t index);
    ~MG00ITEM();
    MG00ITEM(const MG00ITEM&) = delete;
    MG00ITEM& operator=(const MG00ITEM&) = delete;

    // A new random place at the top, wait and kind; waiting.
    void Reset();
    void SetState(uint8_t state);
    // One frame of its life.
    void Update();
    void GetCentre(int32_t* x, int32_t* y, uint8_t* kind) const;
    // Its entry of the table: where it is while falling, else nowhere.
    void WriteInfo(MG00ITEMPOS table[MG00_ITEMS]) const;
    void SetIndex(int32_t depthKey) { m_DepthKey = depthKey; }
    void Link(NODELIST* list);
    void Unlink(NODELIST* list);
    // The object list's order: ascending depth keys taken as signed, equal keys as they came.
    static int CompareDepth(NODEOBJ* node, NODEOBJ* item, void* unused);

    // Puts the item's top-left at (x, y).
    void Place(int32_t x, int32_t y);
    int32_t GetX() const { return m_X; }
    int32_t GetY() const { return m_Y; }
    uint8_t GetKind() const { return m_Kind; }
    void SetKind(uint8_t kind) { m_Kind = kind; }
    uint8_t GetState() const { return m_State; }
    uint8_t GetCounter() const { return m_Counter; }
    void SetCounter(uint8_t counter) { m_Counter = counter; }
    ANIMSEQ* GetAnimation() const { return m_Animation; }

private:
    int32_t m_Index;
    int32_t m_X = 0, m_Y = 0;
    int32_t m_DepthKey;
    int32_t m_Width = MG00_ITEM_SIZE, m_Height = MG00_ITEM_SIZE;
    uint8_t m_Speed = 6;
    uint8_t m_Kind = MG00_ITEM_GOOD;
    uint8_t m_State = 0;
    uint8_t m_Counter = 0;
    ANIMSEQ* m_Animation = nullptr;
    RESPACK* m_Pictures;
    RESPACK* m_Animations;
    NODELIST* m_Objects;
    MARKERWAIT m_Wait; // for the landing animation's end
};
