// The board viewer's walking figure: a character's walking row on a walker that takes a random
// way at every square (back only at a dead end), its followers, the view gliding along, and the
// square chooser that sends the figure to a picked square.
#pragma once
#include <cstdint>

class BOARDMAP;
class CONTROLLER;
class MAPWALKER;

struct BOARDWALK {
    MAPWALKER* walker = nullptr;
    MAPWALKER* followers[8] = {};
    int followerCount = 0;
    int choosing = 0; // 1 while the chooser runs, 2 while it closes
    int32_t chosenX = 0, chosenY = 0;
    int haveChoice = 0;
};

// Puts character `character`'s figure (the small one with `small`) on the map's first start
// square with `followers` followers behind it; 0 when the figure cannot be made.
int StartBoardWalk(BOARDWALK* walk, BOARDMAP* board, int character, int small, int followers);
// One frame: the walking protocol, or a frame of the chooser while it runs. `tab` opens it.
void StepBoardWalk(BOARDWALK* walk, BOARDMAP* board, CONTROLLER* controller, int tab);
void EndBoardWalk(BOARDWALK* walk);
