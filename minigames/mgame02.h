// Mini-game 2, the mashing race: a runner per taking-part seat up a course much taller than the
// screen, the view following the leader, past the signposts and the roadside to the finish line;
// a point for every four pushes, 300, 200 and 100 for the first three over the line and a tenth
// of the frames left at the finish as the bonus.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "minigames/mg02_runner.h"
#include "minigames/mg_race.h"
#include "minigames/minigame.h"

enum : int32_t {
    MG02_SPRITE_POOL = 0x28000,
    MG02_ANIM_POOL = 0x2000,
    MG02_PIC_TILES = 0,     // 0..4
    MG02_PIC_MARKERS = 5,   // 5..15: signposts 0..10
    MG02_PIC_ROADSIDE = 75, // 75 left, 76 right
    MG02_TIME_LIMIT = 900,
    MG02_MARKER_RIGHT_X = 580,
    MG02_ROADSIDE_RISE = 32, // the roadside stands this far above its row
};

class MGAME02 : public MINIGAME {
public:
    explicit MGAME02(int32_t fromScenes);
    ~MGAME02() override;
    int Run() override;
    void SetTimeLimit(int32_t frames) { m_TimeLimit = frames; }

    // For tests: the race and the seats' runners.
    MGRACE& GetRace() { return m_Race; }
    MG02RUNNER* GetRunner(uint32_t seat) const { return m_Runners[SeatIndex(seat)]; }

protected:
    uint32_t OnSetup(STATEMACHINE* machine) override;
    uint32_t OnPlay(STATEMACHINE* machine) override;
    uint32_t OnWindup(STATEMACHINE* machine) override;

private:
    void DrawRoadside() const;
    void Race(STATEMACHINE* machine);

    MGRACE m_Race;
    int32_t m_TimeLimit = MG02_TIME_LIMIT;
    PICTURE* m_Tiles[MG_COURSE_TILES] = {};
    PICTURE* m_Signs[MG_COURSE_MARKERS] = {};
    PICTURE* m_Roadside[2] = {};
    // The game's own packs, kept and deleted by the frame.
    RESPACK* m_GameDat = nullptr;
    RESPACK* m_GameSpr = nullptr;
    MG02RUNNER* m_Runners[SEAT_COUNT] = {};
};
