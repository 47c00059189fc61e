// The alternating-presses game's objects: the sprite base (one animation in the game's object
// list, kept in depth-key order), each seat's figure climbing its ladder as its alternating
// presses count, and each seat's pulse that replays on every counted press.
#pragma once
#include <cstdint>

#include "engine/marker_wait.h"
#include "engine/node_list.h"

class ANIMSEQ;
class RESPACK;

enum : int32_t {
    MG03_DONE = 3,           // a figure's state once its seat has counted all it can
    MG03_STEP_COUNTS = 20,   // counts for each frame of a figure
    MG03_LAST_FRAME = 10,    // the figure's frames 0..10
    MG03_DONE_HALF = 199,    // counts / 2 at which a seat is done (398 counts, 99 points)
    MG03_FIGURE_ENTRY = 2,   // + seat: the seat's figure
    MG03_PULSE_REST = 0,     // the pulse's resting animation
    MG03_PULSE_PRESS = 1,    // the pulse on a counted press
    MG03_HOLD_DELAY = 100,   // a delay that outlasts every frame in which it is set again
    MG03_COLUMN_WIDTH = 120, // seat s has the column from x = 120 s
    MG03_PULSE_Y = 98,
};

class MG03SPRITE {
public:
    MG03SPRITE(const MG03SPRITE&) = delete;
    MG03SPRITE& operator=(const MG03SPRITE&) = delete;

    // A state other than -1 is stored; an entry other than -1 replaces the animation by that of
    // entry + offset.
    virtual void SetAnim(int32_t offset, int32_t state, int32_t entry);
    void Link(NODELIST* list);
    void Unlink(NODELIST* list);
    // The list's order: 1 when the node's depth key is greater than the object's, else -1.
    static int CompareDepth(NODEOBJ* node, NODEOBJ* object, void* sprite);
    static int CompareDepthKeys(NODEOBJ* node, NODEOBJ* object);
    // Play once and keep the last frame.
    void HoldLastFrame();
    int32_t GetState() const { return m_State; }
    // 1 when the animation's end marker was taken.
    int IsAnimEnded();
    ANIMSEQ* GetAnimation() const { return m_Animation; }
    int32_t GetDepthKey() const { return m_DepthKey; }

protected:
    MG03SPRITE(int32_t entry, int32_t x, int32_t y, int32_t depthKey, RESPACK* picturePack,
               RESPACK* animPack, NODELIST* list);
    // The objects are deleted through their own classes, each of which drops its animation.
    ~MG03SPRITE() = default;
    // A new animation of the entry, placed, keyed and stepped once (not linked; the old one is
    // unlinked and deleted first).
    void MakeAnim(int32_t entry);
    // Unlinks and deletes the animation.
    void DropAnim();

    int32_t m_State = 0;
    int32_t m_Entry;
    int32_t m_X, m_Y;
    int32_t m_DepthKey;
    ANIMSEQ* m_Animation = nullptr;
    NODELIST* m_List;
    RESPACK* m_PicturePack;
    RESPACK* m_AnimPack;
};

class MG03PROGRESS final : public MG03SPRITE {
public:
    MG03PROGRESS(int32_t seat, RESPACK* picturePack, RESPACK* animPack, NODELIST* list);
    ~MG03PROGRESS();

    // 1 when the button alternates with the last one counted (1 then 2, 2 then 1, or the first
    // press of either): it becomes the last button and counts one.
    int Accept(uint32_t button);
    // The buttons newly pressed on the seat's controller this frame (1, 2, or 3 for both).
    uint32_t HumanInput();
    // With chance 1 in (level + 2) the button after the last one, else 0.
    uint32_t ComputerInput();
    int32_t IsComputer() const { return m_Computer; }
    // The figure shows frame 0 and stays there.
    void Reset();
    // Keeps the figure from stepping on its own (called in every play frame).
    void HoldFrame();
    // One frame further at every 20th count, up to frame 10 (or the figure's last).
    void Step();
    // Done once the count has reached 398.
    void CheckDone();
    int32_t GetCount() const { return m_Count; }
    int32_t GetLevel() const { return m_Level; }
    uint32_t GetLastButton() const { return m_LastButton; }
    void DropAnimation() { DropAnim(); }

    // The computer's level of a character: it presses with chance 1 in level + 2 per frame.
    static int32_t LevelOf(uint32_t character);

private:
    int32_t m_Seat;
    int32_t m_Computer;
    uint32_t m_Character;
    int32_t m_Level;
    uint32_t m_LastButton = 0;
    int32_t m_Count = 0;
};

class MG03PULSE final : public MG03SPRITE {
public:
    MG03PULSE(int32_t seat, RESPACK* picturePack, RESPACK* animPack, NODELIST* list);
    ~MG03PULSE();
    // 0 rests (its animation held), 1 plays the press animation from its start; any other state
    // is only stored.
    void SetState(int32_t state, int32_t ignored = 0);
    // 1 when the press animation has ended, or has been waited for as long as any wait lasts.
    int IsPressOver();

private:
    MARKERWAIT m_Wait; // for the press animation's end
};
