// The decision world of a real game: the game's own draws, the tool kinds' own square tests and
// the board's answer where tool 13 may land.
#pragma once
#include "players/computer_tool_rules.h"

class PLAYER;

class GAMEDECISIONWORLD : public DECISIONWORLD {
public:
    explicit GAMEDECISIONWORLD(PLAYER* player) : m_Player(player) {}
    int Random(int n) override;
    int AcceptSquare(int32_t tool, int32_t x, int32_t y) override;
    int IsJumpSquare(int32_t x, int32_t y) override;

private:
    PLAYER* m_Player;
};
