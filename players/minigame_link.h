// The board's way to the mini-games, which live a layer above the game model: what the
// mini-game square asks of a game it starts, and the maker that start-up installs.
#pragma once
#include <cstdint>

class PLAYER;

// Called with 0 when a game's opening covers the screen and 1 when its closing does.
typedef uint32_t (*MINIGAMEFINISH)(uint32_t show, PLAYER* player);

class MINIGAMELINK {
public:
    virtual ~MINIGAMELINK() = default;
    // Enters the game's first state.
    virtual void Start() = 0;
    virtual int Stop() = 0;
    // One frame; 1 in the frame in which the game, its results and its closing are over.
    virtual int Run() = 0;
    virtual void SetFinishCallback(MINIGAMEFINISH callback, PLAYER* player) = 0;
    // The seat's prize as a whole amount; -1 until the game has ended, 0 for a seat that did
    // not take part.
    virtual int32_t GetPrize(uint32_t seat) const = 0;
};

enum : uint32_t { MINIGAME_KINDS = 8 };

// A new board mini-game of index 0..7 (the caller deletes it), or null.
typedef MINIGAMELINK* (*MINIGAMEMAKER)(uint32_t index);
// Null until start-up installs the mini-games' maker.
extern MINIGAMEMAKER g_MakeMiniGame;
