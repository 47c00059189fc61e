// The mini-game frame's own pictures: the wipe's tiles, the bottom panel with its clock (face,
// frame, the frame's nine pieces, the corner without the frame, hands and digits), the seats'
// plates, tags, portraits and score panels, and the numbered game pictures.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_minigame_frame.h"
#include "tools/sample_minigame_parts.h"
#include "tools/sample_palette.h"
#include "tools/sample_pictures.h"

const int16_t kMgFramePiece[MG_FRAME_PIECES][2] = {
    {0, 336}, {49, 336}, {86, 336}, {0, 370}, {36, 384}, {86, 371}, {0, 421}, {36, 434}, {99, 421},
};

int MgTileX(int t) {
    return 158 * (t % MG_TILE_COLUMNS) - 59 * ((t / MG_TILE_COLUMNS) % 2);
}

int MgTileY(int t) {
    return 63 * (t / MG_TILE_COLUMNS) - 79;
}

namespace sample_minigame_pictures {
enum : int {
    CLOCK_WIDTH = 150, // the clock's part of the bottom panel, from its left edge
    CLOCK_CX = 77,     // the face's centre in the panel (the hands turn about it)
    CLOCK_CY = 78,
    FACE_RADIUS = 56,
    HANDS_X = 3, // where the hands are drawn in the panel
    HANDS_Y = 12,
    HANDS_WIDTH = 148,
    HANDS_HEIGHT = 132,
    BEZEL_X = 35, // the bezel round the digits' window, in the panel
    BEZEL_Y = 47,
    BEZEL_WIDTH = 86,
    BEZEL_HEIGHT = 64,
    SEAT_X = 150, // seat s's column from 150 + 120 s
    SEAT_STEP = 120,
};

uint8_t Navy() {
    return SampleColour(24, 32, 72);
}

// The clock's face: a pale dial with its twelve marks, inside the panel's clock part.
void ClockFace(IMAGE8* panel) {
    FillDisc(panel, CLOCK_CX, CLOCK_CY, FACE_RADIUS, SampleColour(236, 232, 214));
    for (int k = 0; k < 12; ++k) {
        double a = k * M_PI / 6;
        int x0 = CLOCK_CX + (int)std::lround(std::sin(a) * (FACE_RADIUS - 9));
        int y0 = CLOCK_CY - (int)std::lround(std::cos(a) * (FACE_RADIUS - 9));
        int x1 = CLOCK_CX + (int)std::lround(std::sin(a) * (FACE_RADIUS - 3));
        int y1 = CLOCK_CY - (int)std::lround(std::cos(a) * (FACE_RADIUS - 3));
        DrawLine(panel, x0, y0, x1, y1, k % 3 ? 1 : 3, COLOUR_DARK_GREY);
    }
}

// The clock's frame, alone on transparent ground: a brass ring about the face and a riveted
// border about the clock's part of the panel. It breaks into the nine pieces.
IMAGE8 ClockFrame() {
    IMAGE8 frame = NewImage(CLOCK_WIDTH, 144, COLOUR_KEY);
    uint8_t brass = SampleColour(200, 150, 50), dark = SampleColour(120, 80, 20);
    FrameRect(&frame, 0, 0, CLOCK_WIDTH, 144, dark, 7);
    FrameRect(&frame, 1, 1, CLOCK_WIDTH - 2, 142, brass, 5);
    for (int r = FACE_RADIUS + 1; r <= FACE_RADIUS + 8; ++r)
        for (int k = 0; k < 720; ++k) {
            double a = k * M_PI / 360;
            int x = CLOCK_CX + (int)std::lround(std::sin(a) * r);
            int y = CLOCK_CY - (int)std::lround(std::cos(a) * r);
            FillRect(&frame, x, y, 1, 1,
                     r == FACE_RADIUS + 1 || r == FACE_RADIUS + 8 ? dark : brass);
        }
    // The bezel about the digits' window, which the middle piece takes with it.
    FrameRect(&frame, BEZEL_X, BEZEL_Y, BEZEL_WIDTH, BEZEL_HEIGHT, dark, 1);
    FrameRect(&frame, 36, 48, 84, 62, brass, 2);
    for (int x : {3, CLOCK_WIDTH - 4})
        for (int y : {3, 140})
            FillDisc(&frame, x, y, 2, COLOUR_WHITE);
    return frame;
}

// The panel's ground: navy, with a framed column per seat in a dark tint of its colour.
IMAGE8 PanelGround() {
    IMAGE8 panel = NewImage(640, 144, Navy());
    for (int s = 0; s < SEAT_COUNT; ++s) {
        int x = SEAT_X + SEAT_STEP * s;
        FillRect(&panel, x + 3, 4, SEAT_STEP - 6, 136, Shade(SeatColour(s), 35));
        FrameRect(&panel, x + 3, 4, SEAT_STEP - 6, 136, SeatColour(s), 2);
    }
    FillRect(&panel, 0, 0, CLOCK_WIDTH, 144, SampleColour(40, 48, 96));
    ClockFace(&panel);
    return panel;
}

// The piece of the frame a pixel belongs to: the piece whose top-left lies nearest above and to
// its left, so that every piece starts at its place.
int PieceOf(int x, int y) {
    int best = 0, bestDistance = 1 << 30;
    for (int k = 0; k < MG_FRAME_PIECES; ++k) {
        int dx = x - kMgFramePiece[k][0], dy = y + MG_PANEL_Y - kMgFramePiece[k][1];
        if (dx < 0 || dy < 0 || dx + dy >= bestDistance) continue;
        best = k, bestDistance = dx + dy;
    }
    return best;
}

// The picture without its transparent columns on the right and rows at the foot (it is still
// drawn from its top-left).
IMAGE8 TrimRightAndFoot(const IMAGE8& image) {
    int w = 1, h = 1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixels[(size_t)y * image.width + x] != COLOUR_KEY)
                w = std::max(w, x + 1), h = std::max(h, y + 1);
    return CropImage(image, 0, 0, w, h);
}

