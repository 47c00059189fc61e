// The symbol duel's sample packs: the play field with its four lanes, and the animations of the
// lamps, trays, rivals and figures over an image bank of their own.
#include "tools/sample_mgame05.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_counts.h"
#include "engine/screen.h"
#include "minigames/minigame.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sprite_bank.h"

namespace sample_mgame05 {
enum : int {
    LANE_X = 82, // a lane's lamp, rival and figure from 82 + 128 s, 92 wide
    LANE_STEP = 128,
    LANE_WIDTH = 92,
    LAMP_Y = 12,
    LAMP_HEIGHT = 36,
    RIVAL_Y = 53,
    WINDOW_HEIGHT = 88,
    FIGURE_Y = 147,
    FIGURE_HEIGHT = 90,
    TRAY_X = 64, // a lane's tray from 64 + 128 s, 128 wide
    TRAY_Y = 241,
    TRAY_WIDTH = 120,
    TRAY_HEIGHT = 48,
    SYMBOL_SIZE = 28,
    BOARD_SIZE = 36,
    BOARD_UP = 6,    // the board's top in the window while held up
    BOARD_DOWN = 46, // and where it goes as it is lowered
    SHOULDER_X = 62, // the figure's throwing shoulder in its picture
    SHOULDER_Y = 36,
    ARM_LENGTH = 20,
    THROW_FRAMES = 12,
    STEP_BACK_FRAMES = 10,
    RAISE_FRAMES = 6,
    LOWER_FRAMES = 10,
    LAMP_FRAMES = 8,
    EFFECT_WIN = 104,
    EFFECT_LOSS = 103,
};

uint8_t SymbolColour(int s) {
    static const int rgb[3][3] = {{230, 40, 40}, {40, 200, 60}, {50, 90, 240}};
    return SampleColour(rgb[s][0], rgb[s][1], rgb[s][2]);
}

void FillTriangle(IMAGE8* image, int x, int y, int size, uint8_t colour) {
    for (int row = 0; row < size; ++row) {
        int half = (row * size / 2) / std::max(1, size - 1);
        FillRect(image, x + size / 2 - half, y + row, 2 * half + 1, 1, colour);
    }
}

// Symbol s (0 a circle, 1 a square, 2 a triangle) filling a size x size box at (x, y), with a
// black edge.
void DrawSymbol(IMAGE8* image, int s, int x, int y, int size, uint8_t fill) {
    if (s == 0) {
        FillDisc(image, x + size / 2, y + size / 2, size / 2, COLOUR_BLACK);
        FillDisc(image, x + size / 2, y + size / 2, size / 2 - 2, fill);
    } else if (s == 1) {
        FillRect(image, x + 1, y + 1, size - 2, size - 2, COLOUR_BLACK);
        FillRect(image, x + 3, y + 3, size - 6, size - 6, fill);
    } else {
        FillTriangle(image, x, y, size, COLOUR_BLACK);
        FillTriangle(image, x + 3, y + 4, size - 6, fill);
    }
}

IMAGE8 Symbol(int s, int size, uint8_t fill) {
    IMAGE8 image = NewImage(size, size, COLOUR_KEY);
    DrawSymbol(&image, s, 0, 0, size, fill);
    return image;
}

// The lamp over a lane: unlit, or lit with a tick (won) or a cross (lost), its light at
// `radius`.
IMAGE8 Lamp(int kind, int radius) {
    IMAGE8 image = NewImage(LANE_WIDTH, LAMP_HEIGHT, COLOUR_KEY);
    const int cx = LANE_WIDTH / 2, cy = LAMP_HEIGHT / 2;
    FillDisc(&image, cx, cy, 16, COLOUR_DARK_GREY);
    if (kind == 0) {
        FillDisc(&image, cx, cy, 13, SampleColour(90, 90, 100));
        return image;
    }
    FillDisc(&image, cx, cy, radius,
             kind == 1 ? SampleColour(40, 210, 60) : SampleColour(230, 40, 40));
    const int r = radius * 2 / 3;
    if (kind == 1) {
        DrawLine(&image, cx - r, cy, cx - r / 3, cy + r * 2 / 3, 3, COLOUR_WHITE);
        DrawLine(&image, cx - r / 3, cy + r * 2 / 3, cx + r, cy - r * 2 / 3, 3, COLOUR_WHITE);
    } else {
        DrawLine(&image, cx - r, cy - r, cx + r, cy + r, 3, COLOUR_WHITE);
        DrawLine(&image, cx - r, cy + r, cx + r, cy - r, 3, COLOUR_WHITE);
    }
    return image;
}

// The rival's board with symbol s on it.
IMAGE8 Board(int s) {
    IMAGE8 image = NewImage(BOARD_SIZE, BOARD_SIZE, COLOUR_WHITE);
    FrameRect(&image, 0, 0, BOARD_SIZE, BOARD_SIZE, COLOUR_BLACK, 2);
    DrawSymbol(&image, s, 4, 4, SYMBOL_SIZE, SymbolColour(s));
    return image;
}

uint8_t Skin() {
    return SampleColour(240, 200, 160);
}

// The figure's throwing arm at `angle` degrees from hanging down (180 straight up).
IMAGE8 Arm(int angle) {
    IMAGE8 image = NewImage(2 * ARM_LENGTH + 8, 2 * ARM_LENGTH + 8, COLOUR_KEY);
    const int c = ARM_LENGTH + 4;
    const double a = angle * M_PI / 180;
    const int x = c + (int)std::lround(std::sin(a) * (int)ARM_LENGTH);
    const int y = c + (int)std::lround(std::cos(a) * (int)ARM_LENGTH);
    DrawLine(&image, c, c, x, y, 6, COLOUR_BLACK);
    DrawLine(&image, c, c, x, y, 4, Skin());
    return image;
}

std::string Key(const char* what, int a, int b = 0) {
    return std::string(what) + " " + std::to_string(a) + " " + std::to_string(b);
}

// A lamp: unlit, or lighting up over its frames and holding (with its sound on the first).
std::vector<uint8_t> LampAnimation(SPRITEBANK* bank, int kind) {
    const int frames = kind ? LAMP_FRAMES : 2;
    BANKEDENTRY entry(bank, frames);
    for (int f = 0; f < frames; ++f) {
        const int radius = 8 + std::min(f, 4) * 2;
        entry.Add(AnimPart((uint16_t)f,
                           entry.Image(Key("lamp", kind, radius), Lamp(kind, radius), 0, 0), 0, 0));
    }
    if (kind) entry.Add(AnimSound(0, kind == 1 ? EFFECT_WIN : EFFECT_LOSS, 0));
    return entry.Bytes();
}

// The tray's symbol s in its own colour, as the rivals and the rule show it, whatever the
// lane's: a player who goes by colour throws the shape meant. It pops up to its size.
std::vector<uint8_t> ChoiceAnimation(SPRITEBANK* bank, int s) {
    BANKEDENTRY entry(bank, 3);
    const int sizes[3] = {20, 34, 30};
    for (int f = 0; f < 3; ++f) {
        const int size = sizes[f];
        uint16_t part = entry.Image(Key("choice", s, size), Symbol(s, size, SymbolColour(s)), 0, 0);
        entry.Add(AnimPart((uint16_t)f, part, (int16_t)((TRAY_WIDTH - size) / 2),
                           (int16_t)((TRAY_HEIGHT - size) / 2)));
    }
    return entry.Bytes();
}

// The rival's board with symbol s, raised (state 1) or lowered until it is gone (state 0).
std::vector<uint8_t> RivalAnimation(SPRITEBANK* bank, int state, int s) {
    const int frames = state ? RAISE_FRAMES : LOWER_FRAMES;
    BANKEDENTRY entry(bank, frames);
    const uint16_t board = entry.Image(Key("board", s), Board(s), 0, 0);
    const int x = (LANE_WIDTH - BOARD_SIZE) / 2;
    for (int f = 0; f < frames; ++f) {
        const int last = frames - 1;
        if (!state && f == last) break; // the last frame of lowering shows no board
        const int y = state ? BOARD_DOWN - (BOARD_DOWN - BOARD_UP) * f / last
                            : BOARD_UP + (BOARD_DOWN - BOARD_UP) * f / last;
        entry.Add(AnimPart((uint16_t)f, board, (int16_t)x, (int16_t)y));
    }
    return entry.Bytes();
}

// The figure throwing symbol s up into the rival's window (state 1), or its arm coming down
// again (state 0).
std::vector<uint8_t> FigureAnimation(SPRITEBANK* bank, int state, int s) {
    const int frames = state ? THROW_FRAMES : STEP_BACK_FRAMES;
    BANKEDENTRY entry(bank, frames);
    const uint16_t symbol =
        entry.Image(Key("thrown", s), Symbol(s, SYMBOL_SIZE, SymbolColour(s)), 0, 0);
    const int last = frames - 1;
    for (int f = 0; f < frames; ++f) {
        const int angle = state ? 180 - 40 * std::max(0, 3 - f) : 180 - 180 * f / last;
        const uint16_t arm = entry.Image(Key("arm", angle), Arm(angle), 0, 0);
        entry.Add(AnimPart((uint16_t)f, arm, (int16_t)(SHOULDER_X - ARM_LENGTH - 4),
                           (int16_t)(SHOULDER_Y - ARM_LENGTH - 4)));
        if (!state) continue;
        // The symbol leaves the hand and flies to the rival's board.
        const int top = FIGURE_Y - RIVAL_Y - BOARD_UP - 4;
        const int y = SHOULDER_Y - ARM_LENGTH - SYMBOL_SIZE -
                      (top + SHOULDER_Y - ARM_LENGTH - SYMBOL_SIZE) * f / last;
        const int x =
            SHOULDER_X - SYMBOL_SIZE / 2 - (SHOULDER_X - (LANE_WIDTH - SYMBOL_SIZE) / 2) * f / last;
        entry.Add(AnimPart((uint16_t)f, symbol, (int16_t)x, (int16_t)(y)));
    }
    return entry.Bytes();
}

// A figure of the seat's colour standing on its spot, arms down.
void DrawFigure(IMAGE8* field, int seat, int x, int y) {
    const uint8_t body = SeatColour(seat), dark = Shade(SeatColour(seat), 60);
    FillEllipse(field, x + LANE_WIDTH / 2, y + FIGURE_HEIGHT - 6, 40, 7,
                Shade(SampleColour(30, 70, 70), 70));
    FillRect(field, x + 30, y + 30, 32, 44, COLOUR_BLACK);
    FillRect(field, x + 32, y + 32, 28, 40, body);
    FillRect(field, x + 34, y + 72, 8, 14, dark);
    FillRect(field, x + 50, y + 72, 8, 14, dark);
    FillDisc(field, x + 46, y + 18, 13, COLOUR_BLACK);
    FillDisc(field, x + 46, y + 18, 11, Skin());
    DrawLine(field, x + 30, y + 36, x + 26, y + 58, 4, Skin());
    DrawLine(field, x + SHOULDER_X, y + SHOULDER_Y, x + SHOULDER_X, y + SHOULDER_Y + ARM_LENGTH, 4,
             Skin());
}

// The rival in its window: a hooded shape whose hands hold the board up.
void DrawRival(IMAGE8* field, int x, int y) {
    FillRect(field, x, y, LANE_WIDTH, WINDOW_HEIGHT, SampleColour(60, 50, 40));
    FillRect(field, x + 4, y + 4, LANE_WIDTH - 8, WINDOW_HEIGHT - 8, SampleColour(20, 20, 36));
    const uint8_t robe = SampleColour(110, 40, 140);
    FillEllipse(field, x + LANE_WIDTH / 2, y + WINDOW_HEIGHT - 4, 30, 26, robe);
    FillDisc(field, x + LANE_WIDTH / 2, y + WINDOW_HEIGHT - 38, 12, robe);
    FillDisc(field, x + LANE_WIDTH / 2 - 4, y + WINDOW_HEIGHT - 40, 2, COLOUR_WHITE);
    FillDisc(field, x + LANE_WIDTH / 2 + 4, y + WINDOW_HEIGHT - 40, 2, COLOUR_WHITE);
}

// The rule as a ring: each symbol with an arrow to the one it beats.
void DrawRule(IMAGE8* field, int cx, int cy) {
    const int r = 22, size = 16;
    FillRect(field, cx - 30, cy - 40, 60, 82, SampleColour(20, 40, 44));
    FrameRect(field, cx - 30, cy - 40, 60, 82, COLOUR_GREY);
    DrawTinyText(field, cx - TinyTextWidth("BEATS") / 2, cy - 37, "BEATS", COLOUR_WHITE);
    int px[3], py[3];
    for (int s = 0; s < 3; ++s) {
        const double a = (s * 120) * M_PI / 180;
        px[s] = cx + (int)std::lround(std::sin(a) * r);
        py[s] = cy + 4 - (int)std::lround(std::cos(a) * r);
    }
    for (int winner = 0; winner < 3; ++winner) {
        const int loser = (winner + 2) % 3;
        const int mx = (px[winner] * 2 + px[loser] * 3) / 5,
                  my = (py[winner] * 2 + py[loser] * 3) / 5;
        DrawLine(field, px[winner], py[winner], mx, my, 2, COLOUR_WHITE);
        FillDisc(field, mx, my, 3, COLOUR_WHITE);
    }
    for (int s = 0; s < 3; ++s)
        DrawSymbol(field, s, px[s] - size / 2, py[s] - size / 2, size, SymbolColour(s));
}

IMAGE8 PlayField() {
    IMAGE8 field = NewImage(SCREEN_WIDTH, MG_PLAY_HEIGHT, SampleColour(30, 70, 70));
    for (int y = 0; y < MG_PLAY_HEIGHT; y += 8)
        FillRect(&field, 0, y, SCREEN_WIDTH, 1, SampleColour(36, 80, 80));
    for (int s = 0; s < SEAT_COUNT; ++s) {
        const int x = LANE_X + LANE_STEP * s;
        IMAGE8 lamp = Lamp(0, 0);
        DrawImage(&field, lamp, x, LAMP_Y, true);
        DrawRival(&field, x, RIVAL_Y);
        DrawFigure(&field, s, x, FIGURE_Y);
        const int tx = TRAY_X + LANE_STEP * s + (LANE_STEP - TRAY_WIDTH) / 2;
        FillRect(&field, tx, TRAY_Y, TRAY_WIDTH, TRAY_HEIGHT, Shade(SeatColour(s), 40));
        FrameRect(&field, tx, TRAY_Y, TRAY_WIDTH, TRAY_HEIGHT, SeatColour(s), 2);
    }
    DrawRule(&field, 32, 150);
    DrawTextCentred(&field, 0, 296, SCREEN_WIDTH, 30, "Button 2: next  Button 1: throw",
                    COLOUR_WHITE, 1, COLOUR_BLACK);
    return field;
}
} // namespace sample_mgame05

