// The road objects' animations of "Tools.dat": the size gate (tool 6) rising on its square with
// an arrow on the road along its direction and a sign that says what walking against or with
// the arrow does, sinking again at its end; the transporter (tool 37) as a pad with a glowing
// ring and chevrons along its road, turning to face a figure, lifting away and landing; and the
// pictograms their fan icons carry.
#include "tools/sample_road_objects.h"

#include <algorithm>
#include <string>

#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_markers.h"
#include "tools/sample_palette.h"
#include "tools/sample_tool_table.h"
#include "tools/sprite_bank.h"

namespace {
enum : int {
    GATE_STANDING = 21, // + the direction
    GATE_END = 29,      // + the direction
    PAD_STANDING = 47,  // + the axis (direction / 2)
    PAD_FACING = 49,    // + the direction
    PAD_MOVING = 53,    // + the axis
    GATE_FAN = 269,
    PAD_FAN = 37,
    FRAMES = 6,
    PAD_X = 30,  // room beside the square
    PAD_Y = 110, // room above it, for the sign and a pad lifting off
};

// The points where a line along direction r (0 up: y - 1, 1 down, 2 left: x - 1, 3 right)
// through the middle of the square starts and ends, `reach` from the middle.
void AlongDirection(int r, double reach, ISOPOINT* from, ISOPOINT* to) {
    const double du = r == 2 ? -1 : r == 3 ? 1 : 0, dv = r == 0 ? -1 : r == 1 ? 1 : 0;
    *from = {0.5 - du * reach, 0.5 - dv * reach, 0.5};
    *to = {0.5 + du * reach, 0.5 + dv * reach, 0.5};
}

// An arrow on the road along direction r, its head at the far end.
void RoadArrow(CELLPICTURE* p, int r, double reach, int thickness, uint8_t colour) {
    ISOPOINT from, to;
    AlongDirection(r, reach, &from, &to);
    DrawIsoLine(&p->image, p->Frame(), from, to, thickness, colour);
    // The head's barbs: back along the arrow and out to either side of it.
    const double back = 0.22, side = 0.16;
    const double bu = (from.u - to.u) / (2 * reach), bv = (from.v - to.v) / (2 * reach);
    for (int s = -1; s <= 1; s += 2) {
        ISOPOINT barb = {to.u + back * bu + s * side * bv, to.v + back * bv - s * side * bu, 0.5};
        DrawIsoLine(&p->image, p->Frame(), to, barb, thickness, colour);
    }
}

// A flat sign with tiny-text lines, centred at (x, y) of the picture.
void Sign(IMAGE8* image, int x, int y, const std::string lines[], int count, uint8_t paper) {
    int w = 0;
    for (int k = 0; k < count; ++k)
        w = std::max(w, TinyTextWidth(lines[k]));
    w += 6;
    const int h = 6 * count + 4;
    FillRect(image, x - w / 2, y - h / 2, w, h, paper);
    FrameRect(image, x - w / 2, y - h / 2, w, h, COLOUR_BLACK);
    for (int k = 0; k < count; ++k)
        DrawTinyText(image, x - TinyTextWidth(lines[k]) / 2, y - h / 2 + 3 + 6 * k, lines[k],
                     COLOUR_BLACK);
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
    return text;
}

// The gate of direction r, `height` percent risen: two posts across the road, a bar between them
// carrying the sign, the arrow on the road below.
CELLPICTURE Gate(int r, int height) {
    CELLPICTURE p(80 + 2 * PAD_X, 40 + PAD_Y + 4, PAD_X, PAD_Y);
    const uint8_t post = SampleColour(120, 70, 160), bar = SampleColour(230, 180, 40);
    const double z = 44.0 * height / 100;
    const bool alongY = (r & 2) == 0; // the posts stand across the road
    ISOPOINT a = alongY ? ISOPOINT{0.1, 0.5, 0} : ISOPOINT{0.5, 0.1, 0};
    ISOPOINT b = alongY ? ISOPOINT{0.9, 0.5, 0} : ISOPOINT{0.5, 0.9, 0};
    for (ISOPOINT foot : {a, b})
        DrawIsoBox(&p.image, p.Frame(),
                   {foot.u - 0.07, foot.u + 0.07, foot.v - 0.07, foot.v + 0.07, 0, z}, post,
                   Shade(post, 80), Shade(post, 60));
    // Over the posts, so that the whole arrow reads.
    RoadArrow(&p, r, 0.5, 4, SampleColour(250, 60, 40));
    if (height < 100) return p;
    DrawIsoLine(&p.image, p.Frame(), {a.u, a.v, z}, {b.u, b.v, z}, 4, bar);
    const std::string lines[] = {Upper(kSampleTools[6].name), "AGAINST: SHRINK", "WITH: GROW"};
    Sign(&p.image, 40 + PAD_X, (int)(PAD_Y + 20 - z - 13), lines, 3, SampleColour(250, 240, 200));
    return p;
}

// The transporter's pad, `lift` pixels up and `size` percent of its width: a plate with a ring
// and chevrons; along its axis both ways (r < 0: axis -r - 1) or pointing r.
CELLPICTURE Pad(int r, int lift, int size, bool lit) {
    CELLPICTURE p(80 + 2 * PAD_X, 40 + PAD_Y + 4, PAD_X, PAD_Y);
    const double half = 0.42 * size / 100, z = lift;
    const bool whole = size == 100;
    if (whole) { // the name on a post behind the pad
        const std::string lines[] = {Upper(kSampleTools[37].name)};
        DrawIsoLine(&p.image, p.Frame(), {0.05, 0.05, 0}, {0.05, 0.05, 30}, 2, COLOUR_DARK_GREY);
        Sign(&p.image, 40 + PAD_X, PAD_Y + 2 - 34, lines, 1, SampleColour(250, 240, 200));
    }
    const uint8_t top = lit ? SampleColour(90, 230, 220) : SampleColour(40, 160, 160);
    if (lift > 0) FillIsoDisc(&p.image, p.Frame(), 0.5, 0.5, 0, half, COLOUR_SHADOW);
    DrawIsoBox(&p.image, p.Frame(), {0.5 - half, 0.5 + half, 0.5 - half, 0.5 + half, z, z + 5}, top,
               Shade(top, 70), Shade(top, 55));
    FillIsoDisc(&p.image, p.Frame(), 0.5, 0.5, z + 5, half * 0.7, COLOUR_WHITE);
    FillIsoDisc(&p.image, p.Frame(), 0.5, 0.5, z + 5, half * 0.55, top);
    if (!whole) return p;
    const uint8_t chevron = SampleColour(250, 120, 30);
    CELLPICTURE arrows(80 + 2 * PAD_X, 40 + PAD_Y + 4, PAD_X, PAD_Y);
    if (r >= 0)
        RoadArrow(&arrows, r, 0.36, 3, chevron);
    else
        for (int d = 2 * (-r - 1); d <= 2 * (-r - 1) + 1; ++d)
            RoadArrow(&arrows, d, 0.36, 3, chevron);
    // The arrows lie on the pad's top, 5 pixels up.
    DrawImage(&p.image, CropImage(arrows.image, 0, 5, arrows.image.width, arrows.image.height - 5),
              0, 0, true);
    return p;
}

bool InRange(int id, int first, int count) {
    return id >= first && id < first + count;
}

std::string Key(const char* what, int a, int b) {
    return std::string(what) + std::to_string(a) + "." + std::to_string(b);
}

// Frames of pictures made by `draw` (f 0..FRAMES - 1), held on the last by the game; the hit
// marker on frame 3 when asked for.
template <class DRAW>
std::vector<uint8_t> Frames(SPRITEBANK* bank, const std::string& key, bool hit, DRAW draw) {
    BANKEDENTRY entry(bank, FRAMES, 0x8001);
    for (int f = 0; f < FRAMES; ++f)
        entry.Add(AnimPart((uint16_t)f, entry.Image(key + "." + std::to_string(f), draw(f)), 0, 0));
    if (hit) entry.Add(AnimMarker(3, MARKER_HIT));
    return entry.Bytes();
}
} // namespace

