// The lot tools' scenes, the lucky wheel and the fine guard's shield, frame by frame.
#include "tools/sample_tool_scenes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/anim_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_markers.h"
#include "tools/sample_palette.h"
#include "tools/sprite_bank.h"

namespace {

double Radians(double degrees) {
    return degrees * kPi / 180;
}

// The tool's name on a plate over its scene, centred on the square's middle with its bottom
// `bottom` pixels from the square's top; its image in the entry.
uint16_t NamePlate(BANKEDENTRY* entry, const std::string& name, int bottom) {
    const int w = TextWidth(name) + 12, h = 20;
    IMAGE8 plate = NewImage(w, h, SampleColour(40, 40, 90));
    FrameRect(&plate, 0, 0, w, h, SampleColour(250, 200, 40));
    DrawTextCentred(&plate, 0, 2, w, h - 4, name, COLOUR_WHITE);
    return entry->Image("plate " + name, plate, 40 - w / 2, bottom - h);
}

// The ball's swing, in degrees from straight down (negative: to the left, over the lot's left
// wall): back to wind up, down fast to the blow, a bounce and a swing that dies away.
enum : int { BALL_FRAMES = 40, BALL_BLOW = 15 };
double BallAngle(int f) {
    if (f < 10) return -35 - 30 * std::sin(Radians(90.0 * f / 9));
    if (f <= BALL_BLOW) {
        double t = (f - 10) / 5.0;
        return -65 + 45 * t * t;
    }
    double t = (f - BALL_BLOW) / 4.0;
    return -30 + 10 * std::cos(t * kPi / 2) * std::exp(-t / 3);
}

// A frame of the ball: the crane's jib and tower, the chain and the ball, and from the blow on
// a burst, "CRASH!" and dust that falls off the roof. The lot's square has its middle at (110,
// 180); at the blow the ball meets the left of a house's roof there.
IMAGE8 BallFrame(int f) {
    const int w = 240, h = 200, pivotX = 130, pivotY = 12, chain = 130, ball = 14;
    const uint8_t steel = SampleColour(240, 190, 30), dark = SampleColour(60, 60, 70);
    IMAGE8 image = NewImage(w, h, COLOUR_KEY);
    DrawLine(&image, 34, 8, 226, 8, 5, steel);
    for (int x = 40; x < 220; x += 16)
        DrawLine(&image, x, 6, x + 8, 10, 1, dark);
    DrawLine(&image, 226, 4, 226, h - 1, 5, steel);
    for (int y = 14; y < h; y += 18)
        DrawLine(&image, 223, y, 229, y + 9, 1, dark);
    FillRect(&image, pivotX - 5, pivotY - 6, 10, 8, dark);
    double a = Radians(BallAngle(f));
    int bx = pivotX + (int)std::lround(chain * std::sin(a));
    int by = pivotY + (int)std::lround(chain * std::cos(a));
    DrawLine(&image, pivotX, pivotY, bx, by, 2, SampleColour(150, 150, 160));
    FillDisc(&image, bx, by, ball, dark);
    FillDisc(&image, bx - 4, by - 5, 4, SampleColour(170, 170, 190));
    if (f < BALL_BLOW) return image;
    // Where the ball met the roof.
    const double blow = Radians(BallAngle(BALL_BLOW));
    const int cx = pivotX + (int)std::lround(chain * std::sin(blow)) + ball;
    const int cy = pivotY + (int)std::lround(chain * std::cos(blow));
    const int since = f - BALL_BLOW;
    if (since < 6) {
        for (int k = 0; k < 8; ++k) {
            double r = Radians(45.0 * k + 20);
            int len = 10 + 3 * since;
            DrawLine(&image, cx + (int)(6 * std::cos(r)), cy + (int)(6 * std::sin(r)),
                     cx + (int)(len * std::cos(r)), cy + (int)(len * std::sin(r)), 2,
                     k % 2 ? (uint8_t)COLOUR_WHITE : steel);
        }
        DrawText(&image, cx + 8, cy - 44, "CRASH!", SampleColour(250, 60, 40), 1, COLOUR_BLACK);
    }
    if (since < 20) {
        // Dust and broken bits falling off the roof.
        const uint8_t dust = SampleColour(190, 170, 140);
        for (int k = 0; k < 4; ++k)
            FillDisc(&image, cx - 6 + 8 * k, cy + 3 * since + 4 * k, std::max(1, 7 - since / 3 - k),
                     dust);
    }
    return image;
}

std::vector<uint8_t> WreckingBall(SPRITEBANK* bank, bool hit) {
    BANKEDENTRY entry(bank, BALL_FRAMES, 1);
    // Over the crane, clear of the swing.
    uint16_t plateImage = NamePlate(&entry, "Demolisher", -160);
    for (int f = 0; f < BALL_FRAMES; ++f) {
        uint16_t frame = entry.Image("wrecking ball " + std::to_string(f), BallFrame(f), -70, -160);
        entry.Add(AnimPart((uint16_t)f, frame, 0, 0));
        entry.Add(AnimPart((uint16_t)f, plateImage, 0, 0));
    }
    if (hit) entry.Add(AnimMarker(BALL_BLOW, MARKER_HIT));
    return entry.Bytes();
}

// The eviction's sign: a post with "EVICTED!" on its board drops onto the lot (its middle at
// (40, 20) of the square) and is driven in, under the tool's name.
std::vector<uint8_t> EvictionSign(SPRITEBANK* bank, bool hit) {
    const int frames = 30, landing = 10;
    BANKEDENTRY entry(bank, frames, 1);
    IMAGE8 sign = NewImage(76, 70, COLOUR_KEY);
    const uint8_t wood = SampleColour(150, 100, 50);
    FillRect(&sign, 35, 24, 6, 46, wood);
    FillRect(&sign, 0, 0, 76, 28, SampleColour(250, 245, 220));
    FrameRect(&sign, 0, 0, 76, 28, wood, 2);
    DrawTextCentred(&sign, 0, 2, 76, 24, "EVICTED!", SampleColour(200, 30, 30));
    uint16_t plateImage = NamePlate(&entry, "Eviction", -90);
    uint16_t signImage = entry.Image("eviction sign", sign, 0, 0);
    for (int f = 0; f < frames; ++f) {
        double t = std::min(1.0, (double)f / landing);
        // It falls from above, then sinks a little into the ground with each blow.
        int y = f <= landing ? (int)std::lround(-140 + 90 * t * t) : -50 + std::min(6, f - landing);
        entry.Add(AnimPart((uint16_t)f, signImage, 40 - 38, (int16_t)y));
        entry.Add(AnimPart((uint16_t)f, plateImage, 0, 0));
    }
    if (hit) entry.Add(AnimMarker(landing, MARKER_HIT));
    return entry.Bytes();
}

// The lot swap over one of its lots: two arrows chasing each other round the square and "SWAP"
// between them; the lots change places at the marker, half way.
std::vector<uint8_t> LotSwap(SPRITEBANK* bank, bool hit) {
    const int frames = 24;
    BANKEDENTRY entry(bank, frames, 1);
    for (int f = 0; f < frames; ++f) {
        IMAGE8 image = NewImage(96, 64, COLOUR_KEY);
        for (int arrow = 0; arrow < 2; ++arrow) {
            const double start = 2 * kPi * f / 12 + arrow * kPi;
            const uint8_t colour = arrow ? SampleColour(60, 200, 250) : SampleColour(250, 200, 40);
            int px = 0, py = 0;
            for (int k = 0; k <= 8; ++k) {
                double a = start + k * 0.25;
                int x = 48 + (int)(40 * std::cos(a)), y = 32 + (int)(20 * std::sin(a));
                if (k) DrawLine(&image, px, py, x, y, 3, colour);
                px = x, py = y;
            }
            FillDisc(&image, px, py, 5, colour);
        }
        DrawTextCentred(&image, 0, 24, 96, 16, "SWAP", COLOUR_WHITE, 1, COLOUR_BLACK);
        entry.Add(AnimPart((uint16_t)f,
                           entry.Image("lot swap " + std::to_string(f), image, 40 - 48, 20 - 40), 0,
                           0));
    }
    if (hit) entry.Add(AnimMarker(frames / 2, MARKER_HIT));
    return entry.Bytes();
}

// The wheel: a disc split into a green "GOOD" and a red "BAD" half, turned by `turn` radians
// (0: the bad half under the pointer at the top, pi: the good one), `scale` of its size, its
// rim in `rim`, the pointer above it and a caption at the top. The spotlighted figure's middle
// is at (64, 216).
IMAGE8 WheelFrame(double turn, double scale, uint8_t rim, const std::string& caption,
                  uint8_t captionInk, bool litGood, bool litBad) {
    const int w = 128, h = 150, cx = 64, cy = 88;
    const int radius = std::max(6, (int)std::lround(52 * scale));
    IMAGE8 image = NewImage(w, h, COLOUR_KEY);
    const uint8_t good = litGood ? SampleColour(120, 240, 120) : SampleColour(40, 170, 60);
    const uint8_t bad = litBad ? SampleColour(255, 110, 100) : SampleColour(200, 40, 40);
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x) {
            const int d2 = x * x + y * y;
            if (d2 > radius * radius) continue;
            uint8_t c = rim;
            if (d2 < (radius - 4) * (radius - 4))
                c = std::sin(std::atan2((double)y, (double)x) - turn) >= 0 ? good : bad;
            image.pixels[(size_t)(cy + y) * w + (size_t)(cx + x)] = c;
        }
    FillDisc(&image, cx, cy, std::max(2, radius / 8), rim);
    if (radius > 30) {
        // Each half's word at its middle, upright whichever way the wheel has turned.
        const double goodAt = turn + kPi / 2, badAt = turn - kPi / 2, r = radius * 0.5;
        DrawTextCentred(&image, cx + (int)(r * std::cos(goodAt)) - 24,
                        cy + (int)(r * std::sin(goodAt)) - 8, 48, 16, "GOOD", COLOUR_WHITE, 1,
                        COLOUR_BLACK);
        DrawTextCentred(&image, cx + (int)(r * std::cos(badAt)) - 24,
                        cy + (int)(r * std::sin(badAt)) - 8, 48, 16, "BAD", COLOUR_WHITE, 1,
                        COLOUR_BLACK);
    }
    // The pointer, pointing down at the rim.
    for (int row = 0; row <= 10; ++row)
        FillRect(&image, cx - (10 - row), 22 + row, 2 * (10 - row) + 1, 1, COLOUR_BLACK);
    for (int row = 0; row <= 7; ++row)
        FillRect(&image, cx - (7 - row), 23 + row, 2 * (7 - row) + 1, 1,
                 SampleColour(250, 220, 60));
    if (!caption.empty())
        DrawTextCentred(&image, 0, 2, w, 18, caption, captionInk, 1, COLOUR_BLACK);
    return image;
}

