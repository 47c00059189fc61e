// Stand-in for the eight mini-games until they are built: each shows "Mini-game N" for a short
// while between its opening and its closing and pays the prizes a table gives (a test may set
// them), in the place of MGAME00..MGAME07.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"
#include "players/minigame_link.h"

enum : uint32_t { MINIGAME_STAND_IN_FRAMES = 90 };

class MINIGAMESTANDIN : public MINIGAMELINK {
public:
    // The index 0..7; the argument of the real constructors (0: started from a board square).
    MINIGAMESTANDIN(uint32_t index, uint32_t fromBoard);
    ~MINIGAMESTANDIN() override;
    void Start() override;
    int Stop() override { return 1; }
    int Run() override;
    void SetFinishCallback(MINIGAMEFINISH callback, PLAYER* player) override;
    int32_t GetPrize(uint32_t seat) const override;

private:
    void ShowCaption(int on);

    uint32_t m_Index;
    MINIGAMEFINISH m_Callback = nullptr;
    PLAYER* m_Player = nullptr;
    uint32_t m_Frame = 0;
    int m_Ended = 0;
    PICTURE* m_Caption = nullptr;
};

// The eight games' constructors, each its stand-in for now.
#define MINIGAME_STAND_IN_CLASS(name, index)                                                       \
    class name : public MINIGAMESTANDIN {                                                          \
    public:                                                                                        \
        explicit name(uint32_t fromBoard) : MINIGAMESTANDIN(index, fromBoard) {}                   \
    };
MINIGAME_STAND_IN_CLASS(MGAME00, 0)
MINIGAME_STAND_IN_CLASS(MGAME01, 1)
MINIGAME_STAND_IN_CLASS(MGAME02, 2)
MINIGAME_STAND_IN_CLASS(MGAME03, 3)
MINIGAME_STAND_IN_CLASS(MGAME04, 4)
MINIGAME_STAND_IN_CLASS(MGAME05, 5)
MINIGAME_STAND_IN_CLASS(MGAME06, 6)
MINIGAME_STAND_IN_CLASS(MGAME07, 7)
#undef MINIGAME_STAND_IN_CLASS

// The board's maker: the stand-in of the index, or null past 7.
MINIGAMELINK* MakeBoardMiniGame(uint32_t index);
// The prizes by seat before inflation (-1: the seat does not take part); null puts back the
// default table.
void SetStandInPrizes(const int32_t* prizes);