// Digit `digit` of `scale`, outlined, centred in a keyed picture of `width` x `height`.
IMAGE8 OutlinedDigit(int width, int height, int digit, int scale, uint8_t ink) {
    IMAGE8 image = NewImage(width, height, COLOUR_KEY);
    std::string text = std::to_string(digit);
    int x = (width - TextWidth(text, scale)) / 2, y = (height - 16 * scale) / 2;
    DrawOutlinedText(&image, x, y, text, ink, COLOUR_BLACK, scale);
    return image;
}

// A hand at position k (of 12) about the face's centre, as drawn from the hands' place: only
// its part outside the digits' bezel shows, out over the dial onto the brass ring, so that it
// never crosses the digits (the hand still turns about the centre).
IMAGE8 Hand(int k, int length, int thickness, uint8_t colour) {
    IMAGE8 image = NewImage(HANDS_WIDTH, HANDS_HEIGHT, COLOUR_KEY);
    int cx = CLOCK_CX - HANDS_X, cy = CLOCK_CY - HANDS_Y;
    double a = k * M_PI / 6;
    int x = cx + (int)std::lround(std::sin(a) * length);
    int y = cy - (int)std::lround(std::cos(a) * length);
    DrawLine(&image, cx, cy, x, y, thickness, colour);
    FillRect(&image, BEZEL_X - HANDS_X - 1, BEZEL_Y - HANDS_Y - 1, BEZEL_WIDTH + 2,
             BEZEL_HEIGHT + 2, COLOUR_KEY);
    return image;
}