// Where the wheel stands: above the spotlighted figure's head, whose middle is at (40, 20) of
// its square.
const int kWheelHotX = 40 - 64, kWheelHotY = 20 - 216;

// The wheel grows in under its name.
std::vector<uint8_t> WheelOpening(SPRITEBANK* bank, bool hit) {
    const int frames = 18;
    BANKEDENTRY entry(bank, frames, 1);
    for (int f = 0; f < frames; ++f) {
        double scale = std::min(1.0, 0.25 + f / 10.0);
        IMAGE8 image = WheelFrame(kPi / 2, scale, SampleColour(250, 200, 40), "LUCKY WHEEL",
                                  SampleColour(250, 220, 60), false, false);
        entry.Add(AnimPart(
            (uint16_t)f,
            entry.Image("wheel opening " + std::to_string(f), image, kWheelHotX, kWheelHotY), 0,
            0));
    }
    if (hit) entry.Add(AnimMarker(frames / 2, MARKER_HIT));
    return entry.Bytes();
}

// The wheel spinning, a turn every twelve frames, its rim in the seat's colour.
std::vector<uint8_t> WheelSpin(SPRITEBANK* bank, int seat) {
    const int frames = 12;
    BANKEDENTRY entry(bank, frames, 1);
    for (int f = 0; f < frames; ++f) {
        IMAGE8 image = WheelFrame(2 * kPi * f / frames + kPi / 2, 1.0, SeatColour(seat), "STOP IT!",
                                  COLOUR_WHITE, false, false);
        entry.Add(
            AnimPart((uint16_t)f,
                     entry.Image("wheel spin " + std::to_string(seat) + " " + std::to_string(f),
                                 image, kWheelHotX, kWheelHotY),
                     0, 0));
    }
    return entry.Bytes();
}

