// The ambient figures. Each cycle carries its figure from its square toward the next, the image
// parts' offsets growing a frame at a time until the last frame stands on the next square; the
// figure then steps its square and the cycle starts again. Vehicles are drawn in the board's
// projection, the walkers with the board figures' drawing.
#include "tools/sample_ambient_figures.h"

#include <cmath>
#include <string>

#include "board/map_records.h"
#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_figures.h"
#include "tools/sample_palette.h"
#include "tools/walk_cycle.h"

namespace {
enum : int {
    RUNNER_FRAMES = 20, // a stroll
    TRAIN_FRAMES = 10,
    PATROL_FRAMES = 20,
    SHUTTLE_FRAMES = 10,
};

// The frame's offset of a cycle `frames` long, for an image part.
ANIMWRITERECORD Carried(uint16_t frame, uint16_t image, int facing, int frames) {
    int x, y;
    WalkOffset(facing, frame, frames, &x, &y);
    return AnimPart(frame, image, (int16_t)x, (int16_t)y);
}

// ---- The kite flyer: a child walking along y, the kite 200 pixels above it on its string.

FIGURELOOK KiteChild() {
    FIGURELOOK look;
    look.body = SampleColour(250, 200, 40);
    look.hair = SampleColour(120, 70, 30);
    look.hat = SampleColour(220, 40, 40);
    look.head = HEAD_CAP;
    look.initial = 0;
    return look;
}

FIGUREPOSE KiteChildPose(int facing, int frame) {
    FIGUREPOSE pose;
    pose.facing = facing;
    pose.walking = true;
    pose.phase = (frame + 1) % 10 / 10.0;
    pose.lift = (frame + 1) % 5 == 0 ? 1 : 0;
    pose.arms = ARMS_HOLD;
    return pose;
}

// Where the string meets the kite, in the kite's own cell (200 pixels above the child's): out
// to the side the child looks to, swaying once a cycle.
void KitePoint(int facing, int frame, int* x, int* y) {
    int side = facing == DIR_UP || facing == DIR_RIGHT ? 1 : -1;
    *x = 40 + side * 34 + (int)std::lround(3 * std::sin(kTurn * frame / (double)RUNNER_FRAMES));
    *y = 16;
}

IMAGE8 KiteString(int hx, int hy, int kx, int ky, int padX, int padY, int width, int height) {
    IMAGE8 image = NewImage(width, height, COLOUR_KEY);
    uint8_t ink = SampleColour(235, 235, 235);
    const int steps = 60;
    int px = hx + padX, py = hy + padY;
    for (int k = 1; k <= steps; ++k) {
        double t = (double)k / steps;
        // A slack string sags below the straight line between the hand and the kite.
        int x = (int)std::lround(hx + (kx - hx) * t) + padX;
        int y = (int)std::lround(hy + (ky - hy) * t + 12 * 4 * t * (1 - t)) + padY;
        DrawLine(&image, px, py, x, y, 1, ink);
        px = x, py = y;
    }
    return image;
}

CELLPICTURE Kite(int cx, int cy, int frame) {
    CELLPICTURE kite(120, 100, 10, 20);
    double x = cx + kite.padX, y = cy + kite.padY;
    uint8_t red = SampleColour(230, 40, 40), yellow = SampleColour(250, 220, 40);
    const double top[2] = {x, y - 16}, right[2] = {x + 11, y - 3}, bottom[2] = {x, y + 14},
                 left[2] = {x - 11, y - 3};
    const double xsA[3] = {top[0], right[0], x}, ysA[3] = {top[1], right[1], y - 3};
    const double xsB[3] = {right[0], bottom[0], x}, ysB[3] = {right[1], bottom[1], y - 3};
    const double xsC[3] = {bottom[0], left[0], x}, ysC[3] = {bottom[1], left[1], y - 3};
    const double xsD[3] = {left[0], top[0], x}, ysD[3] = {left[1], top[1], y - 3};
    FillPolygon(&kite.image, xsA, ysA, 3, red);
    FillPolygon(&kite.image, xsB, ysB, 3, yellow);
    FillPolygon(&kite.image, xsC, ysC, 3, red);
    FillPolygon(&kite.image, xsD, ysD, 3, yellow);
    uint8_t spar = SampleColour(90, 50, 20);
    DrawLine(&kite.image, (int)top[0], (int)top[1], (int)bottom[0], (int)bottom[1], 1, spar);
    DrawLine(&kite.image, (int)left[0], (int)left[1], (int)right[0], (int)right[1], 1, spar);
    // The tail flutters: its bows swing side to side down its length.
    int px = (int)bottom[0], py = (int)bottom[1];
    for (int k = 1; k <= 4; ++k) {
        int tx = (int)bottom[0] + (int)std::lround(4 * std::sin(kTurn * (frame / 10.0 + k * 0.3)));
        int ty = (int)bottom[1] + 7 * k;
        DrawLine(&kite.image, px, py, tx, ty, 1, COLOUR_WHITE);
        FillRect(&kite.image, tx - 2, ty - 1, 5, 2, k % 2 ? red : yellow);
        px = tx, py = ty;
    }
    return kite;
}

// 256 and 258 the kites, 257 and 259 the child: 256 and 257 walk toward y + 1, the others back.
std::vector<uint8_t> Runner(SPRITEBANK* bank, int id) {
    const int facing = id <= 257 ? DIR_DOWN : DIR_UP;
    const bool upper = id % 2 == 0;
    BANKEDENTRY entry(bank, RUNNER_FRAMES);
    FIGURELOOK look = KiteChild();
    int fhx, fhy;
    FigureHotSpot(false, &fhx, &fhy);
    for (int f = 0; f < RUNNER_FRAMES; ++f) {
        int kx, ky;
        KitePoint(facing, f, &kx, &ky);
        std::string tag = std::to_string(facing) + "." + std::to_string(f);
        if (upper) {
            entry.Add(Carried((uint16_t)f, entry.Image("kite" + tag, Kite(kx, ky, f)), facing,
                              RUNNER_FRAMES));
            continue;
        }
        FIGUREPOSE pose = KiteChildPose(facing, f);
        uint16_t child = entry.Image(FigureKey(look, pose), DrawFigure(look, pose), fhx, fhy);
        int hx, hy;
        FigureRaisedHand(look, pose, &hx, &hy);
        // The string's picture spans from the hand up to the kite, 200 pixels higher.
        const int padX = 20, padY = 200, width = 130, height = 230;
        IMAGE8 string = KiteString(hx, hy, kx, ky - 200, padX, padY, width, height);
        uint16_t line = entry.Image("kitestring" + tag, string, -padX, -padY);
        entry.Add(Carried((uint16_t)f, child, facing, RUNNER_FRAMES));
        entry.Add(Carried((uint16_t)f, line, facing, RUNNER_FRAMES));
    }
    return entry.Bytes();
}

// ---- The train: five parts three squares apart along x, running toward x + 1.

// A wheel on a vehicle's side, turning: its spoke points four ways over four frames.
void Wheel(CELLPICTURE* p, ISOPOINT at, int frame) {
    double x = p->Frame().x + (at.u - at.v) * 40.0, y = p->Frame().y + (at.u + at.v) * 20.0 - at.z;
    FillEllipse(&p->image, (int)x, (int)y, 4, 5, COLOUR_BLACK);
    static const int kSpoke[4][2] = {{0, -4}, {3, -3}, {3, 0}, {3, 3}};
    const int* s = kSpoke[frame % 4];
    DrawLine(&p->image, (int)x - s[0], (int)y - s[1], (int)x + s[0], (int)y + s[1], 1, COLOUR_GREY);
}

void TrainWheels(CELLPICTURE* p, double u0, double u1, double v, int frame) {
    for (int k = 0; k < 4; ++k)
        Wheel(p, {u0 + 0.15 + (u1 - u0 - 0.3) * k / 3.0, v, 6}, frame);
}

CELLPICTURE TrainPart(int part, int frame) {
    CELLPICTURE p(170, 150, 70, 110);
    ISOFRAME f = p.Frame();
    const double v0 = 0.32, v1 = 0.68;
    uint8_t chassis = SampleColour(50, 50, 55);
    switch (part) {
    case 0: { // the engine, its chimney at the front (x + 1)
        uint8_t green = SampleColour(30, 120, 60);
        DrawIsoBox(&p.image, f, {-1.3, 1.2, v0, v1, 3, 10}, chassis, chassis, chassis);
        DrawIsoBox(&p.image, f, {-1.25, -0.25, v0 - 0.02, v1 + 0.02, 10, 38}, green,
                   Shade(green, 85), Shade(green, 115));
        DrawIsoOpening(&p.image, f, {-1.25, -0.25, v0, v1 + 0.02, 10, 38}, true, 0.2, 0.8, 24, 33,
                       SampleColour(200, 230, 250));
        DrawIsoBox(&p.image, f, {-1.3, -0.2, v0 - 0.04, v1 + 0.04, 38, 41}, COLOUR_BLACK,
                   COLOUR_BLACK, COLOUR_BLACK);
        ISOBOX boiler = {-0.25, 1.15, v0 + 0.04, v1 - 0.04, 10, 27};
        DrawIsoBox(&p.image, f, boiler, Shade(green, 120), Shade(green, 90), green);
        DrawIsoOpening(&p.image, f, boiler, true, 0.05, 0.95, 19, 21, SampleColour(230, 190, 60));
        DrawIsoBox(&p.image, f, {0.8, 0.98, 0.43, 0.57, 27, 40}, COLOUR_BLACK, COLOUR_BLACK,
                   COLOUR_DARK_GREY);
        DrawIsoBox(&p.image, f, {1.15, 1.22, v0, v1, 5, 11}, SampleColour(200, 30, 30),
                   SampleColour(170, 20, 20), SampleColour(220, 40, 40));
        TrainWheels(&p, -1.3, 1.2, v1, frame);
        // Puffs of smoke rise from the chimney and drift back as the engine runs on.
        for (int k = 0; k < 3; ++k) {
            int age = (frame + 3 * k) % TRAIN_FRAMES;
            FillIsoDisc(&p.image, f, 0.9 - 0.12 * age, 0.5, 44 + 3 * age, 0.05 + 0.012 * age,
                        age < 5 ? (uint8_t)COLOUR_WHITE : SampleColour(200, 200, 200));
        }
        break;
    }
    case 1: { // a coach with its row of windows
        uint8_t maroon = SampleColour(140, 30, 40);
        DrawIsoBox(&p.image, f, {-1.2, 1.1, v0, v1, 5, 30}, maroon, Shade(maroon, 80),
                   Shade(maroon, 110));
        for (int w = 0; w < 5; ++w)
            DrawIsoOpening(&p.image, f, {-1.2, 1.1, v0, v1, 5, 30}, true, 0.06 + 0.19 * w,
                           0.19 + 0.19 * w, 15, 25, SampleColour(200, 230, 250));
        DrawIsoBox(&p.image, f, {-1.25, 1.15, v0 - 0.03, v1 + 0.03, 30, 33}, COLOUR_GREY,
                   COLOUR_DARK_GREY, COLOUR_GREY);
        TrainWheels(&p, -1.2, 1.1, v1, frame);
        break;
    }
    case 2: { // a goods wagon of planks, its sliding door in the middle
        uint8_t wood = SampleColour(150, 95, 50);
        ISOBOX body = {-1.2, 1.1, v0, v1, 5, 28};
        DrawIsoBox(&p.image, f, body, Shade(wood, 90), Shade(wood, 80), wood);
        for (int k = 1; k < 4; ++k)
            DrawIsoOpening(&p.image, f, body, true, 0, 1, 5 + 5.75 * k, 6 + 5.75 * k,
                           Shade(wood, 60));
        DrawIsoOpening(&p.image, f, body, true, 0.38, 0.62, 7, 26, Shade(wood, 55));
        TrainWheels(&p, -1.2, 1.1, v1, frame);
        break;
    }
    default: { // the van at the tail, its lamp blinking
        uint8_t red = SampleColour(190, 40, 30);
        ISOBOX body = {-1.2, 0.9, v0, v1, 5, 28};
        DrawIsoBox(&p.image, f, body, Shade(red, 90), Shade(red, 80), red);
        DrawIsoBox(&p.image, f, {-0.7, -0.1, v0 + 0.05, v1 - 0.05, 28, 37}, Shade(red, 90),
                   Shade(red, 75), Shade(red, 95));
        DrawIsoOpening(&p.image, f, body, true, 0.55, 0.85, 14, 23, SampleColour(200, 230, 250));
        FillIsoDisc(&p.image, f, -1.15, v1, 22, 0.04,
                    frame % 4 < 2 ? SampleColour(255, 60, 40) : SampleColour(90, 20, 20));
        TrainWheels(&p, -1.2, 0.9, v1, frame);
        break;
    }
    }
    return p;
}

std::vector<uint8_t> TrainCar(SPRITEBANK* bank, int id) {
    const int part = id - 632;
    BANKEDENTRY entry(bank, TRAIN_FRAMES);
    for (int f = 0; f < TRAIN_FRAMES; ++f) {
        std::string key = "train" + std::to_string(part) + "." + std::to_string(f);
        entry.Add(
            Carried((uint16_t)f, entry.Image(key, TrainPart(part, f)), DIR_RIGHT, TRAIN_FRAMES));
    }
    return entry.Bytes();
}

// ---- The park keeper: a figure in green with a cap, strolling its round.

std::vector<uint8_t> Patrol(SPRITEBANK* bank, int facing) {
    FIGURELOOK look;
    look.body = SampleColour(40, 100, 60);
    look.hair = SampleColour(70, 50, 30);
    look.hat = SampleColour(30, 60, 40);
    look.head = HEAD_CAP;
    look.initial = '*';
    int hx, hy;
    FigureHotSpot(false, &hx, &hy);
    BANKEDENTRY entry(bank, PATROL_FRAMES);
    for (int f = 0; f < PATROL_FRAMES; ++f) {
        FIGUREPOSE pose;
        pose.facing = facing;
        pose.walking = true;
        pose.phase = (f + 1) % 10 / 10.0;
        pose.lift = (f + 1) % 5 == 0 ? 1 : 0;
        uint16_t image = entry.Image(FigureKey(look, pose), DrawFigure(look, pose), hx, hy);
        entry.Add(Carried((uint16_t)f, image, facing, PATROL_FRAMES));
    }
    return entry.Bytes();
}

// ---- The shuttle: three hover vehicles running along y over road or harbour water, each seen
// going either way.

// The hover skirt the shuttles ride on, over road and water alike, and the spray it throws up
// round its rim, which moves on every frame.
void Skirt(CELLPICTURE* p, const ISOBOX& body, int frame) {
    ISOFRAME f = p->Frame();
    ISOBOX skirt = {body.u0 - 0.04, body.u1 + 0.04, body.v0 - 0.04, body.v1 + 0.04, 0, 5};
    DrawIsoBox(&p->image, f, skirt, COLOUR_DARK_GREY, COLOUR_BLACK, COLOUR_DARK_GREY);
    for (int k = 0; k < 6; ++k) {
        double t = (k + (frame % 3) / 3.0) / 6.0;
        FillIsoDisc(&p->image, f, skirt.u1 + 0.03, skirt.v0 + (skirt.v1 - skirt.v0) * t, 1, 0.03,
                    k % 2 ? (uint8_t)COLOUR_WHITE : SampleColour(200, 220, 230));
        FillIsoDisc(&p->image, f, skirt.u0 + (skirt.u1 - skirt.u0) * t, skirt.v1 + 0.03, 1, 0.03,
                    k % 2 ? SampleColour(200, 220, 230) : (uint8_t)COLOUR_WHITE);
    }
}

// The end toward y + 1 is the one in sight: the front when the vehicle comes that way, else its
// back.
void VehicleEnd(CELLPICTURE* p, const ISOBOX& body, bool front, double z0, double z1) {
    ISOFRAME f = p->Frame();
    uint8_t glass = SampleColour(150, 200, 240);
    if (front) {
        DrawIsoOpening(&p->image, f, body, true, 0.12, 0.88, z0, z1, glass);
        FillIsoDisc(&p->image, f, body.u0 + 0.08, body.v1, 9, 0.025, COLOUR_WHITE);
        FillIsoDisc(&p->image, f, body.u1 - 0.08, body.v1, 9, 0.025, COLOUR_WHITE);
    } else {
        DrawIsoOpening(&p->image, f, body, true, 0.25, 0.75, z0 + 3, z1, glass);
        FillIsoDisc(&p->image, f, body.u0 + 0.08, body.v1, 9, 0.025, SampleColour(230, 30, 30));
        FillIsoDisc(&p->image, f, body.u1 - 0.08, body.v1, 9, 0.025, SampleColour(230, 30, 30));
    }
}

CELLPICTURE Vehicle(int look, bool comingDown, int frame) {
    CELLPICTURE p(120, 110, 20, 70);
    ISOFRAME f = p.Frame();
    uint8_t glass = SampleColour(60, 90, 140);
    // Every body rides its skirt, 5 pixels up.
    switch (look) {
    case 0: { // a yellow bus
        uint8_t yellow = SampleColour(240, 200, 40);
        ISOBOX body = {0.27, 0.73, 0.04, 0.96, 5, 30};
        Skirt(&p, body, frame);
        DrawIsoBox(&p.image, f, body, SampleColour(250, 240, 200), Shade(yellow, 85), yellow);
        for (int w = 0; w < 4; ++w)
            DrawIsoOpening(&p.image, f, body, false, 0.08 + 0.22 * w, 0.25 + 0.22 * w, 16, 26,
                           glass);
        VehicleEnd(&p, body, comingDown, 14, 27);
        break;
    }
    case 1: { // an ice-cream van with a cone on its roof
        ISOBOX body = {0.28, 0.72, 0.1, 0.9, 5, 25};
        uint8_t pink = SampleColour(250, 150, 190);
        Skirt(&p, body, frame);
        DrawIsoBox(&p.image, f, body, SampleColour(250, 250, 250), SampleColour(220, 220, 225),
                   SampleColour(245, 245, 245));
        DrawIsoOpening(&p.image, f, body, false, 0, 1, 9, 12, pink);
        DrawIsoOpening(&p.image, f, body, false, 0.3, 0.7, 14, 22, glass);
        VehicleEnd(&p, body, comingDown, 13, 22);
        double cx = f.x + (0.5 - 0.5) * 40, cy = f.y + (0.5 + 0.5) * 20 - 25;
        const double xs[3] = {cx - 4, cx + 4, cx}, ys[3] = {cy - 10, cy - 10, cy};
        FillPolygon(&p.image, xs, ys, 3, SampleColour(210, 150, 80));
        FillDisc(&p.image, (int)cx, (int)cy - 12, 4, pink);
        break;
    }
    default: { // a little red car
        uint8_t red = SampleColour(210, 40, 40);
        ISOBOX lower = {0.3, 0.7, 0.12, 0.88, 5, 13}, cabin = {0.33, 0.67, 0.3, 0.72, 13, 22};
        Skirt(&p, lower, frame);
        DrawIsoBox(&p.image, f, lower, Shade(red, 110), Shade(red, 80), red);
        DrawIsoBox(&p.image, f, cabin, Shade(red, 110), glass, glass);
        VehicleEnd(&p, lower, comingDown, 7, 12);
        break;
    }
    }
    return p;
}

// Index look * 2 + way: way 0 runs toward y - 1, way 1 toward y + 1.
std::vector<uint8_t> Shuttle(SPRITEBANK* bank, int index) {
    const int look = index / 2;
    const bool down = index % 2 == 1;
    BANKEDENTRY entry(bank, SHUTTLE_FRAMES);
    for (int f = 0; f < SHUTTLE_FRAMES; ++f) {
        std::string key = "shuttle" + std::to_string(index) + "." + std::to_string(f % 3);
        uint16_t image = entry.Image(key, Vehicle(look, down, f));
        entry.Add(Carried((uint16_t)f, image, down ? DIR_DOWN : DIR_UP, SHUTTLE_FRAMES));
    }
    return entry.Bytes();
}
} // namespace

bool IsAmbientAnimation(int id) {
    return (id >= 256 && id <= 259) || (id >= 632 && id <= 645);
}

std::vector<uint8_t> AmbientAnimation(SPRITEBANK* bank, int id) {
    if (id >= 256 && id <= 259) return Runner(bank, id);
    if (id >= 632 && id <= 635) return TrainCar(bank, id);
    if (id >= 636 && id <= 639) return Patrol(bank, id - 636);
    return Shuttle(bank, id - 640);
}
