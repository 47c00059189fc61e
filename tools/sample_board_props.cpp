// The gift box and the chooser's cursor. The box stands on the centre of its square, drawn in the
// board's projection; the cursor is a yellow arrow pointing down at its tip, over a ring that
// marks the point.
#include "tools/sample_board_props.h"

#include <string>

#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"

namespace {
enum : int {
    TIP_X = 40, // where every cursor frame points
    TIP_Y = 20,
};

CELLPICTURE GiftBox() {
    CELLPICTURE p(80, 100, 0, 60);
    ISOFRAME f = p.Frame();
    uint8_t red = SampleColour(220, 40, 60), ribbon = SampleColour(250, 220, 40);
    DrawIsoBox(&p.image, f, {0.33, 0.67, 0.33, 0.67, 0, 20}, red, Shade(red, 80), red);
    ISOBOX lid = {0.3, 0.7, 0.3, 0.7, 20, 25};
    DrawIsoBox(&p.image, f, lid, Shade(red, 115), Shade(red, 70), Shade(red, 90));
    DrawIsoLine(&p.image, f, {0.3, 0.5, 25}, {0.7, 0.5, 25}, 2, ribbon);
    DrawIsoLine(&p.image, f, {0.5, 0.3, 25}, {0.5, 0.7, 25}, 2, ribbon);
    FillIsoDisc(&p.image, f, 0.44, 0.5, 28, 0.05, ribbon);
    FillIsoDisc(&p.image, f, 0.56, 0.5, 28, 0.05, ribbon);
    ISOBOX body = {0.33, 0.67, 0.33, 0.67, 0, 20};
    DrawIsoFaceText(&p.image, f, body, true, 10, "?", COLOUR_WHITE);
    DrawIsoFaceText(&p.image, f, body, false, 10, "?", COLOUR_WHITE);
    return p;
}

CELLPICTURE GroundShadow(double radius) {
    CELLPICTURE p(80, 40, 0, 0);
    FillEllipse(&p.image, 40, 20, (int)(radius * 56), (int)(radius * 28), COLOUR_SHADOW, true);
    return p;
}

// The arrow: a shaft and a head pointing down, yellow in a black rim with a white edge where
// the light falls; its tip at the bottom middle, (13, 33).
IMAGE8 Arrow(int* tipX, int* tipY) {
    IMAGE8 image = NewImage(27, 36, COLOUR_KEY);
    auto shape = [&](int grow, uint8_t colour) {
        FillRect(&image, 8 - grow, 1 - grow, 11 + 2 * grow, 17 + grow, colour);
        const double xs[3] = {1.0 - 2 * grow, 26.0 + 2 * grow, 13.5};
        const double ys[3] = {16.0 - grow, 16.0 - grow, 34.0 + grow};
        FillPolygon(&image, xs, ys, 3, colour);
    };
    shape(1, COLOUR_BLACK);
    shape(0, SampleColour(255, 215, 40));
    FillRect(&image, 8, 1, 2, 16, COLOUR_WHITE);
    *tipX = 13, *tipY = 33;
    return image;
}

// A ring round the tip, `size` of its full width (0..1).
IMAGE8 Ring(double size) {
    IMAGE8 image = NewImage(56, 30, COLOUR_KEY);
    int rx = (int)(26 * size) + 1, ry = (int)(13 * size) + 1;
    FillEllipse(&image, 28, 15, rx, ry, SampleColour(255, 215, 40));
    if (rx > 3) FillEllipse(&image, 28, 15, rx - 3, ry - 2, COLOUR_KEY);
    return image;
}

void CursorFrame(BANKEDENTRY* entry, uint16_t frame, int lift, double ring) {
    int ringStep = (int)(ring * 8 + 0.5);
    uint16_t ringImage = entry->Image("cursorring" + std::to_string(ringStep), Ring(ringStep / 8.0),
                                      TIP_X - 28, TIP_Y - 15);
    int tx, ty;
    IMAGE8 arrow = Arrow(&tx, &ty);
    uint16_t arrowImage = entry->Image("cursorarrow", arrow, TIP_X - tx, TIP_Y - ty);
    entry->Add(AnimPart(frame, ringImage, 0, 0));
    entry->Add(AnimPart(frame, arrowImage, 0, (int16_t)-lift));
}
} // namespace

std::vector<uint8_t> GiftBoxAnimation(SPRITEBANK* bank) {
    static const int kLift[16] = {0, 0, 0, 0, 0, 0, 0, 0, 2, 6, 9, 10, 9, 6, 2, 0};
    BANKEDENTRY entry(bank, 16);
    uint16_t box = entry.Image("giftbox", GiftBox());
    for (int f = 0; f < 16; ++f) {
        // The shadow shrinks as the box rises.
        double radius = 0.22 - 0.006 * kLift[f];
        uint16_t shadow =
            entry.Image("giftshadow" + std::to_string(kLift[f]), GroundShadow(radius));
        entry.Add(AnimPart((uint16_t)f, shadow, 0, 0));
        entry.Add(AnimPart((uint16_t)f, box, 0, (int16_t)-kLift[f]));
    }
    return entry.Bytes();
}

bool IsChooserCursor(int id) {
    return id == CURSOR_OPENING || id == CURSOR_IDLE || id == CURSOR_CLOSING;
}

std::vector<uint8_t> ChooserCursorAnimation(SPRITEBANK* bank, int id) {
    static const int kBob[12] = {0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0};
    static const int kDrop[8] = {56, 40, 26, 14, 6, 2, 0, 0};
    static const int kRise[8] = {0, 4, 10, 18, 28, 40, 54, 70};
    if (id == CURSOR_IDLE) {
        BANKEDENTRY entry(bank, 12);
        for (int f = 0; f < 12; ++f)
            CursorFrame(&entry, (uint16_t)f, kBob[f], 1.0);
        return entry.Bytes();
    }
    BANKEDENTRY entry(bank, 8, 1);
    for (int f = 0; f < 8; ++f) {
        bool opening = id == CURSOR_OPENING;
        CursorFrame(&entry, (uint16_t)f, opening ? kDrop[f] : kRise[f],
                    opening ? f / 7.0 : 1.0 - f / 7.0);
    }
    return entry.Bytes();
}
