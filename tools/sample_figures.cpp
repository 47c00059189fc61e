// The sample board figures. A figure is drawn at the normal size on its canvas, feet at a fixed
// point: shadow, legs, body with the initial, arms, head with its face or the back of its hair,
// and its hat; then outlined so that it reads on any ground. The small figure is the normal one
// halved, with its initial in a tiny font of its own.
#include "tools/sample_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/map_records.h"
#include "engine/game_counts.h"
#include "players/character_table.h"
#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_pictures.h"

namespace {
enum : int {
    CANVAS_W = 40,
    CANVAS_H = 72,
    FEET_X = 20, // on the normal canvas
    FEET_Y = 66,
};

uint8_t Skin() {
    return SampleColour(250, 210, 170);
}

// Where the parts of a figure go: x across the screen, y up from the feet, in pixels of the
// normal size; `lift` raises all of it.
struct BODYFRAME {
    int lift;
    int X(double x) const { return FEET_X + (int)std::lround(x); }
    int Y(double y) const { return FEET_Y - lift - (int)std::lround(y); }
};

// The side of the screen the figure looks to (+1 right) and whether its face shows.
int ScreenSide(int facing) {
    return facing == DIR_UP || facing == DIR_RIGHT ? 1 : -1;
}

bool FaceShows(int facing) {
    return facing == DIR_DOWN || facing == DIR_RIGHT;
}

void Legs(IMAGE8* image, const BODYFRAME& f, const FIGURELOOK& look, const FIGUREPOSE& pose) {
    int side = ScreenSide(pose.facing);
    // Toward the viewer is down the screen, away from it up.
    int depth = FaceShows(pose.facing) ? 1 : -1;
    double stride = pose.walking ? std::sin(kTurn * pose.phase) : 0;
    double swing = pose.walking ? std::cos(kTurn * pose.phase) : 0;
    uint8_t trousers = Shade(look.body, 45), boot = SampleColour(110, 60, 20);
    for (int leg = 0; leg < 2; ++leg) {
        double ahead = leg ? -stride : stride;
        double footLift = std::max(0.0, leg ? -swing : swing) * 2.5;
        double hip = (leg ? 3 : -3);
        double fx = hip + ahead * 5 * side, fy = footLift - ahead * 1.5 * depth;
        DrawLine(image, f.X(hip), f.Y(15), f.X(fx), f.Y(fy + 2), 4, trousers);
        int shoeW = pose.boots ? 7 : 5, shoeH = pose.boots ? 5 : 2;
        int shoeX = side > 0 ? f.X(fx) - 2 : f.X(fx) - shoeW + 3;
        FillRect(image, shoeX, f.Y(fy + shoeH - 1), shoeW, shoeH,
                 pose.boots ? boot : (uint8_t)COLOUR_BLACK);
    }
}

void Body(IMAGE8* image, const BODYFRAME& f, const FIGURELOOK& look, const FIGUREPOSE& pose) {
    int side = ScreenSide(pose.facing);
    FillRect(image, f.X(-7), f.Y(31), 15, 17, look.body);
    // The side it turns toward in shade, so that the body reads as turned that way.
    FillRect(image, side > 0 ? f.X(5) : f.X(-7), f.Y(31), 3, 17, Shade(look.body, 75));
    FillRect(image, f.X(-7), f.Y(15), 15, 2, Shade(look.body, 40)); // the belt
    if (!look.small && look.initial) {
        std::string initial(1, look.initial);
        DrawText(image, f.X(-4), f.Y(33), initial, COLOUR_WHITE, 1, COLOUR_BLACK);
    }
}

void Arm(IMAGE8* image, const BODYFRAME& f, uint8_t sleeve, double sx, double hx, double hy) {
    DrawLine(image, f.X(sx), f.Y(29), f.X(hx), f.Y(hy), 3, sleeve);
    FillDisc(image, f.X(hx), f.Y(hy), 2, Skin());
}

void Arms(IMAGE8* image, const BODYFRAME& f, const FIGURELOOK& look, const FIGUREPOSE& pose) {
    int side = ScreenSide(pose.facing);
    uint8_t sleeve = Shade(look.body, 85);
    double stride = pose.walking ? std::sin(kTurn * pose.phase) : 0;
    for (int arm = 0; arm < 2; ++arm) {
        double sx = arm ? 8 : -8;
        bool held = pose.arms == ARMS_HOLD && arm == (side > 0);
        if (held) {
            Arm(image, f, sleeve, sx, sx + side * 3, 44);
            continue;
        }
        switch (pose.arms) {
        case ARMS_UP: Arm(image, f, sleeve, sx, sx * 1.4, 45); break;
        case ARMS_WAVE:
            if (arm == (side > 0))
                Arm(image, f, sleeve, sx, sx * 1.3 + (pose.phase < 0.5 ? 2 : -2), 44);
            else
                Arm(image, f, sleeve, sx, sx, 17);
            break;
        case ARMS_DOWN: Arm(image, f, sleeve, sx, sx * 0.9, 16); break;
        default: {
            // Each arm swings with the leg of the other side.
            double ahead = arm ? stride : -stride;
            Arm(image, f, sleeve, sx, sx + ahead * 4 * side, 18 + std::fabs(ahead));
            break;
        }
        }
    }
}

// Hair that falls behind the head to the shoulders, drawn before the head.
void HairBehind(IMAGE8* image, const BODYFRAME& f, const FIGURELOOK& look) {
    if (look.head == HEAD_LONG_HAIR) FillRect(image, f.X(-8), f.Y(42), 17, 14, look.hair);
}

void Face(IMAGE8* image, const BODYFRAME& f, const FIGUREPOSE& pose, double cx, double cy) {
    int side = ScreenSide(pose.facing);
    for (int eye = -1; eye <= 1; eye += 2) {
        double ex = cx + side * 1.5 + eye * 2.5;
        if (pose.eyesShut)
            FillRect(image, f.X(ex) - 1, f.Y(cy), 2, 1, COLOUR_BLACK);
        else
            FillRect(image, f.X(ex), f.Y(cy + 1), 1, 2, COLOUR_BLACK);
    }
    uint8_t mouth = pose.bowed ? (uint8_t)COLOUR_DARK_GREY : (uint8_t)COLOUR_PRICE;
    FillRect(image, f.X(cx + side * 1.5) - 1, f.Y(cy - 3), 3, 1, mouth);
}

void Head(IMAGE8* image, const BODYFRAME& f, const FIGURELOOK& look, const FIGUREPOSE& pose) {
    int side = ScreenSide(pose.facing);
    double cx = pose.bowed ? side : 0, cy = pose.bowed ? 37 : 39;
    bool face = FaceShows(pose.facing);
    if (look.head == HEAD_DUMMY) {
        FillDisc(image, f.X(cx), f.Y(cy), 7, look.body);
        FillRect(image, f.X(cx - 5), f.Y(cy), 11, 1, Shade(look.body, 70)); // the seam
        return;
    }
    FillDisc(image, f.X(cx), f.Y(cy), 7, Skin());
    if (face) {
        // The fringe: a cap of hair over the top of the head.
        for (int dy = 3; dy <= 7; ++dy)
            for (int dx = -7; dx <= 7; ++dx)
                if (dx * dx + dy * dy <= 49 && !(dy == 3 && (dx + side * 2) * side > 2))
                    FillRect(image, f.X(cx + dx), f.Y(cy + dy), 1, 1, look.hair);
        Face(image, f, pose, cx, cy);
    } else {
        FillDisc(image, f.X(cx), f.Y(cy + 1), 7, look.hair); // the back of the head
    }
}

// The upper half of an ellipse standing on height `base`: a cap's or a bowler's crown.
void Dome(IMAGE8* image, const BODYFRAME& f, double cx, double base, double rx, double ry,
          uint8_t colour) {
    for (int dy = 0; dy <= (int)ry; ++dy) {
        double half = rx * std::sqrt(1.0 - (dy / ry) * (dy / ry));
        int from = f.X(cx - half), to = f.X(cx + half);
        FillRect(image, from, f.Y(base + dy), to - from + 1, 1, colour);
    }
}

void Hat(IMAGE8* image, const BODYFRAME& f, const FIGURELOOK& look, const FIGUREPOSE& pose) {
    int side = ScreenSide(pose.facing);
    double cx = pose.bowed ? side : 0, top = pose.bowed ? 44 : 46; // the top of the head
    switch (look.head) {
    case HEAD_TOP_HAT:
        FillRect(image, f.X(cx - 9), f.Y(top), 19, 2, look.hat);
        FillRect(image, f.X(cx - 6), f.Y(top + 12), 13, 12, look.hat);
        FillRect(image, f.X(cx - 6), f.Y(top + 3), 13, 2, look.body); // the band
        break;
    case HEAD_CAP:
        Dome(image, f, cx, top - 5, 8, 6, look.hat);
        // The peak, toward the way the figure looks.
        FillRect(image, side > 0 ? f.X(cx + 2) : f.X(cx - 12), f.Y(top - 4), 11, 2,
                 Shade(look.hat, 70));
        break;
    case HEAD_BUN: FillDisc(image, f.X(cx), f.Y(top + 3), 4, look.hair); break;
    case HEAD_SPIKES:
        for (int k = -2; k <= 2; ++k)
            DrawLine(image, f.X(cx + k * 3), f.Y(top - 3), f.X(cx + k * 4.5),
                     f.Y(top + 4 - std::abs(k)), 2, look.hair);
        break;
    case HEAD_BOWLER:
        Dome(image, f, cx, top - 3, 6, 6, look.hat);
        FillRect(image, f.X(cx - 9), f.Y(top - 2), 19, 2, look.hat);
        break;
    default: break;
    }
}

// Greys every colour but the transparent one (a player out of action).
void Grey(IMAGE8* image) {
    const uint8_t* p = SamplePalette();
    for (uint8_t& c : image->pixels) {
        if (c == COLOUR_KEY) continue;
        int v = (p[c * 3] * 3 + p[c * 3 + 1] * 5 + p[c * 3 + 2] * 2) * 4 / 10;
        c = SampleColour(v, v, v);
    }
}

// A dark rim round the figure, on the transparent pixels beside it.
void Outline(IMAGE8* image, uint8_t ink) {
    IMAGE8 in = *image;
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < in.width && y < in.height &&
               in.pixels[(size_t)y * in.width + x] != COLOUR_KEY;
    };
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            if (!solid(x, y) &&
                (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
                image->pixels[(size_t)y * in.width + x] = ink;
}

// Half the size: each 2 x 2 block takes the colour most of its pixels have, transparent when
// fewer than two are drawn.
IMAGE8 Halve(const IMAGE8& in) {
    IMAGE8 out = NewImage(in.width / 2, in.height / 2, COLOUR_KEY);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            uint8_t c[4];
            int drawn = 0;
            for (int k = 0; k < 4; ++k) {
                c[k] = in.pixels[(size_t)(2 * y + k / 2) * in.width + 2 * x + k % 2];
                drawn += c[k] != COLOUR_KEY;
            }
            if (drawn < 2) continue;
            int best = -1, bestCount = 0;
            for (int k = 0; k < 4; ++k) {
                if (c[k] == COLOUR_KEY) continue;
                int count = (int)std::count(c, c + 4, c[k]);
                if (count > bestCount) best = k, bestCount = count;
            }
            out.pixels[(size_t)y * out.width + x] = c[best];
        }
    return out;
}

// The ground shadow under the feet, where the figure leaves the canvas clear.
void Shadow(IMAGE8* image, int feetX, int feetY, int rx, int ry) {
    IMAGE8 shadow = NewImage(image->width, image->height, COLOUR_KEY);
    FillEllipse(&shadow, feetX, feetY, rx, ry, COLOUR_SHADOW, true);
    for (size_t i = 0; i < image->pixels.size(); ++i)
        if (image->pixels[i] == COLOUR_KEY) image->pixels[i] = shadow.pixels[i];
}
} // namespace