// The wheel slowing down to stop with the drawn half under the pointer, which then flashes
// under its verdict.
std::vector<uint8_t> WheelStop(SPRITEBANK* bank, bool good, bool hit) {
    const int frames = 40, stop = 20;
    const double target = good ? kPi : 0, swept = 3 * kPi;
    BANKEDENTRY entry(bank, frames, 1);
    for (int f = 0; f < frames; ++f) {
        double t = std::min(1.0, (double)f / stop);
        double turn = target - swept * (1 - t) * (1 - t);
        bool lit = f >= stop && (f - stop) / 3 % 2 == 0;
        std::string caption = f < stop ? "" : good ? "GOOD LUCK!" : "BAD LUCK...";
        IMAGE8 image = WheelFrame(turn, 1.0, SampleColour(250, 200, 40), caption,
                                  good ? SampleColour(120, 240, 120) : SampleColour(255, 110, 100),
                                  good && lit, !good && lit);
        entry.Add(AnimPart(
            (uint16_t)f,
            entry.Image(std::string("wheel stop ") + (good ? "good " : "bad ") + std::to_string(f),
                        image, kWheelHotX, kWheelHotY),
            0, 0));
    }
    if (hit) entry.Add(AnimMarker(stop, MARKER_HIT));
    return entry.Bytes();
}

