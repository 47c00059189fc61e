// The results screen's pictures: one "Results" picture of the play field cut into the 91 jigsaw
// pieces the screen lays (each piece's tabs reach into its neighbours, as the places the screen
// lays them at show), and the four seats' rows with their boxes for the prize and the bonus.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/screen.h"
#include "minigames/minigame.h"
#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_minigame_frame.h"
#include "tools/sample_minigame_parts.h"
#include "tools/sample_palette.h"

namespace sample_minigame_results {
enum : int {
    TAB_SHIFT = 10, // a piece laid this far left of (or above) its cell has a tab there
    TAB_RADIUS = 8,
    TAB_OUT = 4, // a tab's centre lies this far past the edge, so that it reaches 12 px over
};

// The grid lines between the pieces' cells: a column's line is the place of its pieces without
// a tab to the left (the right-most), a row's alike.
int ColumnLine(int c) {
    if (c >= MG_RESULT_COLUMNS) return SCREEN_WIDTH;
    int line = 0;
    for (int r = 0; r < MG_RESULT_ROWS; ++r)
        line = std::max(line, (int)kResultPieceAt[r * MG_RESULT_COLUMNS + c][0]);
    return line;
}

int RowLine(int r) {
    if (r >= MG_RESULT_ROWS) return MG_PLAY_HEIGHT;
    int line = 0;
    for (int c = 0; c < MG_RESULT_COLUMNS; ++c)
        line = std::max(line, (int)kResultPieceAt[r * MG_RESULT_COLUMNS + c][1]);
    return line;
}

bool TabLeft(int r, int c) {
    return c > 0 && ColumnLine(c) - kResultPieceAt[r * MG_RESULT_COLUMNS + c][0] >= TAB_SHIFT;
}

bool TabUp(int r, int c) {
    return r > 0 && RowLine(r) - kResultPieceAt[r * MG_RESULT_COLUMNS + c][1] >= TAB_SHIFT;
}

bool InDisc(int x, int y, int cx, int cy) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= TAB_RADIUS * TAB_RADIUS;
}

// The piece a pixel of the field belongs to: its cell's, unless a neighbour's tab reaches over
// it. An edge without a tab of the piece beyond it carries a tab of the piece before it.
int PieceAt(int x, int y) {
    int c = 0, r = 0;
    while (c + 1 < MG_RESULT_COLUMNS && x >= ColumnLine(c + 1))
        ++c;
    while (r + 1 < MG_RESULT_ROWS && y >= RowLine(r + 1))
        ++r;
    int left = ColumnLine(c), right = ColumnLine(c + 1), top = RowLine(r), foot = RowLine(r + 1);
    int midX = (left + right) / 2, midY = (top + foot) / 2;
    int piece = r * MG_RESULT_COLUMNS + c;
    if (c > 0 && !TabLeft(r, c) && InDisc(x, y, left + TAB_OUT, midY)) return piece - 1;
    if (c + 1 < MG_RESULT_COLUMNS && TabLeft(r, c + 1) && InDisc(x, y, right - TAB_OUT, midY))
        return piece + 1;
    if (r > 0 && !TabUp(r, c) && InDisc(x, y, midX, top + TAB_OUT))
        return piece - MG_RESULT_COLUMNS;
    if (r + 1 < MG_RESULT_ROWS && TabUp(r + 1, c) && InDisc(x, y, midX, foot - TAB_OUT))
        return piece + MG_RESULT_COLUMNS;
    return piece;
}

