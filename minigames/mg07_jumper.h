// One seat's jumper of the high bounce: its springboard and body animations, the bounce that
// rises, turns, falls and lands, the landing boost of the springboard button, the action in the
// air, its best level and marks, and the seat's buttons (held, or the computer's rules).
#pragma once
#include <cstdint>

#include "engine/marker_wait.h"

class ANIMSEQ;
class NODELIST;
class PLAYER;
class RESPACK;

enum : uint8_t {
    JUMPER_RISE = 1,
    JUMPER_APEX = 2,
    JUMPER_FALL = 4,
    JUMPER_LAND = 8,
    JUMPER_ACTION = 16, // never entered; its body would be the action animation
};

enum : int32_t {
    MG07_LANE_X = 65, // lane s at x 65 + 128 s
    MG07_LANE_STEP = 128,
    MG07_BODY_Y = 136,
    MG07_BOARD_HEIGHT = 200, // the springboard is drawn at this height
    MG07_START_HEIGHT = 216, // the jumper lands at this height or below
    MG07_START_SPEED = 5,
    MG07_SPEED_CAP = 48, // pixels a frame at most
    MG07_LEVEL_STEP = 33,
    MG07_FIRST_LEVEL = 10,  // levels below it are not counted
    MG07_LAUNCH_LOSS = 10,  // a landing's loss of take-off speed, from 15 up
    MG07_NO_ACTION = 99,    // GetActionFrame without an action
    MG07_REACH_BELOW = 120, // a mark is in reach strictly between height - 120 and height + 32
    MG07_REACH_ABOVE = 32,
    MG07_NO_MARK = -0x40000000, // the mark height of a seat that has met every mark: never reached
};

// Animations of "MGame07.DAT": base + seat.
enum : int {
    MG07_ANIM_RISE = 0,
    MG07_ANIM_APEX = 4,
    MG07_ANIM_FALL = 8,
    MG07_ANIM_ACTION = 12,
    MG07_ANIM_LAND = 16,
    MG07_ANIM_STAND = 20,
    MG07_ANIMATIONS = 24,
};

// Answers of MG07JUMPER::ReadInput.
enum : uint32_t {
    MG07_INPUT_BOARD = 1,
    MG07_INPUT_ACTION = 2,
};

#define MG07_SPRITE_PACK_NAME "MGame07.SPR"
#define MG07_ANIM_PACK_NAME "MGame07.DAT"

// 1 when a mark at `markHeight` lies strictly between `height` - 120 and `height` + 32.
int Mg07MarkInReach(int32_t markHeight, int32_t height);

class MG07JUMPER {
public:
    MG07JUMPER(uint32_t seat, RESPACK* imageBank, RESPACK* animPack, NODELIST* objects);
    ~MG07JUMPER();
    MG07JUMPER(const MG07JUMPER&) = delete;
    MG07JUMPER& operator=(const MG07JUMPER&) = delete;

    // Stands on the landing springboard ready to bounce; from now on the jumper draws it.
    void Reset();
    // A new state with its body (none for a landing, which steps the springboard instead);
    // nothing when it is the current one.
    void SetState(uint8_t state);
    // One frame of play; `markHeight` is what the computer aims its action at.
    void Step(int32_t markHeight);
    // The body and then the springboard over it, height 0 at screen y `laneTop`.
    void Draw(int32_t laneTop);
    // MG07_INPUT_BOARD, MG07_INPUT_ACTION or 0.
    uint32_t ReadInput(int32_t markHeight);
    // The computer's rules with the draws of `random` (Random in play): the springboard button
    // on a draw of 0 out of 3 from landing frame 9 on, then the action while the mark is in
    // reach.
    static uint32_t ComputerInput(uint8_t state, int32_t boostUsed, int32_t boardFrame,
                                  int32_t height, int32_t markHeight, int (*random)(int));
    // The launch a springboard press adds at frame `frame` of the landing.
    static int32_t LandingBoost(int32_t frame);

    int32_t GetBestLevel() const { return m_BestLevel; }
    int32_t GetMarkCount() const { return m_MarkCount; }
    int32_t GetHeight() const { return m_Height; }
    void AddMark() { ++m_MarkCount; }
    void AddLaunch(int32_t n) { m_Launch += n; }
    // The body's frame while its action runs, else 99.
    int32_t GetActionFrame() const;
    void SetSoundOff(uint32_t flag);
    int32_t IsActing() const { return m_ActionUsed; }
    // The list the body's animation is kept in across the jumper's changes of state; the game
    // links it to none, so the jumper draws its body itself.
    void Link(NODELIST* list);
    void Unlink(NODELIST* list);

    uint8_t GetState() const { return m_State; }
    int32_t GetSpeed() const { return m_Speed; }
    int32_t GetLaunch() const { return m_Launch; }
    int32_t GetBoostUsed() const { return m_BoostUsed; }
    int32_t GetBodyY() const { return m_BodyY; }
    int32_t GetBoardY() const { return m_BoardY; }
    ANIMSEQ* GetBody() const { return m_Body; }
    ANIMSEQ* GetBoard() const { return m_Board; }
    // Test hook: the jumper at `height` moving at `speed`.
    void SetMotion(int32_t height, int32_t speed) {
        m_Height = height;
        m_Speed = speed;
    }

private:
    ANIMSEQ* NewAnimation(int base, int32_t x, int32_t y) const;
    void StartAction();
    // 1 when the animation's end marker came, or it has been waited for too long.
    int AnimationEnded(ANIMSEQ* animation);
    void StepState();
    void Land();

    int32_t m_BodyX, m_BodyY;
    int32_t m_BoardX, m_BoardY;
    int32_t m_BestLevel = 0;
    int32_t m_MarkCount = 0;
    int32_t m_Height = MG07_START_HEIGHT;
    int32_t m_Speed = MG07_START_SPEED;
    int32_t m_Launch = MG07_START_SPEED;
    uint8_t m_Seat;
    uint8_t m_State = JUMPER_APEX;
    int32_t m_ActionUsed = 0;
    int32_t m_BoostUsed = 0;
    ANIMSEQ* m_Body = nullptr;
    ANIMSEQ* m_Board = nullptr;
    PLAYER* m_Player;
    NODELIST* m_Objects;
    RESPACK* m_ImageBank;
    RESPACK* m_AnimPack;
    // The wait for the current animation's end (its marker may never come).
    MARKERWAIT m_Wait;
    // The list the body was linked into, so that a new body never leaves a freed one there.
    NODELIST* m_LinkedList = nullptr;
    // 1 while the springboard stands in the game's objects (before play).
    int32_t m_BoardInObjects = 0;
};
