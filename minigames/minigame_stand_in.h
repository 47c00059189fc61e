// Stand-in for the eight mini-games until they are built: the whole mini-game frame around a
// play of its own, a field labelled "Mini-game N" for a 450-frame clock, and prizes from a
// table (a test may set it) times the inflation, in the place of MGAME00..MGAME07.
#pragma once
#include <cstdint>

#include "minigames/minigame.h"

enum : int32_t { MINIGAME_STAND_IN_TIME = 450 };

class MINIGAMESTANDIN : public MINIGAME {
public:
    // The index 0..7; the argument of the real constructors (0: started from a board square).
    MINIGAMESTANDIN(uint32_t index, int32_t fromScenes);
    int Run() override;

protected:
    uint32_t OnSetup(STATEMACHINE* machine) override;
    uint32_t OnPlay(STATEMACHINE* machine) override;
    uint32_t OnWindup(STATEMACHINE* machine) override;

private:
    // The field with its label into the top rows of the screen picture.
    void DrawField();
};

// The constructors of the games not built yet, each its stand-in for now.
#define MINIGAME_STAND_IN_CLASS(name, index)                                                       \
    class name : public MINIGAMESTANDIN {                                                          \
    public:                                                                                        \
        explicit name(int32_t fromScenes) : MINIGAMESTANDIN(index, fromScenes) {}                  \
    };
#undef MINIGAME_STAND_IN_CLASS

// The game of the index made with the argument, or null past 7 and for a game whose frame
// packs did not open (deleted, the file named).
MINIGAME* MakeMiniGame(uint32_t index, int32_t fromScenes);
// The board's maker: MakeMiniGame from a board square; a game not built yet plays game 0.
MINIGAMELINK* MakeBoardMiniGame(uint32_t index);
// The game a board square plays for the index 0..7: the index when its game is built, else 0.
uint32_t BoardMiniGameIndex(uint32_t index);
// The prizes by seat before inflation; null puts back the default table.
void SetStandInPrizes(const int32_t* prizes);
