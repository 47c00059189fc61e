// The results board's panels: loaded and written once a game ends, moved by the frame, and
// flattened into the backdrop behind the question.
#include "minigames/challenge_board.h"

#include <cstdio>

#include "engine/glyph_text.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "minigames/challenge_ranking.h"

// Shows the results of a challenge game as one panel per seat. ShowChallengePanels loads and fills
// the panels off screen, SlideChallengePanels and then MoveChallengePanels are called frame by
// frame until they return true, and SettleChallengePanels draws the panels into the backdrop and
// frees them. All of them work on this one board, whose positions are kept apart from the
// pictures, so a panel that failed to load changes nothing in the timing.
CHALLENGEBOARD g_ChallengeBoard = {};

namespace {
const int32_t kRowY[SEAT_COUNT] = {112, 178, 244, 310};
// The icon of each place: the icons stand in another order than the places.
const int32_t kPlaceIcon[SELECT_PLACES] = {0, 1, 5, 6, 2, 3, 4};

void BlitSprite(PICTURE* dest, int32_t id, int32_t x, int32_t y) {
    PICTURE* p = LoadPackPicture(g_Sprite2Pack, (uint32_t)id);
    if (!p) fprintf(stderr, "Challenge: picture %d of sprite2.dat does not load\n", (int)id);
    BlitPictureAt(p, dest, x, y);
    FreePicture(p);
}

// Copies the board's position into the picture; every move of a panel ends here.
void Place(uint32_t seat) {
    CHALLENGEBOARD& b = g_ChallengeBoard;
    if (!b.panels[seat]) return;
    b.panels[seat]->x = (int16_t)b.x[seat];
    b.panels[seat]->y = (int16_t)b.y[seat];
}

// Takes the panel off its layer before freeing it, and clears the entry so that a second call does
// nothing.
void Drop(uint32_t seat) {
    PICTURE*& p = g_ChallengeBoard.panels[seat];
    if (!p) return;
    if (g_Screen) g_Screen->RemoveObject(p);
    FreePicture(p);
    p = nullptr;
}
} // namespace

int32_t ChallengeRowY(uint32_t row) {
    return kRowY[SeatIndex(row)];
}

void ShowChallengePanels(const int32_t results[SEAT_COUNT], const uint32_t totals[SEAT_COUNT],
                         const uint8_t places[SEAT_COUNT]) {
    CHALLENGEBOARD& b = g_ChallengeBoard;
    b.frame = 0;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        // Releases a panel left from an earlier game before its entry is overwritten.
        Drop(seat);
        b.x[seat] = seat % 2 ? CHALLENGE_PANEL_RIGHT_X : CHALLENGE_PANEL_LEFT_X;
        b.y[seat] = kRowY[seat];
        PICTURE* p = LoadPackPicture(g_Sprite2Pack, (uint32_t)(CHALLENGE_PANEL + seat));
        b.panels[seat] = p;
        if (!p) {
            fprintf(stderr, "Challenge: the panel of seat %u (sprite2.dat %d) does not load\n",
                    seat, (int)(CHALLENGE_PANEL + seat));
            continue;
        }
        Place(seat);
        if (g_Screen) g_Screen->SetLayer(-1, p, 0);
        BlitSprite(p, CHALLENGE_THIS_GAME, CHALLENGE_THIS_GAME_X, CHALLENGE_THIS_GAME_Y);
        DrawGlyphNumber(p, results[seat], CHALLENGE_DIGITS, CHALLENGE_RESULT_X, CHALLENGE_NUMBER_Y);
        BlitSprite(p, CHALLENGE_TOTAL, CHALLENGE_TOTAL_LABEL_X, CHALLENGE_TOTAL_LABEL_Y);
        DrawGlyphNumber(p, (int32_t)totals[seat], CHALLENGE_DIGITS, CHALLENGE_TOTAL_X,
                        CHALLENGE_NUMBER_Y);
        // The mask lets 7 through, one more than the icon table holds, hence the test that
        // follows.
        const uint32_t place = places[seat] & CHALLENGE_PLACE_MASK;
        if (place < SELECT_PLACES)
            BlitSprite(p, CHALLENGE_ICON + kPlaceIcon[place], CHALLENGE_ICON_X, CHALLENGE_ICON_Y);
        UpdatePictureBackup(p);
    }
}

bool SlideChallengePanels() {
    CHALLENGEBOARD& b = g_ChallengeBoard;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        b.x[seat] += seat % 2 ? -CHALLENGE_PANEL_SLIDE : CHALLENGE_PANEL_SLIDE;
        Place(seat);
    }
    // Exact equality works because 32 steps of 20 lead from -637 to 3, and from 643 to 3 on the
    // other side. The caller must stop at true, as a further call would push the panels past.
    return b.x[0] == CHALLENGE_PANEL_IN_X;
}

bool MoveChallengePanels(const uint8_t rows[SEAT_COUNT]) {
    CHALLENGEBOARD& b = g_ChallengeBoard;
    // The longest way, 198 pixels, takes 18 steps of 11, so all panels stand in their rows before
    // the 24 frames are up. The call after those returns true and moves nothing.
    if (b.frame >= CHALLENGE_REORDER_FRAMES) return true;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const int32_t to = kRowY[SeatIndex(rows[seat])];
        int32_t& y = b.y[seat];
        // The rows lie 66 apart: a panel reaches its row in whole steps.
        if (y < to) y = y + CHALLENGE_PANEL_MOVE > to ? to : y + CHALLENGE_PANEL_MOVE;
        if (y > to) y = y - CHALLENGE_PANEL_MOVE < to ? to : y - CHALLENGE_PANEL_MOVE;
        Place(seat);
    }
    ++b.frame;
    return false;
}

void SettleChallengePanels() {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PICTURE* p = g_ChallengeBoard.panels[seat];
        if (p && g_Backdrop1) BlitPictureAt(p, g_Backdrop1, p->x, p->y);
        Drop(seat);
    }
    // Done once, after all panels are in the backdrop.
    if (g_Backdrop1) UpdatePictureBackup(g_Backdrop1);
}

void DropChallengePanels() {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        Drop(seat);
}