// A seat's tag that bobs under its "Press!": "1P" .. "4P" on the seat's colour.
IMAGE8 BobTag(int seat) {
    IMAGE8 image = NewImage(36, 22, COLOUR_KEY);
    FillRect(&image, 0, 0, 36, 18, SeatColour(seat));
    FrameRect(&image, 0, 0, 36, 18, COLOUR_BLACK);
    for (int row = 0; row < 4; ++row) // a point under the tag
        FillRect(&image, 14 + row, 18 + row, 8 - 2 * row, 1, SeatColour(seat));
    DrawTextCentred(&image, 0, 1, 36, 16, std::to_string(seat + 1) + "P", COLOUR_BLACK);
    return image;
}

// Game 0's plate of a seat, a 92 x 80 area.
IMAGE8 SeatPlate(int seat) {
    IMAGE8 image = NewImage(92, 80, COLOUR_KEY);
    FillRect(&image, 4, 4, 84, 72, SeatColour(seat));
    FrameRect(&image, 4, 4, 84, 72, COLOUR_BLACK, 2);
    DrawTextCentred(&image, 4, 4, 84, 72, std::to_string(seat + 1) + "P", COLOUR_WHITE, 3,
                    COLOUR_BLACK);
    return image;
}

// A seat's portrait: its character's face in a ring of its colour.
IMAGE8 Portrait(int character) {
    IMAGE8 image = NewImage(72, 72, COLOUR_KEY);
    FillDisc(&image, 36, 36, 35, COLOUR_BLACK);
    FillDisc(&image, 36, 36, 33, Shade(CharacterColour(character), 60));
    DrawImage(&image, CharacterFace(character, 64), 4, 4, true);
    return image;
}

// The strip the portraits rise from behind: a steel plate, a lighter band per seat where its
// score panel sits.
IMAGE8 Strip() {
    IMAGE8 image = NewImage(487, 57, SampleColour(90, 96, 110));
    FillRect(&image, 0, 0, 487, 3, SampleColour(190, 196, 210));
    for (int s = 0; s < SEAT_COUNT; ++s)
        FillRect(&image, SEAT_STEP * s - 3 + 4, 8, SEAT_STEP - 8, 47, Shade(SeatColour(s), 50));
    FrameRect(&image, 0, 0, 487, 57, COLOUR_BLACK);
    return image;
}

// The score panel's label, between the game's picture and the digits.
IMAGE8 Label() {
    IMAGE8 image = NewImage(28, 34, COLOUR_KEY);
    FillRect(&image, 1, 8, 26, 20, SampleColour(250, 240, 190));
    FrameRect(&image, 1, 8, 26, 20, COLOUR_BLACK);
    DrawText(&image, 2, 10, "pts", COLOUR_BLACK);
    return image;
}

// The score panel's picture of game `index`: a card with the game's number as the player
// knows it (1..8) under a tab "GAME" in the full-size font, which reaches over the label's
// clear top rows so that it reads at a glance.
IMAGE8 GamePicture(int index) {
    const int card = 28, tab = 36, tabHeight = 16;
    IMAGE8 image = NewImage(tab, 44, COLOUR_KEY);
    FillRect(&image, 0, 0, card, 44, SampleColour(250, 250, 250));
    FrameRect(&image, 0, 0, card, 44, COLOUR_BLACK, 2);
    // The tab over the card's top, so that the card's right edge does not cut through the word.
    FillRect(&image, 0, 0, tab, tabHeight, SampleColour(250, 250, 250));
    FrameRect(&image, 0, 0, tab, tabHeight, COLOUR_BLACK, 2);
    DrawText(&image, (tab - TextWidth("GAME")) / 2, 0, "GAME", COLOUR_BLACK);
    DrawTextCentred(&image, 0, 13, card, 31, std::to_string(index + 1), SampleColour(200, 40, 40),
                    2);
    return image;
}

