// The symbol ladder's sample packs: the play field with its four lanes, each seat's
// tiles (lit and ticked once answered) and question box in the seat's colours, sixteen symbols
// (eight shapes in white and in black) in a haloed hit form and a plain form, and each seat's
// runner standing on its tile, hopping a row ahead or across, and stumbling.
#include "tools/sample_mgame06.h"

#include <cmath>
#include <string>

#include "engine/game_counts.h"
#include "engine/screen.h"
#include "minigames/mg06_lane.h"
#include "minigames/minigame.h"
#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sprite_bank.h"

namespace sample_mgame06 {
enum : int {
    RUNNER_W = 30,
    RUNNER_H = 44,
    RUNNER_LEFT_X = 38, // the runner beside its tile's symbol, from the lane's x; a stumble rocks
                        // it 3 either way, and it never leaves the tiles: the gaps between the
                        // lanes are not drawn again
    RUNNER_RIGHT_X = MG06_TILE_WIDTH + RUNNER_LEFT_X, // as far into the right tile
    RUNNER_DY = 14, // from the runner's y (204) down to the figure's top, on the tile of row 4
    SHAPES = 8,
    HOP = 18, // a jump's height
    JUMP_FRAMES = 10,
    MISS_FRAMES = 16,
    STAND_FRAMES = 20,
};

void Polygon(IMAGE8* image, std::initializer_list<double> xy, uint8_t colour) {
    std::vector<double> xs, ys;
    for (auto it = xy.begin(); it != xy.end(); it += 2)
        xs.push_back(*it), ys.push_back(*(it + 1));
    FillPolygon(image, xs.data(), ys.data(), (int)xs.size(), colour);
}

// Shape 0..7 in `colour`, centred on a symbol's cell.
void DrawShape(IMAGE8* image, int shape, uint8_t colour) {
    const int cx = MG06_SYMBOL_WIDTH / 2, cy = MG06_SYMBOL_HEIGHT / 2;
    switch (shape) {
    case 0: FillDisc(image, cx, cy, 12, colour); break;
    case 1: FillRect(image, cx - 11, cy - 11, 22, 22, colour); break;
    case 2:
        Polygon(image, {cx + 0.0, cy - 13.0, cx + 13.0, cy + 11.0, cx - 13.0, cy + 11.0}, colour);
        break;
    case 3:
        Polygon(
            image,
            {cx + 0.0, cy - 14.0, cx + 13.0, cy + 0.0, cx + 0.0, cy + 14.0, cx - 13.0, cy + 0.0},
            colour);
        break;
    case 4:
        FillRect(image, cx - 13, cy - 4, 26, 8, colour);
        FillRect(image, cx - 4, cy - 13, 8, 26, colour);
        break;
    case 5:
        DrawLine(image, cx - 10, cy - 10, cx + 10, cy + 10, 6, colour);
        DrawLine(image, cx - 10, cy + 10, cx + 10, cy - 10, 6, colour);
        break;
    case 6:
        FillDisc(image, cx, cy, 13, colour);
        FillDisc(image, cx, cy, 6, COLOUR_KEY);
        break;
    default: {
        std::vector<double> xs, ys;
        for (int k = 0; k < 10; ++k) {
            double r = k % 2 ? 6 : 14, a = k * M_PI / 5;
            xs.push_back(cx + r * std::sin(a));
            ys.push_back(cy - r * std::cos(a));
        }
        FillPolygon(image, xs.data(), ys.data(), 10, colour);
    }
    }
}

// The pixels of `image` not `COLOUR_KEY` grown by `reach` in `colour`, under the shape.
IMAGE8 Outlined(const IMAGE8& shape, int reach, uint8_t colour) {
    IMAGE8 out = NewImage(shape.width, shape.height, COLOUR_KEY);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            if (shape.pixels[(size_t)y * shape.width + x] == COLOUR_KEY) continue;
            FillRect(&out, x - reach, y - reach, 2 * reach + 1, 2 * reach + 1, colour);
        }
    DrawImage(&out, shape, 0, 0, true);
    return out;
}

// Symbol s: shape s % 8, white for 0..7 and black for 8..15; the hit form haloed in gold.
IMAGE8 Symbol(int s, bool hit) {
    const bool white = s < SHAPES;
    IMAGE8 shape = NewImage(MG06_SYMBOL_WIDTH, MG06_SYMBOL_HEIGHT, COLOUR_KEY);
    DrawShape(&shape, s % SHAPES, white ? COLOUR_WHITE : COLOUR_BLACK);
    IMAGE8 edged = Outlined(shape, 1, white ? COLOUR_BLACK : COLOUR_WHITE);
    return hit ? Outlined(edged, 2, SampleColour(250, 210, 40)) : edged;
}

