// The copy-the-leader game's sprites: the base every one of them shares (a state, a pose, one
// animation at its place and depth in the game's sorted object list), the trapdoors under the
// seats' figures and the stage's front strip; the table of the turns from pose to pose.
#pragma once
#include <cstdint>

#include "engine/marker_wait.h"

class ANIMSEQ;
class NODELIST;
class NODEOBJ;
class RESPACK;

enum : int32_t {
    MG01_LEADER = 4,        // the leader's figure number; seats' figures are 0..3
    MG01_KEEP = -1,         // SetState: the old value stays
    MG01_FEINT_MARKER = 303 // the leader's turn carries it where a feint turns back
};

// The game's draws, the leader's (real or feint, arm, next wait) and the computer seats':
// Random, or a test's script.
extern int (*g_Mg01LeaderDraw)(int n);
extern int (*g_Mg01ComputerDraw)(int n);

// The animation offset of the turn from pose `from` to pose `to`, or -1 when no one arm
// takes the one to the other.
int32_t Mg01PoseTurn(int32_t from, int32_t to);

// What the game's sprites share; the object list is sorted by depth key.
class MG01ACTOR {
public:
    // Makes animation `animation` at (x, y) with the depth key, advanced once and linked.
    MG01ACTOR(int32_t animation, int32_t x, int32_t y, int32_t depthKey, RESPACK* pictures,
              RESPACK* animations, NODELIST* list);
    // Unlinks and deletes the animation.
    virtual ~MG01ACTOR();
    MG01ACTOR(const MG01ACTOR&) = delete;
    MG01ACTOR& operator=(const MG01ACTOR&) = delete;

    // Figure number k; MG01_KEEP keeps a value: the pose, then the state, are stored; an offset
    // replaces the animation with animation offset + k.
    virtual void SetState(int32_t k, int32_t state, int32_t pose, int32_t offset);
    // Play once and keep the last frame.
    void Hold();
    // 1 when the animation's end marker is taken (any marker is taken), or when it has been
    // waited for as long as an animation is waited for at most.
    int AnimationEnded();
    void Link(NODELIST* list);
    void Unlink(NODELIST* list);
    // 1 when the node's depth key is greater than the new one's, else -1.
    static int CompareDepth(NODEOBJ* node, NODEOBJ* item, void* unused);

    int32_t GetState() const { return m_State; }
    int32_t GetPose() const { return m_Pose; }
    void SetPose(int32_t pose) { m_Pose = pose; }
    ANIMSEQ* GetAnimation() const { return m_Animation; }

protected:
    // Replaces the animation with `animation` at (x, y), advanced once and linked.
    void MakeAnimation(int32_t animation);
    void DropAnimation();

    int32_t m_State = 0;
    int32_t m_Pose = 0;
    int32_t m_AnimNumber;
    int32_t m_X, m_Y;
    int32_t m_DepthKey;
    ANIMSEQ* m_Animation = nullptr;
    NODELIST* m_List;
    RESPACK* m_Pictures;
    RESPACK* m_Animations;
    MARKERWAIT m_Wait; // for the end of the animation last made
};

// A trapdoor in the floor under seat p's figure: closed (0) or open (1).
class MG01TRAPDOOR : public MG01ACTOR {
public:
    MG01TRAPDOOR(int32_t position, RESPACK* pictures, RESPACK* animations, NODELIST* list);
    // Open: the animation made again, forward from frame 0. Closed: made again with `rebuild`,
    // then backward from frame 3. Held either way.
    void SetOpen(int32_t open, int32_t rebuild);
};

// The stage's front edge, over the figures.
class MG01FRONT : public MG01ACTOR {
public:
    MG01FRONT(RESPACK* pictures, RESPACK* animations, NODELIST* list);
};
