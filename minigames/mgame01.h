// Mini-game 1, copy the leader: four figures on trapdoors copy each pose of a leader on its
// balcony, feints included; a figure that shows another pose than the leader's when they are
// compared drops through its trapdoor and is out. 20 x points, times the inflation.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "minigames/minigame.h"

class MG01FIGURE;
class MG01FRONT;
class MG01LEADER;
class MG01TRAPDOOR;

#define MGAME01_BG_NAME "MGAME01.bg"
#define MGAME01_SPR_NAME "MGAME01.SPR"
#define MGAME01_DAT_NAME "MGAME01.DAT"

enum : int32_t { MGAME01_CLOCK = 1800 };

// The lead-in counter: 40 frames before the first pose, once a game.
extern int32_t g_Mg01LeadIn;

class MGAME01 : public MINIGAME {
public:
    // 0 from a board square, 1 from the mini-game scenes.
    explicit MGAME01(int32_t fromScenes);
    ~MGAME01() override;
    int Run() override;
    void SetClockLength(int32_t frames) { m_ClockLength = frames; }
    void Idle() {}

protected:
    uint32_t OnSetup(STATEMACHINE* machine) override;
    uint32_t OnPlay(STATEMACHINE* machine) override;
    uint32_t OnWindup(STATEMACHINE* machine) override;
    // all 0: the seat's figure scores when it shows the leader's pose, else fails; all 1: every
    // figure that does not show it fails.
    void CheckPoses(int32_t all, uint32_t seat);
    // The phases of play.
    void Intro();
    void LeadIn();
    void Poses();
    void End();
    void Fail(uint32_t seat);
    void StepSeat(uint32_t seat);
    // Deletes the sprites that are left (they leave the object list).
    void DropSprites();

    PICTURE* m_Backdrop = nullptr;
    int32_t m_ClockLength = MGAME01_CLOCK;
    int32_t m_Phase = 0;
    int32_t m_PlayFrames = 0;
    // The game's own packs, kept and deleted by the frame.
    RESPACK* m_BgPack = nullptr;
    RESPACK* m_GameDatPack = nullptr;
    RESPACK* m_GameSprPack = nullptr;
    MG01LEADER* m_Leader = nullptr;
    MG01FIGURE* m_Figures[SEAT_COUNT] = {};
    MG01TRAPDOOR* m_Trapdoors[SEAT_COUNT] = {};
    MG01FRONT* m_Front = nullptr;
};
