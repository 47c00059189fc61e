// A seat's catcher in the catching game: it walks left and right along the ground, turns, and
// catches what falls into the basket of its facing; a person steers it, the computer aims it at
// the best falling coin in the seat's lane.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"
#include "engine/marker_wait.h"
#include "minigames/mg00_item.h"

enum : uint8_t {
    MG00_STANDING = 1,
    MG00_WALKING = 2,
    MG00_TURNING = 4,
    MG00_CATCHING = 8,
    MG00_HIT = 16,
    MG00_UNSET = 64, // before the first change, so that it is a change
};

enum : uint8_t {
    MG00_FACING_LEFT = 1,
    MG00_FACING_RIGHT = 2,
};

enum : int32_t {
    MG00_CATCHER_Y = 196,
    MG00_LEFT_WALL = 6,    // walks left only while x is greater
    MG00_RIGHT_WALL = 534, // walks right only while x is smaller
    MG00_LANE_WIDTH = 160,
};

// What the computer knows of its own catcher.
struct MG00SELF {
    uint32_t seat;
    int32_t x, y;
    uint8_t facing;
};

class MG00CATCHER {
public:
    MG00CATCHER(uint32_t seat, RESPACK* pictures, RESPACK* animations, NODELIST* objects);
    ~MG00CATCHER();
    MG00CATCHER(const MG00CATCHER&) = delete;
    MG00CATCHER& operator=(const MG00CATCHER&) = delete;

    // A new state starts its animation from the first frame; the same state changes nothing.
    void SetState(uint8_t state);
    // One frame: the catch, the step count, the input, the end of a turn, catch or hit.
    void Step(uint32_t input, MG00ITEM* items[MG00_ITEMS]);
    // The direction word of this frame: the person's pad, or the computer's choice.
    uint32_t ReadInput(const MG00ITEMPOS table[MG00_ITEMS]);
    // A computer seat's choice as pad words (directions in pad[0], held buttons in pad[2]); the
    // direction word.
    static uint32_t ComputerInput(uint32_t pad[4], const MG00ITEMPOS table[MG00_ITEMS],
                                  const MG00SELF& self);
    // A table entry's worth to a computer seat: 0 unless it is a falling coin in the seat's
    // lane, more the nearer it is to the catcher and its basket.
    static int TargetScore(const MG00ITEMPOS& entry, const MG00SELF& self);
    void Link(NODELIST* list);
    void Unlink(NODELIST* list);
    static int CompareDepth(NODEOBJ* node, NODEOBJ* catcher, void* unused);

    void AddPoint() { ++m_Points; }
    uint8_t GetPoints() const { return m_Points; }
    int32_t GetStepCount() const { return m_StepCount; }
    // The key the next animation gets.
    void SetDepthKey(int32_t key) { m_DepthKey = key; }

    // Not used by the game.
    int32_t ShowSeatPicture(PICTURE* picture);
    void MakeExtraAnimation();
    void DropExtraAnimation();
    void ShowExtraAnimation();
    void HideExtraAnimation();
    void BlinkExtraAnimation();

    int32_t GetX() const { return m_X; }
    int32_t GetY() const { return m_Y; }
    uint8_t GetState() const { return m_State; }
    uint8_t GetFacing() const { return m_Facing; }
    ANIMSEQ* GetAnimation() const { return m_Animation; }

private:
    void Turn(uint8_t facing);
    void Walk(int32_t dx);
    // 1 when the animation of a turn, catch or hit has ended, or was waited for too long.
    int AnimationEnded();

    int32_t m_X, m_Y;
    int32_t m_DepthKey;
    int32_t m_StepCount = 0;
    uint8_t m_Points = 0;
    uint8_t m_Seat;
    uint8_t m_State = MG00_UNSET;
    uint8_t m_Facing = MG00_FACING_LEFT;
    uint8_t m_Blink = 0;
    int32_t m_Shown = 0;
    ANIMSEQ* m_Animation = nullptr;
    ANIMSEQ* m_Extra = nullptr;
    RESPACK* m_Pictures;
    RESPACK* m_Animations;
    NODELIST* m_Objects;
    PICTURE* m_SeatPicture = nullptr;
    MARKERWAIT m_Wait; // for the current animation's end
};
