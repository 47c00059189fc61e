// One seat's jumper of the high bounce: the springboard before play and on landing, the body's
// rise, turn and fall, the action in the air, the landing boost by the springboard's frame, the
// take-off speed a landing leaves, the best level, and the seat's buttons or the computer's.
#include "minigames/mg07_jumper.h"

#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/node_list.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "players/player.h"

namespace {
// Plays one seat's bouncing as a cycle of landing, rise, apex and fall, with Reset entering the
// first landing. Step reads the input, lets it start the action in the air or add to the take-off
// speed on the springboard, and then StepState moves the height and changes the state. SetState
// replaces the body animation, while the springboard stays and is the one waited for during a
// landing. The take-off speed in m_Launch carries over from bounce to bounce.
enum : int32_t {
    BOOST_PEAK_FRAME = 10, // frames 10 and 11 give the largest boost
    BOOST_PEAK = 40,
    BOOST_FALL_BASE = 30,    // from frame 12 on: 30 - 2 f, never below 0
    COMPUTER_FROM_FRAME = 8, // the computer presses only after this landing frame
    LAUNCH_KEEP_FROM = 15,
};
} // namespace

int Mg07MarkInReach(int32_t markHeight, int32_t height) {
    // Both ends are left out: at height 400, marks from 281 to 431 are in reach.
    return markHeight > height - MG07_REACH_BELOW && markHeight < height + MG07_REACH_ABOVE;
}

MG07JUMPER::MG07JUMPER(uint32_t seat, RESPACK* imageBank, RESPACK* animPack, NODELIST* objects)
    : m_BodyX(MG07_LANE_X + MG07_LANE_STEP * (int32_t)seat), m_BodyY(MG07_BODY_Y),
      m_BoardX(m_BodyX), m_BoardY(MG07_BODY_Y), m_Seat((uint8_t)seat),
      m_Player(seat < SEAT_COUNT ? g_Players[seat] : nullptr), m_Objects(objects),
      m_ImageBank(imageBank), m_AnimPack(animPack) {
    m_Board = NewAnimation(MG07_ANIM_STAND, m_BoardX, m_BoardY);
    m_Board->Advance();
    if (m_Objects) {
        m_Objects->AddTail(m_Board);
        m_BoardInObjects = 1;
    }
}

MG07JUMPER::~MG07JUMPER() {
    Unlink(m_LinkedList);
    // The flag is set only when a list was given, so m_Objects needs no test of its own here.
    if (m_BoardInObjects) m_Objects->Remove(m_Board);
    delete m_Board;
    delete m_Body;
}

// The caller owns the result and has to advance it. For seat 2 the fall is entry 8 + 2 = 10.
ANIMSEQ* MG07JUMPER::NewAnimation(int base, int32_t x, int32_t y) const {
    ANIMSEQ* animation =
        new ANIMSEQ(m_AnimPack, m_ImageBank, base + m_Seat, g_Backdrop1, ANIM_FLAG_LAZY);
    animation->SetPosition(x, y);
    return animation;
}

void MG07JUMPER::Reset() {
    if (m_BoardInObjects) m_Objects->Remove(m_Board);
    m_BoardInObjects = 0;
    delete m_Board;
    m_Board = NewAnimation(MG07_ANIM_LAND, m_BoardX, m_BoardY);
    SetState(JUMPER_LAND);
}

void MG07JUMPER::SetState(uint8_t state) {
    if (state == m_State) return;
    m_State = state;
    NODELIST* linked = m_LinkedList;
    Unlink(linked);
    delete m_Body;
    m_Body = nullptr;
    // Cleared at each change of state, so a bounce allows one action on the rise and another on
    // the fall, and a landing allows one boost.
    m_ActionUsed = 0;
    m_BoostUsed = 0;
    m_Wait.Restart();
    if (state == JUMPER_LAND) {
        if (m_Board) m_Board->Advance();
        return;
    }
    int base = MG07_ANIM_ACTION;
    if (state == JUMPER_RISE) base = MG07_ANIM_RISE;
    if (state == JUMPER_APEX) base = MG07_ANIM_APEX;
    if (state == JUMPER_FALL) base = MG07_ANIM_FALL;
    m_Body = NewAnimation(base, m_BodyX, m_BodyY);
    m_Body->Advance();
    Link(linked);
}

// Swaps the body but leaves m_State alone, so the rise or fall goes on beneath the action.
void MG07JUMPER::StartAction() {
    NODELIST* linked = m_LinkedList;
    Unlink(linked);
    delete m_Body;
    m_Body = NewAnimation(MG07_ANIM_ACTION, m_BodyX, m_BodyY);
    m_Body->SetMode(ANIM_MODE_HOLD);
    m_Body->Advance();
    m_ActionUsed = 1;
    Link(linked);
}

int32_t MG07JUMPER::LandingBoost(int32_t frame) {
    // Frame 0 gives 10 and frame 9 gives 28; frames 10 and 11 give 40; frame 12 drops to 6, and
    // from frame 15 on nothing is added.
    if (frame < BOOST_PEAK_FRAME) return 2 * frame + 10;
    if (frame < BOOST_PEAK_FRAME + 2) return BOOST_PEAK;
    const int32_t boost = BOOST_FALL_BASE - 2 * frame;
    return boost > 0 ? boost : 0;
}

// Body and springboard share one wait: only one of them is awaited in a given state, and SetState
// restarts it.
int MG07JUMPER::AnimationEnded(ANIMSEQ* animation) {
    return m_Wait.Over(animation);
}

