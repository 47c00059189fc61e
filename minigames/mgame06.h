// Mini-game 6, the symbol ladder: each seat's lane is a ladder of symbol tiles, two to a row; the
// question box shows the symbol of one tile of the row ahead, and the seat jumps left or right
// onto it while the ladder scrolls a row. A right jump scores a point, a wrong one stumbles; after
// 600 frames each seat's points times 25 are its prize.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "minigames/mg06_lane.h"
#include "minigames/minigame.h"

enum : int32_t {
    MG06_GAME_INDEX = 6,
    MG06_CLOCK_LENGTH = 600,
    MG06_SPRITE_POOL = 0x28000,
    MG06_ANIM_POOL = 0x2000,
    MG06_PRIZE_RATE = 25,
    MG06_CORNER_Y = 280, // the play field's corner redrawn from the background every frame
    MG06_CORNER_WIDTH = 180,
};

class MGAME06 : public MINIGAME {
public:
    // 0 from a board square, 1 from the mini-game scenes.
    explicit MGAME06(int32_t fromScenes);
    ~MGAME06() override;
    int Run() override;
    void SetClockLength(int32_t frames) { m_ClockLength = frames; }
    // The seat's lane, null for a seat that does not take part.
    MG06LANE* GetLane(uint32_t seat) const { return seat < SEAT_COUNT ? m_Lanes[seat] : nullptr; }

protected:
    uint32_t OnSetup(STATEMACHINE* machine) override;
    uint32_t OnPlay(STATEMACHINE* machine) override;
    uint32_t OnWindup(STATEMACHINE* machine) override;

private:
    // The seats' prizes from their points once the clock has run out.
    void PayPoints();

    int32_t m_ClockLength = MG06_CLOCK_LENGTH;
    MG06LANE* m_Lanes[SEAT_COUNT] = {};
    // The game's own packs, kept and deleted by the frame.
    RESPACK* m_GameDatPack = nullptr;
    RESPACK* m_GameSprPack = nullptr;
    PICTURE* m_SymbolPictures[MG06_SYMBOL_PICTURES] = {};
};
