// The map walker: a figure that walks the board's roads a square (or half a square) at a time,
// with one walking animation per facing, turns at the animation's turn marker, pulls a chain of
// followers one step behind, keeps the view on itself and tells its owner of animation ends.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"
#include "engine/node_list.h"

class BOARDMAP;
class MAPOBJ;
class MAPWALKER;
class RESPACK;
class SCREENOBJ;

enum : uint32_t {
    MAPWALKER_CB_REPLACED = 0, // the leader replaced its animations: a, keep
    MAPWALKER_CB_ANIM_END = 2, // end notification: the current animation reached its end
    MAPWALKER_NO_ANIM = 0xFFFFFFFFu,
    MAPWALKER_FRONT_BIAS = 9, // depth bias of a frontmost figure: over its square's objects
};

typedef void (*MAPWALKERCALLBACK)(MAPWALKER* walker, uint32_t code, uint32_t a, uint32_t b,
                                  uintptr_t user);

class MAPWALKER {
public:
    MAPWALKER();
    MAPWALKER(RESPACK* animPack, RESPACK* imageBank, const uint32_t* animIds, BOARDMAP* board,
              PICTURE* target);
    ~MAPWALKER();
    MAPWALKER(const MAPWALKER&) = delete;
    MAPWALKER& operator=(const MAPWALKER&) = delete;

    // Animations. Every id must name an animation; a set with -1 in it is refused (0).
    int SetAnimations(const uint32_t* ids, uint32_t a, uint32_t keep);
    void GetAnimationIds(uint32_t out[4]) const;

    // Position and speed.
    void SetPosition(const float xy[2]);
    void SetSquare(const int32_t xy[2]);
    int GetPosition(float out[2]) const;
    int GetSquare(int32_t out[2]) const;
    void SetSpeed(float speed, uint32_t unused);
    float GetSpeed() const { return m_Speed; }
    void GetNextSquare(int32_t out[2]) const;
    void GetNextPoint(float out[2]) const;
    void Move(uint32_t update);
    void ShowAfter(int32_t n);

    // Facing and turning. A facing with no animation is refused (0).
    int SetFacing(uint32_t d);
    void StoreHeading(uint32_t d) { m_Heading = d; }
    uint32_t GetFacing() const { return m_Heading; }
    uint32_t GetMovingDirection() const { return m_Moving; }
    uint32_t DirectionTo(const float xy[2]) const;
    void FaceToward(const float xy[2]);
    void FaceWalker(const MAPWALKER* other);
    int ApplyTurn();
    void TurnAround(int snap);
    int32_t TakeMarker(MAPWALKER** out);
    void JumpToTurnMarker();

    // Chains. A link that would close a loop is refused.
    int SetFollower(MAPWALKER* follower);
    int SetLeader(MAPWALKER* leader);
    MAPWALKER* GetFollower() const { return m_Follower; }
    MAPWALKER* GetLeader() const { return m_Leader; }
    int FindFollowerSquare(float out[2], uint32_t* facing) const;

    // Display.
    uint32_t SetVisible(uint32_t on);
    uint32_t GetVisible() const { return m_Visible; }
    void SetVisibleChain(uint32_t on);
    uint32_t SetBlendMode(uint32_t mode);
    uint32_t GetBlendMode() const { return m_Blend; }
    void SetFrontmost(uint32_t on);
    void AlignHalfSquare();
    void SetQuarterOffset();
    int Show(int on);
    int ShowSelf(int on);
    void SetScreen(SCREENOBJ* screen);
    void SetEndNotify(uint32_t on);
    void SetViewFollow(uint32_t on);

    // View.
    void GetViewOriginFor(int32_t* x, int32_t* y) const;
    int CenterViewOnSquare();
    void CenterView();

    // Owner's words and callbacks.
    uint32_t GetMarkWord() const { return m_MarkWord; }
    void SetMarkWord(uint32_t word) { m_MarkWord = word; }
    // A clone of its leader's figure is marked in the mark word, which the walk counts.
    void SetCloneMark(uint32_t on) { m_MarkWord = on; }
    uint32_t GetCloneMark() const { return m_MarkWord; }
    void SetMarkBits(uint32_t mask) { m_MarkBits |= mask; }
    void ClearMarkBits(uint32_t mask) { m_MarkBits &= ~mask; }
    uint32_t GetMarkBits() const { return m_MarkBits; }
    void SetCallback(MAPWALKERCALLBACK callback, uintptr_t user);
    void NotifyReplaced(uint32_t a, uint32_t b);
    void NotifyFollowerReplaced(uint32_t a, uint32_t b);
    MAPOBJ* GetCurrent() const { return m_Current; }
    MAPOBJ* GetFacingObject(uint32_t d) const { return d < 4 ? m_Objects[d] : nullptr; }
    BOARDMAP* GetBoard() const { return m_Board; }

    NODELINK link;

private:
    void MakeObjects();
    void DeleteObjects();
    void TakeOff(); // the current object off its screen layer or out of the display list
    void PutOn();
    void RestoreStep(); // the step callback that the flags ask for
    void MoveFollowers();
    bool InChain(const MAPWALKER* other) const;
    static void ViewFollowStep(MAPOBJ* object, uintptr_t user);
    static void EndNotifyStep(MAPOBJ* object, uintptr_t user);

    MAPOBJ* m_Objects[4] = {};
    MAPOBJ* m_Current = nullptr;
    MAPWALKER* m_Leader = nullptr;
    MAPWALKER* m_Follower = nullptr;
    float m_X = 0, m_Y = 0;
    BOARDMAP* m_Board = nullptr;
    SCREENOBJ* m_Screen = nullptr;
    [[maybe_unused]] uint32_t m_Unused = 0; // a slot no code reads
    uint32_t m_ViewFollow = 0, m_EndNotify = 0, m_Frontmost = 0;
    uint32_t m_Visible = 1;
    uint32_t m_Blend = 0;
    uint32_t m_Ids[4] = {MAPWALKER_NO_ANIM, MAPWALKER_NO_ANIM, MAPWALKER_NO_ANIM,
                         MAPWALKER_NO_ANIM};
    uint32_t m_ShowPending = 0;
    int32_t m_ShowCountdown = 0;
    float m_Speed = 1.0f;
    uint32_t m_Heading = 0;
    uint32_t m_Moving = 4;
    PICTURE* m_Target = nullptr;
    RESPACK* m_AnimPack = nullptr;
    RESPACK* m_ImageBank = nullptr;
    uint32_t m_MarkWord = 0, m_MarkBits = 0;
    MAPWALKERCALLBACK m_Callback = nullptr;
    uintptr_t m_User = 0;
};