// A fall that reaches the springboard: a take-off speed of 15 or more loses 10, a lower one
// starts again from 5.
void MG07JUMPER::Land() {
    SetState(JUMPER_LAND);
    // 20 becomes 10, while 15 and 8 both become 5. The cut is made at touch-down, so a boost
    // pressed later in the landing is added in full.
    m_Launch = m_Launch >= LAUNCH_KEEP_FROM ? m_Launch - MG07_LAUNCH_LOSS : MG07_START_SPEED;
}

void MG07JUMPER::StepState() {
    switch (m_State) {
    case JUMPER_RISE:
        // The cap limits the pixels moved, not the speed, so a faster take-off still rises for
        // longer. A speed of 5 from height 216 adds 5 + 4 + 3 + 2 + 1 and tops out at 231.
        m_Height += m_Speed > MG07_SPEED_CAP ? MG07_SPEED_CAP : m_Speed;
        --m_Speed;
        if (m_Speed > 0) break;
        SetState(JUMPER_APEX);
        // The fall then takes the rise's steps in reverse: 1 + 2 + 3 + 4 + 5 brings 231 back to
        // 216, the landing height.
        m_Speed = 1;
        break;
    case JUMPER_APEX:
        if (AnimationEnded(m_Body)) SetState(JUMPER_FALL);
        break;
    case JUMPER_FALL:
        m_Height -= m_Speed > MG07_SPEED_CAP ? MG07_SPEED_CAP : m_Speed;
        ++m_Speed;
        if (m_Height <= MG07_START_HEIGHT) Land();
        break;
    case JUMPER_LAND:
        if (!m_Board || !AnimationEnded(m_Board)) break;
        m_Board->ResetFrame(0);
        m_Board->Advance();
        SetState(JUMPER_RISE);
        // Taken only once the springboard's animation has ended, so that this landing's boost
        // counts.
        m_Speed = m_Launch;
        break;
    default: break;
    }
}

void MG07JUMPER::Step(int32_t markHeight) {
    // Read once and handled before StepState, so a press is judged by the state and springboard
    // frame that the last step left.
    const uint32_t input = ReadInput(markHeight);
    if ((m_State == JUMPER_RISE || m_State == JUMPER_FALL) && input == MG07_INPUT_ACTION &&
        !m_ActionUsed)
        StartAction();
    if (m_State == JUMPER_LAND && input == MG07_INPUT_BOARD && !m_BoostUsed) {
        AddLaunch(LandingBoost(m_Board ? m_Board->GetFrame() : 0));
        m_BoostUsed = 1;
    }
    StepState();
    // A take-off at 15 rises 120 from 216 to 336, and 336 / 33 gives level 10, the first that
    // counts; one at 14 stops at 321, level 9.
    const int32_t level = m_Height / MG07_LEVEL_STEP;
    if (level > m_BestLevel && level >= MG07_FIRST_LEVEL) m_BestLevel = level;
    ANIMSEQ* stepped = m_State == JUMPER_LAND ? m_Board : m_Body;
    if (stepped) stepped->Advance();
}

void MG07JUMPER::Draw(int32_t laneTop) {
    // Height grows upward and screen y downward. The position is kept so that the next body is
    // created where this one was drawn.
    m_BodyY = laneTop - m_Height;
    if (m_Body) {
        m_Body->SetPosition(m_BodyX, m_BodyY);
        m_Body->BuildFrame(1);
    }
    m_BoardY = laneTop - MG07_BOARD_HEIGHT;
    if (m_Board) {
        m_Board->SetPosition(m_BoardX, m_BoardY);
        m_Board->BuildFrame(1);
    }
}

uint32_t MG07JUMPER::ComputerInput(uint8_t state, int32_t boostUsed, int32_t boardFrame,
                                   int32_t height, int32_t markHeight, int (*random)(int)) {
    uint32_t input = 0;
    // The draw is tested last, so a random number is used up only on frames where a press is
    // possible.
    if (state == JUMPER_LAND && !boostUsed && boardFrame > COMPUTER_FROM_FRAME && random(3) == 0)
        input = MG07_INPUT_BOARD;
    // Only one answer goes out per frame, and the action replaces a springboard press when both
    // apply.
    if (markHeight != MG07_NO_MARK && Mg07MarkInReach(markHeight, height))
        input = MG07_INPUT_ACTION;
    return input;
}

uint32_t MG07JUMPER::ReadInput(int32_t markHeight) {
    // A seat without a player falls through to the computer's rules as well.
    if (m_Player && m_Player->GetControlType() == CONTROL_HUMAN) {
        // The whole word of held buttons: both at once are neither button.
        uint32_t pad[4] = {};
        m_Player->ReadController(pad);
        return pad[2];
    }
    return ComputerInput(m_State, m_BoostUsed, m_Board ? m_Board->GetFrame() : 0, m_Height,
                         markHeight, Random);
}

int32_t MG07JUMPER::GetActionFrame() const {
    return m_ActionUsed && m_Body ? m_Body->GetFrame() : MG07_NO_ACTION;
}

void MG07JUMPER::SetSoundOff(uint32_t flag) {
    if (m_Body) m_Body->SetSoundOff(flag);
}

void MG07JUMPER::Link(NODELIST* list) {
    if (!list || !m_Body || m_LinkedList) return;
    list->AddTail(m_Body);
    m_LinkedList = list;
}

void MG07JUMPER::Unlink(NODELIST* list) {
    if (!list || list != m_LinkedList) return;
    if (m_Body) list->Remove(m_Body);
    m_LinkedList = nullptr;
}
