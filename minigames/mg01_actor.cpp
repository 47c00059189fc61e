// The copy-the-leader game's sprite base, its trapdoors and its front strip.
#include "minigames/mg01_actor.h"

#include "engine/anim_depth.h"
#include "engine/anim_seq.h"
#include "engine/game_counts.h"
#include "engine/node_list.h"
#include "engine/random.h"
#include "engine/resource_globals.h"

namespace {
// Keeps each sprite's single animation in step with its place in the sorted object list. Sprites
// get their animations through MakeAnimation, which drops the old one, links the new one and
// restarts the wait that AnimationEnded checks. SetState reaches it with an offset plus a figure
// number, and trapdoors reach it through SetOpen.
enum : int32_t {
    FIRST_TRAPDOOR = 54,
    TRAPDOOR_Y = 281,
    TRAPDOOR_DEPTH = 2, // + position
    CLOSING_FRAME = 3,  // a closing trapdoor plays back from here
    FRONT_ANIMATION = 58,
    FRONT_Y = 326,
    FRONT_DEPTH = 10,
};
const int32_t kTrapdoorX[SEAT_COUNT] = {41, 195, 352, 483};

// The turns by pose from and pose to; -1 where two arms or none would move.
const int8_t kPoseTurns[4][4] = {
    {-1, 25, 20, -1},
    {30, -1, -1, 35},
    {10, -1, -1, 15},
    {-1, 45, 40, -1},
};
} // namespace

int (*g_Mg01LeaderDraw)(int n) = Random;
int (*g_Mg01ComputerDraw)(int n) = Random;

// Poses are two bits, one for each arm. The offsets lie 5 apart, which leaves room for figures 0
// to 4: pose 1 to pose 3 gives 35, so seat 2 plays 37. The -1 equals MG01_KEEP, so SetState then
// leaves the animation alone.
int32_t Mg01PoseTurn(int32_t from, int32_t to) {
    if (from < 0 || from > 3 || to < 0 || to > 3) return -1;
    return kPoseTurns[from][to];
}

MG01ACTOR::MG01ACTOR(int32_t animation, int32_t x, int32_t y, int32_t depthKey, RESPACK* pictures,
                     RESPACK* animations, NODELIST* list)
    : m_AnimNumber(animation), m_X(x), m_Y(y), m_DepthKey(depthKey), m_List(list),
      m_Pictures(pictures), m_Animations(animations) {
    MakeAnimation(animation);
}

MG01ACTOR::~MG01ACTOR() {
    DropAnimation();
}

void MG01ACTOR::MakeAnimation(int32_t animation) {
    DropAnimation();
    m_AnimNumber = animation;
    m_Animation = new ANIMSEQ(m_Animations, m_Pictures, animation, g_Backdrop1, ANIM_FLAG_LAZY);
    m_Animation->SetPosition(m_X, m_Y);
    m_Animation->SetDepthKey((uint32_t)m_DepthKey);
    m_Animation->Advance();
    m_Wait.Restart();
    Link(m_List);
}

// Clearing the pointer makes a second drop do nothing and lets AnimationEnded report 1 at once.
void MG01ACTOR::DropAnimation() {
    if (!m_Animation) return;
    Unlink(m_List);
    delete m_Animation;
    m_Animation = nullptr;
}

void MG01ACTOR::SetState(int32_t k, int32_t state, int32_t pose, int32_t offset) {
    if (pose != MG01_KEEP) m_Pose = pose;
    if (state != MG01_KEEP) m_State = state;
    if (offset != MG01_KEEP) MakeAnimation(offset + k);
}

// The mode is set on the animation itself, so a new one from MakeAnimation needs its own Hold.
void MG01ACTOR::Hold() {
    if (m_Animation) m_Animation->SetMode(ANIM_MODE_HOLD);
}

int MG01ACTOR::AnimationEnded() {
    if (!m_Animation) return 1;
    // An animation whose end never comes (it did not load) is given up on, as if it had come.
    return m_Wait.Over(m_Animation);
}

void MG01ACTOR::Link(NODELIST* list) {
    if (list && m_Animation) list->InsertSorted(m_Animation, CompareDepth, nullptr);
}

void MG01ACTOR::Unlink(NODELIST* list) {
    if (list && m_Animation) list->Remove(m_Animation);
}

int MG01ACTOR::CompareDepth(NODEOBJ* node, NODEOBJ* item, void* unused) {
    return CompareAnimDepth(node, item, unused);
}

// A SeatIndex of 2 gives animation 56, x 352 and depth 4. Trapdoors take depths 2 to 5, before the
// figures from 6 and the front strip at 10.
MG01TRAPDOOR::MG01TRAPDOOR(int32_t position, RESPACK* pictures, RESPACK* animations, NODELIST* list)
    : MG01ACTOR(FIRST_TRAPDOOR + SeatIndex(position), kTrapdoorX[SeatIndex(position)], TRAPDOOR_Y,
                TRAPDOOR_DEPTH + SeatIndex(position), pictures, animations, list) {}

// Closing without a rebuild plays the present animation backward. Its start is clamped to the
// frames there are: 8 frames start at 3, 2 frames at 1, and an empty animation at 0.
void MG01TRAPDOOR::SetOpen(int32_t open, int32_t rebuild) {
    m_State = open;
    if (open || rebuild) MakeAnimation(m_AnimNumber);
    if (!m_Animation) return;
    if (open) {
        m_Animation->SetDirection(1);
    } else {
        // A short animation closes from its last frame, never from beyond it.
        const int32_t last = (int32_t)m_Animation->GetFrameCount() - 1;
        m_Animation->SetDirection(0);
        m_Animation->SetFrame(last < CLOSING_FRAME ? (last > 0 ? last : 0) : CLOSING_FRAME);
    }
    Hold();
}

MG01FRONT::MG01FRONT(RESPACK* pictures, RESPACK* animations, NODELIST* list)
    : MG01ACTOR(FRONT_ANIMATION, 0, FRONT_Y, FRONT_DEPTH, pictures, animations, list) {}