void AddSampleMgame05Packs(std::vector<SAMPLEPACK>* packs) {
    using namespace sample_mgame05;
    std::vector<std::vector<uint8_t>> bg, spr, dat(MG05_SAMPLE_ANIMS);
    bg.push_back(BuildPcx(PlayField(), SamplePalette()));
    SPRITEBANK bank(&spr);
    for (int kind = 0; kind < 4; ++kind) // 0 and 2 unlit, 1 the tick, 3 the cross
        dat[kind] = LampAnimation(&bank, kind % 2 ? (kind == 1 ? 1 : 2) : 0);
    for (int s = 0; s < 3; ++s)
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            dat[MG05_CHOICE + seat + 4 * s] = ChoiceAnimation(&bank, s);
    for (int s = 0; s < 3; ++s)
        for (int state = 0; state < 2; ++state)
            dat[MG05_RIVAL_RAISED - 1 + state + 2 * s] = RivalAnimation(&bank, state, s);
    for (int s = 0; s < 3; ++s)
        for (int state = 0; state < 2; ++state)
            dat[22 + state + 2 * s] = FigureAnimation(&bank, state, s);
    packs->push_back({"MGAME05.BG", true, std::move(bg), {}});
    packs->push_back({"MGAME05.SPR", true, std::move(spr), {}});
    packs->push_back({"MGAME05.DAT", true, std::move(dat), {}});
}