bool IsRoadObjectAnimation(int id) {
    return InRange(id, GATE_STANDING, 4) || InRange(id, GATE_END, 4) ||
           InRange(id, PAD_STANDING, 2) || InRange(id, PAD_FACING, 4) || InRange(id, PAD_MOVING, 2);
}

std::vector<uint8_t> RoadObjectAnimation(SPRITEBANK* bank, int id, bool hit) {
    if (InRange(id, GATE_STANDING, 4))
        return Frames(bank, Key("gate up", id, 0), hit,
                      [&](int f) { return Gate(id - GATE_STANDING, 100 * (f + 1) / FRAMES); });
    if (InRange(id, GATE_END, 4)) // sinking, the last frame only its arrow fading
        return Frames(bank, Key("gate down", id, 0), hit, [&](int f) {
            return Gate(id - GATE_END, f == 0 ? 100 : 100 * (FRAMES - 1 - f) / FRAMES);
        });
    if (InRange(id, PAD_STANDING, 2)) // the ring lighting up
        return Frames(bank, Key("pad", id, 0), hit,
                      [&](int f) { return Pad(-(id - PAD_STANDING) - 1, 0, 100, f >= 3); });
    if (InRange(id, PAD_FACING, 4))
        return Frames(bank, Key("pad facing", id, 0), hit,
                      [&](int f) { return Pad(id - PAD_FACING, 0, 100, f % 2 == 1); });
    // Moving: lifting off and shrinking away (the drop plays it backwards, landing).
    return Frames(bank, Key("pad moving", id, 0), hit, [&](int f) {
        return Pad(-(id - PAD_MOVING) - 1, 14 * f, f == 0 ? 100 : 100 - 15 * f, true);
    });
}

bool DrawRoadObjectPictogram(IMAGE8* token, int id) {
    if (id != GATE_FAN && id != PAD_FAN) return false;
    const int cx = token->width / 2;
    const uint8_t arrow = SampleColour(250, 60, 40);
    if (id == GATE_FAN) { // two posts and their bar, an arrow through them
        const uint8_t post = SampleColour(120, 70, 160);
        FillRect(token, cx - 10, 8, 4, 18, post);
        FillRect(token, cx + 6, 6, 4, 18, post);
        DrawLine(token, cx - 10, 8, cx + 9, 6, 3, SampleColour(230, 180, 40));
    } else { // the pad with its ring
        const double xs[] = {cx - 16.0, (double)cx, cx + 16.0, (double)cx},
                     ys[] = {18.0, 10.0, 18.0, 26.0};
        FillPolygon(token, xs, ys, 4, SampleColour(90, 230, 220));
        FillEllipse(token, cx, 18, 8, 4, COLOUR_WHITE);
        FillEllipse(token, cx, 18, 6, 3, SampleColour(90, 230, 220));
    }
    // Up and to the right, the way a figure heading up the board walks.
    DrawLine(token, cx - 12, 26, cx + 12, 14, 2, arrow);
    DrawLine(token, cx + 12, 14, cx + 5, 14, 2, arrow);
    DrawLine(token, cx + 12, 14, cx + 9, 20, 2, arrow);
    return true;
}
