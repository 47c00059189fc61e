// The makers of the eight mini-games: each index builds its own game and checks that it is made.
#include "minigames/minigame_maker.h"

#include <cstdio>

#include "minigames/mgame00.h"
#include "minigames/mgame01.h"
#include "minigames/mgame02.h"
#include "minigames/mgame03.h"
#include "minigames/mgame04.h"
#include "minigames/mgame05.h"
#include "minigames/mgame06.h"
#include "minigames/mgame07.h"

// Builds the game for an index and hands it over only when it reports itself made. The
// constructors open the packs and remember what failed, IsMade reads that afterwards, and a game
// that fails is deleted here, so the caller owns either a usable game or nothing.
MINIGAME* MakeMiniGame(uint32_t index, int32_t fromScenes) {
    MINIGAME* game = nullptr;
    switch (index) {
    case 0: game = new MGAME00(fromScenes); break;
    case 1: game = new MGAME01(fromScenes); break;
    case 2: game = new MGAME02(fromScenes); break;
    case 3: game = new MGAME03(fromScenes); break;
    case 4: game = new MGAME04(fromScenes); break;
    case 5: game = new MGAME05(fromScenes); break;
    case 6: game = new MGAME06(fromScenes); break;
    case 7: game = new MGAME07(fromScenes); break;
    // Nothing has been allocated yet, so an index of 8 or more returns null without a message.
    default: return nullptr;
    }
    if (game->IsMade()) return game;
    // MissingPack asks the game itself, so the message has to come before the delete.
    fprintf(stderr, "Mini-game %u is not made: %s does not open\n", index, game->MissingPack());
    delete game;
    return nullptr;
}

MINIGAMELINK* MakeBoardMiniGame(uint32_t index) {
    return MakeMiniGame(index, 0);
}
