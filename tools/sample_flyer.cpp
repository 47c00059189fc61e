// The flyer's pictures: it flies toward the right of the screen, so the plane's nose and the
// bird's head point right; the shadow is a dark oval, translucent where the game draws it.
#include "tools/sample_flyer.h"

#include <initializer_list>
#include <vector>

#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"

namespace {
void Polygon(IMAGE8* image, std::initializer_list<double> xy, uint8_t colour) {
    std::vector<double> xs, ys;
    for (auto it = xy.begin(); it != xy.end(); it += 2) {
        xs.push_back(*it);
        ys.push_back(*(it + 1));
    }
    FillPolygon(image, xs.data(), ys.data(), (int)xs.size(), colour);
}

// A small plane seen from above and behind its right wing: the far wing behind the body, the
// near one in front; its propeller blade upright (frame 0) or flat (frame 1).
IMAGE8 Plane(int frame) {
    IMAGE8 image = NewImage(56, 30, COLOUR_KEY);
    uint8_t body = SampleColour(230, 60, 50), wing = SampleColour(250, 240, 230);
    Polygon(&image, {21, 13, 31, 13, 26, 2, 19, 2}, SampleColour(190, 185, 180)); // far wing
    Polygon(&image, {4, 15, 12, 15, 8, 4, 4, 4}, body);                           // tail fin
    FillEllipse(&image, 27, 15, 20, 5, body);                                     // fuselage
    FillEllipse(&image, 35, 12, 4, 3, SampleColour(150, 200, 240));               // cockpit
    Polygon(&image, {20, 16, 32, 16, 26, 28, 16, 28}, wing);                      // near wing
    FillRect(&image, 9, 17, 7, 3, wing);                                          // tailplane
    FillRect(&image, 47, 14, 3, 3, COLOUR_DARK_GREY);                             // spinner
    if (frame == 0)
        FillRect(&image, 50, 6, 2, 18, COLOUR_GREY);
    else
        FillRect(&image, 50, 14, 5, 2, COLOUR_GREY);
    return image;
}

// A big white bird beating its wings: up, level, down.
IMAGE8 Bird(int frame) {
    IMAGE8 image = NewImage(48, 36, COLOUR_KEY);
    uint8_t white = SampleColour(245, 245, 240), grey = SampleColour(170, 170, 180);
    FillEllipse(&image, 22, 18, 11, 4, white);                  // the body
    FillDisc(&image, 35, 16, 4, white);                         // the head
    FillRect(&image, 39, 16, 5, 2, SampleColour(250, 170, 30)); // the beak
    FillRect(&image, 36, 14, 1, 1, COLOUR_BLACK);               // the eye
    static const int kTip[3] = {2, 16, 32};
    for (int side = 0; side < 2; ++side) {
        int baseX = 18 + side * 6, tipX = 10 + side * 6;
        DrawLine(&image, baseX, 17, tipX, kTip[frame], 4, side ? white : grey);
    }
    return image;
}

IMAGE8 Shadow() {
    IMAGE8 image = NewImage(44, 14, COLOUR_KEY);
    FillEllipse(&image, 22, 7, 20, 6, COLOUR_BLACK);
    return image;
}
} // namespace

bool IsFlyerPicture(int id) {
    return id == 72 || id == 73 || id == 74 || (id >= 536 && id <= 538);
}

IMAGE8 FlyerPicture(int id, int* hotX, int* hotY) {
    IMAGE8 image = id == 74 ? Shadow() : id <= 73 ? Plane(id - 72) : Bird(id - 536);
    *hotX = -image.width / 2;
    *hotY = -image.height / 2;
    return image;
}
