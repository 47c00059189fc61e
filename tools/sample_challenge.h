// The challenge's sample data: each game's title screen (bitmaps.dat 126..133: "Game n of 8",
// the game's card and name, the keys that play it), the board's heading (sprite2.dat 626), the
// labels of a row's two figures (627 "This game", 703 "Total"), the options with their lit
// looks (709 "Go on" and 710..717, 718 "Leave" and 719..726) and the question that unrolls
// (interface.dat 65 "Go on?"). The board's rows are the best records' row pictures 390..393;
// the final screen is the winner's (bitmaps.dat 123, interface.dat 50..52, portraits 400..406).
#pragma once
#include <cstdint>
#include <vector>

#include "tools/image_writer.h"

class SPRITEBANK;

enum : int {
    CHALLENGE_SAMPLE_TITLE = 126, // + game 0..7
    CHALLENGE_SAMPLE_TITLE_LAST = 133,
    CHALLENGE_SAMPLE_HEADING = 626,
    CHALLENGE_SAMPLE_GAME_LABEL = 627,
    CHALLENGE_SAMPLE_TOTAL_LABEL = 703,
    CHALLENGE_SAMPLE_GO_ON = 709, // plain, then 710..717 lit
    CHALLENGE_SAMPLE_LEAVE = 718, // plain, then 719..726 lit
    CHALLENGE_SAMPLE_OPTION_LAST = 726,
    CHALLENGE_SAMPLE_QUESTION = 65, // of interface.dat
    CHALLENGE_SAMPLE_ROW = 390,     // + seat: the rows the panels are
};

bool IsChallengeBitmap(int id);
IMAGE8 ChallengeBitmap(int id);
bool IsChallengeSprite(int id);
IMAGE8 ChallengeSprite(int id);
bool IsChallengeAnimation(int id);
std::vector<uint8_t> ChallengeAnimation(SPRITEBANK* bank, int id);
