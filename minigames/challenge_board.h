// The challenge's results board: one panel per seat with the game's result and the total,
// sliding in from both sides, moving to the rows of the totals, then drawn into the backdrop.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"
#include "engine/game_counts.h"
#include "engine/record_looks.h"

enum : int32_t {
    CHALLENGE_PANEL = RECORD_ROW_PICTURE, // + seat: the best records' rows
    CHALLENGE_PANEL_IN_X = 3,
    CHALLENGE_PANEL_LEFT_X = -637, // seats 0 and 2 come from the left
    CHALLENGE_PANEL_RIGHT_X = 643, // seats 1 and 3 from the right
    CHALLENGE_PANEL_SLIDE = 20,
    CHALLENGE_PANEL_MOVE = 11,
    CHALLENGE_REORDER_FRAMES = 24,
    CHALLENGE_THIS_GAME = 627, // of "sprite2.dat": the label of the game's result
    CHALLENGE_TOTAL = 703,     // the label of the total
    // Where a panel carries its labels and numbers, from its corner.
    CHALLENGE_THIS_GAME_X = 80,
    CHALLENGE_THIS_GAME_Y = 14,
    CHALLENGE_RESULT_X = 171,
    CHALLENGE_TOTAL_LABEL_X = 346,
    CHALLENGE_TOTAL_LABEL_Y = 11,
    CHALLENGE_TOTAL_X = 436,
    CHALLENGE_NUMBER_Y = 2,
    CHALLENGE_ICON_X = 17,
    CHALLENGE_ICON_Y = 14,
    CHALLENGE_ICON = 407,   // the seat icons of places 0..6 (not in place order)
    CHALLENGE_DIGITS = 512, // + character, of "fonts.dat": glyph set 4
};

struct CHALLENGEBOARD {
    // On layers while the board moves; null once drawn into the backdrop.
    PICTURE* panels[SEAT_COUNT];
    int32_t x[SEAT_COUNT], y[SEAT_COUNT];
    int32_t frame; // 0..24 of the move to the rows
};

extern CHALLENGEBOARD g_ChallengeBoard;

// The y of a board row 0..3.
int32_t ChallengeRowY(uint32_t row);
// The four panels, off the screen at both sides, each on a layer with its icon (by the place
// byte's low three bits), this game's result and the seat's total.
void ShowChallengePanels(const int32_t results[SEAT_COUNT], const uint32_t totals[SEAT_COUNT],
                         const uint8_t places[SEAT_COUNT]);
// One step of the slide in; true once seat 0's panel is in.
bool SlideChallengePanels();
// One step of the move toward each seat's row (its rank byte); true after the 24th.
bool MoveChallengePanels(const uint8_t rows[SEAT_COUNT]);
// Every panel drawn into the upper full-screen picture where it stands, off its layer and freed.
void SettleChallengePanels();
// The panels still on layers taken off and freed.
void DropChallengePanels();