// The fine guard's shield: blue with a gold rim, a coin struck out in red on it; `scale` of its
// size. The figure's middle is at (40, 20) of the square; the shield stands over its head.
IMAGE8 Shield(double scale) {
    const int w = 64, h = 72, cx = 32;
    IMAGE8 image = NewImage(w, h, COLOUR_KEY);
    const int rw = std::max(4, (int)std::lround(26 * scale)), top = 36 - (int)(30 * scale);
    const int bottom = 36 + (int)(34 * scale);
    for (int y = top; y <= bottom; ++y) {
        // Straight sides down to the middle, then narrowing to the point.
        double t = y <= 36 ? 1.0 : 1.0 - (double)(y - 36) / (bottom - 36 + 1);
        int half = (int)std::lround(rw * std::sqrt(std::max(0.0, t)));
        FillRect(&image, cx - half, y, 2 * half + 1, 1, SampleColour(250, 200, 40));
        if (half > 3 && y > top + 2 && y < bottom - 3)
            FillRect(&image, cx - half + 3, y, 2 * half - 5, 1, SampleColour(40, 80, 190));
    }
    if (scale > 0.7) {
        FillDisc(&image, cx, 36, 11, SampleColour(240, 200, 60));
        DrawTextCentred(&image, cx - 8, 28, 16, 16, "$", COLOUR_BLACK);
        DrawLine(&image, cx - 12, 46, cx + 12, 26, 3, SampleColour(220, 30, 30));
    }
    return image;
}

// The shield comes down onto its user and settles over its head, named.
std::vector<uint8_t> GuardArriving(SPRITEBANK* bank, bool hit) {
    const int frames = 24, landing = 12;
    BANKEDENTRY entry(bank, frames, 1);
    uint16_t plateImage = NamePlate(&entry, "Fine Guard", -120);
    for (int f = 0; f < frames; ++f) {
        double t = std::min(1.0, (double)f / landing);
        int drop = (int)std::lround(-80 * (1 - t) * (1 - t));
        uint16_t shield = entry.Image("guard shield " + std::to_string(f), Shield(0.5 + t / 2),
                                      40 - 32, -110 + drop);
        entry.Add(AnimPart((uint16_t)f, shield, 0, 0));
        entry.Add(AnimPart((uint16_t)f, plateImage, 0, 0));
    }
    if (hit) entry.Add(AnimMarker(landing, MARKER_HIT));
    return entry.Bytes();
}

// On the fine square: the fine's ticket under the shield, torn in two and its halves flying off.
std::vector<uint8_t> GuardTearing(SPRITEBANK* bank, bool hit) {
    const int frames = 24, tear = 8;
    BANKEDENTRY entry(bank, frames, 1);
    uint16_t shield = entry.Image("guard shield 23", Shield(1.0), 40 - 32, -110);
    for (int f = 0; f < frames; ++f) {
        const int apart = f < tear ? 0 : 3 * (f - tear);
        for (int side = 0; side < 2; ++side) {
            IMAGE8 half = NewImage(30, 22, SampleColour(250, 245, 220));
            FrameRect(&half, 0, 0, 30, 22, SampleColour(120, 90, 60));
            DrawText(&half, 7, 3, side ? "NE" : "FI", SampleColour(200, 30, 30));
            const int x = side ? 40 + apart : 10 - apart, y = -30 + (f < tear ? 0 : (f - tear));
            entry.Add(AnimPart(
                (uint16_t)f,
                entry.Image("fine half " + std::to_string(side) + " " + std::to_string(apart), half,
                            x, y),
                0, 0));
        }
        entry.Add(AnimPart((uint16_t)f, shield, 0, 0));
    }
    if (hit) entry.Add(AnimMarker(tear, MARKER_HIT));
    return entry.Bytes();
}
} // namespace

bool IsToolScene(int id) {
    return id == SAMPLE_WRECKING_BALL || id == SAMPLE_EVICTION_SIGN || id == SAMPLE_LOT_SWAP ||
           (id >= SAMPLE_WHEEL_BAD && id <= SAMPLE_WHEEL_OPENING) || id == SAMPLE_GUARD_ARRIVING ||
           id == SAMPLE_GUARD_TEARING;
}

std::vector<uint8_t> ToolScene(SPRITEBANK* bank, int id, bool hit) {
    if (id == SAMPLE_WRECKING_BALL) return WreckingBall(bank, hit);
    if (id == SAMPLE_EVICTION_SIGN) return EvictionSign(bank, hit);
    if (id == SAMPLE_LOT_SWAP) return LotSwap(bank, hit);
    if (id == SAMPLE_WHEEL_OPENING) return WheelOpening(bank, hit);
    if (id == SAMPLE_GUARD_ARRIVING) return GuardArriving(bank, hit);
    if (id == SAMPLE_GUARD_TEARING) return GuardTearing(bank, hit);
    if (id == SAMPLE_WHEEL_BAD || id == SAMPLE_WHEEL_GOOD)
        return WheelStop(bank, id == SAMPLE_WHEEL_GOOD, hit);
    return WheelSpin(bank, id - SAMPLE_WHEEL_SPIN);
}