IMAGE8 Tile(int seat, bool hit) {
    const uint8_t seatColour = SeatColour(seat);
    IMAGE8 tile = NewImage(MG06_TILE_WIDTH, MG06_TILE_HEIGHT, Shade(seatColour, hit ? 145 : 60));
    FrameRect(&tile, 0, 0, MG06_TILE_WIDTH, MG06_TILE_HEIGHT, COLOUR_BLACK);
    FrameRect(&tile, 1, 1, MG06_TILE_WIDTH - 2, MG06_TILE_HEIGHT - 2,
              hit ? SampleColour(250, 210, 40) : Shade(seatColour, 85), 2);
    if (hit) { // the tick, right of the symbol
        const uint8_t green = SampleColour(30, 150, 40);
        DrawLine(&tile, 54, 30, 58, 36, 3, green);
        DrawLine(&tile, 58, 36, 67, 21, 3, green);
    }
    return tile;
}

IMAGE8 QuestionBox(int seat) {
    const uint8_t seatColour = SeatColour(seat);
    IMAGE8 box = NewImage(MG06_BOX_WIDTH, MG06_TILE_HEIGHT, SampleColour(236, 232, 214));
    FrameRect(&box, 0, 0, MG06_BOX_WIDTH, MG06_TILE_HEIGHT, COLOUR_BLACK);
    FrameRect(&box, 1, 1, MG06_BOX_WIDTH - 2, MG06_TILE_HEIGHT - 2, seatColour, 3);
    FillRect(&box, MG06_BOX_SYMBOL_DX - 2, MG06_BOX_SYMBOL_DY - 2, MG06_SYMBOL_WIDTH + 4,
             MG06_SYMBOL_HEIGHT + 4, Shade(seatColour, 60));
    DrawText(&box, 92, 11, "?", COLOUR_BLACK, 2);
    DrawText(&box, 7, 19, "Q", seatColour, 1);
    return box;
}

// The four lanes on a dark ground, each as wide as its two tiles; the title card says what to
// press, since the ladder covers the lanes whole.
IMAGE8 Field() {
    IMAGE8 field = NewImage(SCREEN_WIDTH, MG_PLAY_HEIGHT, SampleColour(24, 32, 72));
    for (int s = 0; s < SEAT_COUNT; ++s) {
        const int x = MG06_LANE_X + MG06_LANE_STEP * s, width = 2 * MG06_TILE_WIDTH;
        FillRect(&field, x, 0, width, MG_PLAY_HEIGHT, Shade(SeatColour(s), 35));
        FrameRect(&field, x, 0, width, MG_PLAY_HEIGHT, SeatColour(s));
    }
    return field;
}

// The runner: body in the seat's colour, arms down, up (jumping) or flung aside (stumbling).
IMAGE8 Runner(int seat, int pose) {
    IMAGE8 image = NewImage(RUNNER_W, RUNNER_H, COLOUR_KEY);
    const uint8_t body = Shade(SeatColour(seat), 110), skin = SampleColour(240, 200, 160);
    const int tilt = pose == 2 ? 5 : 0;
    FillEllipse(&image, 15 + tilt, 25, 8, 11, COLOUR_BLACK);
    FillEllipse(&image, 15 + tilt, 25, 7, 10, body);
    FillDisc(&image, 15 + 2 * tilt, 9, 7, COLOUR_BLACK);
    FillDisc(&image, 15 + 2 * tilt, 9, 6, skin);
    if (pose == 1) {
        DrawLine(&image, 9, 20, 3, 8, 2, COLOUR_BLACK);
        DrawLine(&image, 21, 20, 27, 8, 2, COLOUR_BLACK);
    } else if (pose == 2) {
        DrawLine(&image, 12, 22, 2, 16, 2, COLOUR_BLACK);
        DrawLine(&image, 24, 22, 29, 30, 2, COLOUR_BLACK);
    } else {
        DrawLine(&image, 8, 20, 6, 32, 2, COLOUR_BLACK);
        DrawLine(&image, 22, 20, 24, 32, 2, COLOUR_BLACK);
    }
    DrawLine(&image, 12 + tilt, 34, 10, 43, 2, COLOUR_BLACK);
    DrawLine(&image, 18 + tilt, 34, 20, 43, 2, COLOUR_BLACK);
    return image;
}