// A seat's row: its colour, pale labels and dark boxes holding six digits of the results'
// glyphs (9 x 17 each), the seat's number where its face is not.
IMAGE8 Row(int seat) {
    IMAGE8 image = NewImage(MG_RESULT_ROW_WIDTH, MG_RESULT_ROW_HEIGHT, SeatColour(seat));
    FrameRect(&image, 0, 0, MG_RESULT_ROW_WIDTH, MG_RESULT_ROW_HEIGHT, COLOUR_BLACK, 2);
    FrameRect(&image, 2, 2, MG_RESULT_ROW_WIDTH - 4, MG_RESULT_ROW_HEIGHT - 4,
              Shade(SeatColour(seat), 140), 1);
    FillRect(&image, MG_FACE_X - 2, MG_FACE_Y - 2, MG_FACE_SIZE + 4, MG_FACE_SIZE + 4,
             Shade(SeatColour(seat), 50));
    DrawTextCentred(&image, MG_FACE_X, MG_FACE_Y, MG_FACE_SIZE, MG_FACE_SIZE,
                    std::to_string(seat + 1) + "P", Shade(SeatColour(seat), 80), 2);
    uint8_t pale = SampleColour(250, 250, 230), box = SampleColour(30, 30, 50);
    for (int k = 0; k < 2; ++k) {
        int x = k ? MG_BONUS_X : MG_PRIZE_X;
        DrawOutlinedText(&image, x - 52, MG_NUMBER_Y + 1, k ? "Bonus" : "Prize", pale, COLOUR_BLACK,
                         1);
        FillRect(&image, x - 3, MG_NUMBER_Y - 2, 6 * 9 + 6, 17 + 4, box);
        FrameRect(&image, x - 3, MG_NUMBER_Y - 2, 6 * 9 + 6, 17 + 4, pale);
    }
    DrawOutlinedText(&image, 250, 30, "Player " + std::to_string(seat + 1), pale, COLOUR_BLACK, 2);
    return image;
}
// The one picture the pieces are cut from.
IMAGE8 ResultsPicture() {
    IMAGE8 image = NewImage(SCREEN_WIDTH, MG_PLAY_HEIGHT, 0);
    for (int y = 0; y < MG_PLAY_HEIGHT; ++y)
        FillRect(&image, 0, y, SCREEN_WIDTH, 1, SampleColour(20 + y / 4, 30 + y / 3, 110 + y / 3));
    for (int k = 0; k < 40; ++k) { // confetti
        int x = (k * 137) % SCREEN_WIDTH, y = (k * 71) % 80 + 4;
        FillRect(&image, x, y, 6, 4, SeatColour(k));
    }
    DrawOutlinedText(&image, (SCREEN_WIDTH - TextWidth("Results", 4)) / 2, 14, "Results",
                     SampleColour(250, 220, 40), COLOUR_BLACK, 4);
    return image;
}

} // namespace sample_minigame_results

void AddMgResultPictures(MGPICTURES* out) {
    using namespace sample_minigame_results;
    IMAGE8 picture = ResultsPicture();
    std::vector<IMAGE8> pieces;
    for (int t = 0; t < MG_RESULT_PIECES; ++t) {
        int r = t / MG_RESULT_COLUMNS, c = t % MG_RESULT_COLUMNS;
        int x1 = std::min((int)SCREEN_WIDTH, ColumnLine(c + 1) + TAB_RADIUS + TAB_OUT + 1);
        int y1 = std::min((int)MG_PLAY_HEIGHT, RowLine(r + 1) + TAB_RADIUS + TAB_OUT + 1);
        pieces.push_back(
            NewImage(x1 - kResultPieceAt[t][0], y1 - kResultPieceAt[t][1], COLOUR_KEY));
    }
    for (int y = 0; y < MG_PLAY_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            int t = PieceAt(x, y);
            IMAGE8& piece = pieces[(size_t)t];
            piece.pixels[(size_t)(y - kResultPieceAt[t][1]) * piece.width + x -
                         kResultPieceAt[t][0]] = picture.pixels[(size_t)y * SCREEN_WIDTH + x];
        }
    for (int t = 0; t < MG_RESULT_PIECES; ++t)
        out->Pcx(MG_SPR_RESULT_PIECE + t, pieces[(size_t)t]);
    for (int s = 0; s < SEAT_COUNT; ++s)
        out->Pcx(MG_SPR_RESULT_ROW + s, Row(s));
}