// The wipe's tile: 172 x 80, so that it covers the screen at the wipe's 158 x 63 spacing with
// room for its rim; look 0 blue with stars, look 1 red and gold chequers.
IMAGE8 Tile(int look) {
    IMAGE8 image = NewImage(172, 80, COLOUR_KEY);
    uint8_t face = look ? SampleColour(190, 40, 40) : SampleColour(40, 70, 170);
    uint8_t rim = look ? SampleColour(240, 200, 60) : SampleColour(150, 190, 250);
    FillRect(&image, 0, 0, 172, 80, face);
    FrameRect(&image, 0, 0, 172, 80, rim, 3);
    for (int y = 10; y < 72; y += 20)
        for (int x = 12 + (y / 20 % 2) * 20; x < 162; x += 40) {
            if (look)
                FillRect(&image, x - 6, y - 6, 12, 12, rim);
            else { // a star of four points
                DrawLine(&image, x - 7, y, x + 7, y, 1, rim);
                DrawLine(&image, x, y - 7, x, y + 7, 1, rim);
                FillRect(&image, x - 2, y - 2, 5, 5, rim);
            }
        }
    return image;
}
// The bottom panel with its clock frame, and the clock's corner without it.
IMAGE8 PanelPicture() {
    IMAGE8 panel = PanelGround();
    DrawImage(&panel, ClockFrame(), 0, 0, true);
    return panel;
}

IMAGE8 CornerPicture() {
    return CropImage(PanelGround(), 0, 0, CLOCK_WIDTH, 144);
}
} // namespace sample_minigame_pictures

void AddMgFramePictures(MGPICTURES* out) {
    using namespace sample_minigame_pictures;
    for (int look = 0; look < 2; ++look)
        out->Pcx(MG_SPR_TILE + look, Tile(look));
    for (int s = 0; s < SEAT_COUNT; ++s) {
        out->Pcx(MG_SPR_SEAT_PLATE + s, SeatPlate(s));
        out->Pcx(MG_SPR_BOB_TAG + s, BobTag(s));
    }
    for (int d = 0; d < 10; ++d) {
        out->Pcx(MG_SPR_CLOCK_DIGIT + d, OutlinedDigit(36, 56, d, 3, SampleColour(250, 220, 40)));
        out->Pcx(MG_SPR_SCORE_DIGIT + d, OutlinedDigit(18, 34, d, 2, COLOUR_WHITE));
    }
    for (int k = 0; k < 12; ++k) {
        out->Pcx(MG_SPR_SLOW_HAND + k, Hand(k, 56, 7, SampleColour(30, 30, 60)));
        out->Pcx(MG_SPR_FAST_HAND + k, Hand(k, 62, 3, SampleColour(210, 30, 30)));
    }
    out->Pcx(MG_SPR_PANEL, PanelPicture());
    IMAGE8 frame = ClockFrame();
    for (int k = 0; k < MG_FRAME_PIECES; ++k) {
        int x0 = kMgFramePiece[k][0], y0 = kMgFramePiece[k][1] - MG_PANEL_Y;
        IMAGE8 piece = NewImage(CLOCK_WIDTH - x0, 144 - y0, COLOUR_KEY);
        for (int y = y0; y < 144; ++y)
            for (int x = x0; x < CLOCK_WIDTH; ++x)
                if (PieceOf(x, y) == k)
                    piece.pixels[(size_t)(y - y0) * piece.width + x - x0] =
                        frame.pixels[(size_t)y * frame.width + x];
        out->Pcx(MG_SPR_FRAME_PIECE + k, TrimRightAndFoot(piece));
    }
    out->Pcx(MG_SPR_CORNER, CornerPicture());
    for (int c = 0; c < CHARACTER_COUNT; ++c)
        out->Pcx(MG_SPR_PORTRAIT + c, Portrait(c));
    out->Pcx(MG_SPR_STRIP, Strip());
    out->Pcx(MG_SPR_LABEL, Label());
    for (int g = 0; g < 8; ++g)
        out->Pcx(MG_SPR_GAME_PICTURE + g, GamePicture(g));
}
