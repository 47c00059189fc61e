// One seat's ladder in the symbol ladder: a ring of fourteen symbol slots shown two to a row, the
// runner that jumps onto the left or right tile of the row ahead while the ladder scrolls by a
// row, the question box above the lane, and the seat's answers (held directions, mouse buttons,
// or the computer's guess).
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"
#include "engine/marker_wait.h"

class ANIMSEQ;
class NODELIST;
class PLAYER;
class RESPACK;

enum : uint8_t {
    LANE_IDLE = 0,
    LANE_READY = 1,
    LANE_JUMP = 2,
    LANE_MISS = 4,
};

enum : uint8_t {
    MG06_HIT_MARK = 0x80,    // a slot answered correctly
    MG06_SYMBOL_BITS = 0x0F, // the slot's symbol 0..15
};

enum : int32_t {
    MG06_RING_SLOTS = 14,
    MG06_SYMBOLS = 16,
    MG06_SYMBOL_PICTURES = 32, // hit form 2 s, other form 2 s + 1
    MG06_LANE_X = 18,          // lane s starts at 18 + 159 s
    MG06_LANE_STEP = 159,
    MG06_RUNNER_Y = 204,
    MG06_ROW_HEIGHT = 54, // the ladder scrolls by one row
    MG06_SCROLL_FRAMES = 10,
    MG06_SCROLL_STEP = 6,
    MG06_BOX_Y = 50, // the question box, and its symbol at (+43, 60)
    MG06_BOX_SYMBOL_X = 43,
    MG06_BOX_SYMBOL_Y = 60,
    MG06_TILE_SYMBOL_X = 11, // a symbol on its tile
    MG06_TILE_SYMBOL_Y = 10,
};

// Answers of MG06LANE::ReadInput; any other word is none.
enum : uint32_t {
    MG06_ANSWER_LEFT = 4,
    MG06_ANSWER_RIGHT = 8,
};

// Runner animations of "MGame06.DAT": base + seat.
enum : int {
    MG06_ANIM_AHEAD_LEFT = 0,
    MG06_ANIM_AHEAD_RIGHT = 4,
    MG06_ANIM_TO_LEFT = 8,
    MG06_ANIM_TO_RIGHT = 12,
    MG06_ANIM_STAND_LEFT = 16,
    MG06_ANIM_STAND_RIGHT = 20,
    MG06_ANIM_MISS_LEFT = 24,
    MG06_ANIM_MISS_RIGHT = 28,
    MG06_ANIMATIONS = 32,
};

// Pictures of "MGame06.SPR".
enum : int {
    MG06_PIC_FIELD = 0,
    MG06_PIC_HIT_TILE = 1, // + 3 seat
    MG06_PIC_TILE = 2,     // + 3 seat
    MG06_PIC_BOX = 3,      // + 3 seat
    MG06_PIC_SYMBOLS = 13, // 13..44
};

#define MG06_SPRITE_PACK_NAME "MGame06.SPR"
#define MG06_ANIM_PACK_NAME "MGame06.DAT"

// A keyed picture of "MGame06.SPR"; null, after a line naming the entry, when it does not decode,
// so that it draws nothing.
PICTURE* LoadMg06Picture(RESPACK* pack, int entry);

class MG06LANE {
public:
    MG06LANE(uint32_t seat, RESPACK* imageBank, RESPACK* animPack);
    ~MG06LANE();
    MG06LANE(const MG06LANE&) = delete;
    MG06LANE& operator=(const MG06LANE&) = delete;

    // The game's 32 symbol pictures (not owned).
    void SetSymbolPictures(PICTURE* const pictures[MG06_SYMBOL_PICTURES]);
    // A new state with its runner animation; nothing when it is the current one.
    void SetState(uint8_t state);
    // One frame of play: the answer, the scroll, the runner, its landing or its miss.
    void Step();
    // The ladder, the runner and the question box at the lane's x.
    void Draw(int32_t laneX);
    // The seat's answer this frame: MG06_ANSWER_LEFT, MG06_ANSWER_RIGHT, anything else none.
    uint32_t ReadInput();
    int32_t GetScore() const { return m_Score; }
    int32_t GetBonus() const { return m_BonusCount; }
    void SetSoundOff(uint32_t flag);
    // The list the runner's animation is kept in across the lane's changes of state; the game
    // links it to none, so the lane advances and draws its runner itself.
    void Link(NODELIST* list);
    void Unlink(NODELIST* list);

    uint8_t GetState() const { return m_State; }
    int8_t GetTop() const { return m_Top; }
    int8_t GetQuestion() const { return m_Question; }
    int8_t GetScrollFrames() const { return m_ScrollFrames; }
    int32_t GetScrollOffset() const { return m_ScrollOffset; }
    int32_t IsOnLeft() const { return m_OnLeft; }
    uint8_t GetSlot(int slot) const { return m_Ring[((slot % 14) + 14) % 14]; }
    // Test hook: a slot's byte as the ladder would hold it.
    void SetSlot(int slot, uint8_t value) { m_Ring[((slot % 14) + 14) % 14] = value; }
    ANIMSEQ* GetAnimation() const { return m_Anim; }

private:
    // Symbol 0..15 drawn again while it equals `other`.
    static uint8_t DrawSymbolNot(int other);
    void Answer(uint32_t answer);
    void StartJump();
    void Land();
    // 1 when the runner's animation ended, or has been waited for too long.
    int AnimationEnded();
    void DrawLadder(int32_t laneX);

    int32_t m_X, m_Y;
    int32_t m_ScrollOffset = 0;
    int32_t m_Score = 0;
    int32_t m_BonusCount = 0;
    int8_t m_Top = 0;
    int8_t m_Question = 0;
    int8_t m_LastQuestion = 0;
    int8_t m_ScrollFrames = 0;
    uint8_t m_Seat;
    uint8_t m_State = LANE_IDLE;
    uint8_t m_Ring[MG06_RING_SLOTS] = {};
    ANIMSEQ* m_Anim = nullptr;
    PLAYER* m_Player;
    RESPACK* m_ImageBank;
    RESPACK* m_AnimPack;
    PICTURE* m_TilePictures[3] = {}; // hit tile, other tile, question box
    PICTURE* m_SymbolPictures[MG06_SYMBOL_PICTURES] = {};
    int32_t m_OnLeft = 1;
    int32_t m_SwitchSide = 0;
    MARKERWAIT m_Wait; // for the current animation's end
    // The list the runner was linked into, so that a new animation never leaves a freed one there.
    NODELIST* m_LinkedList = nullptr;
};