FIGURELOOK CharacterLook(int character, bool small) {
    static const FIGUREHEAD kHeads[CHARACTER_COUNT] = {
        HEAD_TOP_HAT, HEAD_CAP, HEAD_LONG_HAIR, HEAD_BUN, HEAD_SPIKES, HEAD_BOWLER, HEAD_TOP_HAT};
    FIGURELOOK look;
    look.body = CharacterColour(character);
    look.hair = Shade(look.body, 70);
    look.hat = look.hair;
    if (character == 0) look.hat = COLOUR_BLACK;
    if (character == 5) look.hat = SampleColour(90, 50, 20);
    if (character == 6) look.hat = SampleColour(250, 220, 40);
    const int known = (character % CHARACTER_COUNT + CHARACTER_COUNT) % CHARACTER_COUNT;
    look.head = kHeads[known];
    look.initial = g_Characters[known].name[0];
    look.small = small;
    return look;
}

FIGURELOOK StandInLook() {
    FIGURELOOK look;
    look.body = SampleColour(200, 160, 100);
    look.hair = look.hat = look.body;
    look.head = HEAD_DUMMY;
    look.initial = 'S';
    return look;
}

void FigureHotSpot(bool small, int* x, int* y) {
    int scale = small ? 2 : 1;
    *x = 40 - FEET_X / scale;
    *y = 20 - FEET_Y / scale;
}

