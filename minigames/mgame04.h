// Mini-game 4, the race under the flyer: the course of the mashing race with signposts on both
// sides, runners pushed on by pressing and releasing button 1, and an airship that crosses the
// top of the view again and again, dropping two good items (20 to the bonus) and two bad ones
// (a stun, unless the runner guards with button 2) into the lanes. Places, scroll, finish and
// money are the mashing race's.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "minigames/mg04_flyer.h"
#include "minigames/mg04_runner.h"
#include "minigames/mg_race.h"
#include "minigames/minigame.h"

enum : int32_t {
    MG04_SPRITE_POOL = 0x32000,
    MG04_ANIM_POOL = 0x2000,
    MG04_PIC_TILES = 0,          // 0..4
    MG04_PIC_LEFT_MARKERS = 5,   // 5..15: signposts 0..10 on the left
    MG04_PIC_RIGHT_MARKERS = 26, // 26..36: on the right
    MG04_TIME_LIMIT = 900,
    MG04_MARKER_ROW = 0, // signposts stand on the rows whose number mod 8 is this
};

class MGAME04 : public MINIGAME {
public:
    explicit MGAME04(int32_t fromScenes);
    ~MGAME04() override;
    int Run() override;
    void SetTimeLimit(int32_t frames) { m_TimeLimit = frames; }

    // The items that reach a runner in their lane while the flyer drops them: a good one adds
    // to its bonus, a bad one stuns it (a guarding or stunned runner is passed by); either way
    // the item is taken.
    static void HitItems(MG04RUNNER* const* runners, MG04FLYER* flyer);

    // For tests: the race, the seats' runners and the flyer.
    MGRACE& GetRace() { return m_Race; }
    MG04RUNNER* GetRunner(uint32_t seat) const { return m_Runners[SeatIndex(seat)]; }
    MG04FLYER* GetFlyer() const { return m_Flyer; }

protected:
    uint32_t OnSetup(STATEMACHINE* machine) override;
    uint32_t OnPlay(STATEMACHINE* machine) override;
    uint32_t OnWindup(STATEMACHINE* machine) override;

private:
    void Race(STATEMACHINE* machine);

    MGRACE m_Race;
    int32_t m_TimeLimit = MG04_TIME_LIMIT;
    PICTURE* m_Tiles[MG_COURSE_TILES] = {};
    PICTURE* m_LeftSigns[MG_COURSE_MARKERS] = {};
    PICTURE* m_RightSigns[MG_COURSE_MARKERS] = {};
    // The game's own packs, kept and deleted by the frame.
    RESPACK* m_GameDat = nullptr;
    RESPACK* m_GameSpr = nullptr;
    MG04RUNNER* m_Runners[SEAT_COUNT] = {};
    MG04FLYER* m_Flyer = nullptr;
};