struct RUNNERPOSES {
    uint16_t stand, jump, stumble;
};

RUNNERPOSES Poses(BANKEDENTRY* entry, int seat) {
    const std::string s = std::to_string(seat);
    return {entry->Image("stand " + s, Runner(seat, 0), 0, 0),
            entry->Image("jump " + s, Runner(seat, 1), 0, 0),
            entry->Image("stumble " + s, Runner(seat, 2), 0, 0)};
}

std::vector<uint8_t> Stand(SPRITEBANK* bank, int seat, int x) {
    BANKEDENTRY entry(bank, STAND_FRAMES);
    RUNNERPOSES p = Poses(&entry, seat);
    for (int f = 0; f < STAND_FRAMES; ++f)
        entry.Add(AnimPart((uint16_t)f, p.stand, (int16_t)x, (int16_t)(RUNNER_DY - (f >= 10))));
    return entry.Bytes();
}

// A hop from x0 to x1 with the arms up, landing in its last frame.
std::vector<uint8_t> Jump(SPRITEBANK* bank, int seat, int x0, int x1) {
    BANKEDENTRY entry(bank, JUMP_FRAMES);
    RUNNERPOSES p = Poses(&entry, seat);
    for (int f = 0; f < JUMP_FRAMES; ++f) {
        const double t = f / (double)(JUMP_FRAMES - 1);
        const int x = (int)std::lround(x0 + (x1 - x0) * t);
        const int y = RUNNER_DY - (int)std::lround(std::sin(M_PI * t) * (double)HOP);
        entry.Add(
            AnimPart((uint16_t)f, f + 1 < JUMP_FRAMES ? p.jump : p.stand, (int16_t)x, (int16_t)y));
    }
    return entry.Bytes();
}

// A stumble: the runner rocks on its tile, arms flung out.
std::vector<uint8_t> Miss(SPRITEBANK* bank, int seat, int x) {
    BANKEDENTRY entry(bank, MISS_FRAMES);
    RUNNERPOSES p = Poses(&entry, seat);
    for (int f = 0; f < MISS_FRAMES; ++f)
        entry.Add(AnimPart((uint16_t)f, p.stumble, (int16_t)(x + (f % 4 < 2 ? -3 : 3)),
                           (int16_t)(RUNNER_DY + 2)));
    return entry.Bytes();
}
} // namespace sample_mgame06

MGAME06PACKS BuildSampleMGame06Packs() {
    using namespace sample_mgame06;
    MGAME06PACKS packs;
    packs.spr.resize(MG06_SPR_FIRST_IMAGE);
    const uint8_t* palette = SamplePalette();
    packs.spr[MG06_SPR_FIELD] = BuildPcx(Field(), palette);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        packs.spr[MG06_SPR_HIT_TILE + 3 * seat] = BuildPcx(Tile(seat, true), palette);
        packs.spr[MG06_SPR_TILE + 3 * seat] = BuildPcx(Tile(seat, false), palette);
        packs.spr[MG06_SPR_BOX + 3 * seat] = BuildPcx(QuestionBox(seat), palette);
    }
    for (int s = 0; s < 16; ++s) {
        packs.spr[MG06_SPR_SYMBOL + 2 * s] = BuildPcx(Symbol(s, true), palette);
        packs.spr[MG06_SPR_SYMBOL + 2 * s + 1] = BuildPcx(Symbol(s, false), palette);
    }
    SPRITEBANK bank(&packs.spr);
    packs.dat.resize(MG06_DAT_COUNT);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const int l = RUNNER_LEFT_X, r = RUNNER_RIGHT_X;
        packs.dat[0 + seat] = Jump(&bank, seat, l, l);
        packs.dat[4 + seat] = Jump(&bank, seat, r, r);
        packs.dat[8 + seat] = Jump(&bank, seat, r, l);
        packs.dat[12 + seat] = Jump(&bank, seat, l, r);
        packs.dat[16 + seat] = Stand(&bank, seat, l);
        packs.dat[20 + seat] = Stand(&bank, seat, r);
        packs.dat[24 + seat] = Miss(&bank, seat, l);
        packs.dat[28 + seat] = Miss(&bank, seat, r);
    }
    return packs;
}

void AddSampleMGame06Packs(std::vector<SAMPLEPACK>* packs) {
    MGAME06PACKS built = BuildSampleMGame06Packs();
    packs->push_back({"MGame06.SPR", true, std::move(built.spr), {}});
    packs->push_back({"MGame06.DAT", true, std::move(built.dat), {}});
}