IMAGE8 DrawFigure(const FIGURELOOK& look, const FIGUREPOSE& pose) {
    IMAGE8 image = NewImage(CANVAS_W, CANVAS_H, COLOUR_KEY);
    BODYFRAME f{pose.lift};
    // Back to front: legs, hair that falls behind the head, body, arms, head and hat.
    Legs(&image, f, look, pose);
    HairBehind(&image, f, look);
    Body(&image, f, look, pose);
    Arms(&image, f, look, pose);
    Head(&image, f, look, pose);
    Hat(&image, f, look, pose);
    if (pose.grey) Grey(&image);
    uint8_t rim = SampleColour(30, 24, 20);
    if (!look.small) {
        Outline(&image, rim);
        if (pose.shadow) Shadow(&image, FEET_X, FEET_Y, 11, 4);
        return image;
    }
    IMAGE8 small = Halve(image);
    if (look.initial)
        DrawTinyText(&small, FEET_X / 2 - 1, (FEET_Y - pose.lift - 29) / 2,
                     std::string(1, look.initial), COLOUR_WHITE);
    Outline(&small, rim);
    if (pose.shadow) Shadow(&small, FEET_X / 2, FEET_Y / 2, 6, 2);
    return small;
}

void FigureRaisedHand(const FIGURELOOK& look, const FIGUREPOSE& pose, int* x, int* y) {
    int side = ScreenSide(pose.facing), scale = look.small ? 2 : 1, hx, hy;
    FigureHotSpot(look.small, &hx, &hy);
    BODYFRAME f{pose.lift};
    *x = hx + f.X(side * 11) / scale;
    *y = hy + f.Y(44) / scale;
}

