// Mini-game 5, the symbol duel: in four lanes a rival holds up one of three symbols and now
// and then another; each seat steps its choice with button 2 and throws it with button 1, and
// the throw is judged as its animation ends: a win scores, a loss costs a pause.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "minigames/minigame.h"

class MG05CHOICE;
class MG05FIGURE;
class MG05RIVAL;
class MG05SIGN;

#define MG05_BG_PACK_NAME "MGAME05.BG"
#define MG05_SPR_PACK_NAME "MGAME05.SPR"
#define MG05_DAT_PACK_NAME "MGAME05.DAT"

enum : int32_t {
    MG05_CLOCK_LENGTH = 1350,
    MG05_RIVAL_HOLD = 90, // frames a rival holds its symbol up
    MG05_LOSS_PAUSE = 60, // frames a lost throw stands still
    MG05_SIGN_HOLD = 30,  // frames the tick stays lit
    MG05_PRIZE_RATE = 25, // money a point pays, times the inflation
};

enum : uint32_t {
    MG05_BG_POOL = 0x40000,
    MG05_SPR_POOL = 0x200000,
    MG05_DAT_POOL = 0x4000,
};

// Animations of "MGAME05.DAT" (s a symbol 0..2).
enum : int32_t {
    MG05_ANIM_SIGN_UNLIT = 0, // after a win's tick
    MG05_ANIM_SIGN_WIN = 1,
    MG05_ANIM_SIGN_CLEAR = 2, // when a loss's pause ends
    MG05_ANIM_SIGN_LOSS = 3,
    MG05_ANIM_CHOICE = 4,  // + seat + 4 s
    MG05_ANIM_RIVAL = 16,  // + state (0 lowering, 1 holding) + 2 s
    MG05_ANIM_FIGURE = 22, // + state (0 stepping back, 1 throwing) + 2 s
    MG05_ANIMS = 28,
};

class MGAME05 : public MINIGAME {
public:
    explicit MGAME05(int32_t fromScenes);
    ~MGAME05() override;

    int Run() override;
    // Nothing calls it.
    void SetClockLength(int32_t frames) { m_ClockLength = frames; }

protected:
    uint32_t OnSetup(STATEMACHINE* machine) override;
    uint32_t OnPlay(STATEMACHINE* machine) override;
    uint32_t OnWindup(STATEMACHINE* machine) override;

    // One frame of play: the rival, the sign, the judging and the input of every lane in turn.
    void PlayLanes();
    void StepRival(uint32_t seat);
    void StepSign(uint32_t seat);
    void JudgeThrow(uint32_t seat);
    void ReadInput(uint32_t seat);
    // The pieces that are left out of the object list and deleted.
    void DeletePieces();

    PICTURE* m_Backdrop = nullptr;
    int32_t m_PlayStep = 0;
    int32_t m_ClockLength = MG05_CLOCK_LENGTH;
    // The game's own packs, kept and deleted by the frame.
    RESPACK* m_GameBgPack = nullptr;
    RESPACK* m_GameDatPack = nullptr;
    RESPACK* m_GameSprPack = nullptr;
    MG05RIVAL* m_Rivals[SEAT_COUNT] = {};
    MG05FIGURE* m_Figures[SEAT_COUNT] = {};
    MG05SIGN* m_Signs[SEAT_COUNT] = {};
    MG05CHOICE* m_Choices[SEAT_COUNT] = {};
};