bool FigureTearPoint(const FIGURELOOK& look, const FIGUREPOSE& pose, int* x, int* y) {
    if (!FaceShows(pose.facing)) return false;
    int side = ScreenSide(pose.facing), scale = look.small ? 2 : 1, hx, hy;
    FigureHotSpot(look.small, &hx, &hy);
    BODYFRAME f{pose.lift};
    // The eye as Face() places it, its head moved aside when bowed.
    double cx = pose.bowed ? side : 0, cy = pose.bowed ? 37 : 39;
    *x = hx + f.X(cx + side * 1.5 - 2.5) / scale;
    *y = hy + f.Y(cy - 1) / scale;
    return true;
}

IMAGE8 DrawFigureShadow(bool small) {
    int scale = small ? 2 : 1;
    IMAGE8 image = NewImage(CANVAS_W / scale, CANVAS_H / scale, COLOUR_KEY);
    Shadow(&image, FEET_X / scale, FEET_Y / scale, small ? 6 : 11, small ? 2 : 4);
    return image;
}

std::string FigureKey(const FIGURELOOK& look, const FIGUREPOSE& pose) {
    char key[96];
    snprintf(key, sizeof key, "fig%u.%u.%u.%d.%c%d|%d.%.3f%d%d%d%d%d%d%d%d", look.body, look.hair,
             look.hat, look.head, look.initial ? look.initial : '-', look.small, pose.facing,
             pose.walking ? pose.phase : 0.0, pose.walking, pose.arms, pose.lift, pose.eyesShut,
             pose.bowed, pose.boots, pose.grey, pose.shadow);
    return key;
}
