// The cell animations, one picture a frame. The bank's vault door stands open on frame 0 and
// shut on the last, where the bank rests: played backward it opens, forward it shuts. The
// shows rest on their last frame and play once when a player arrives; site 1's gate rests shut
// and raises marker 123 when it stands open; the water's rings and the town flag loop.
#include "tools/sample_map_animations.h"

#include <cmath>
#include <functional>
#include <string>

#include "tools/anim_writer.h"
#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"

namespace {
enum : uint32_t { MODE_LOOP = 0, MODE_HOLD = 0x8001 };

struct ANIMSTYLE {
    uint8_t stone, stoneDark, wood, roof;
};

ANIMSTYLE Style(SAMPLEMAPSTYLE style) {
    if (style == MAP_STYLE_OLD_TOWN)
        return {SampleColour(170, 160, 140), SampleColour(110, 100, 90), SampleColour(100, 60, 30),
                SampleColour(120, 50, 40)};
    return {SampleColour(235, 230, 215), SampleColour(170, 165, 150), SampleColour(150, 90, 40),
            SampleColour(60, 90, 160)};
}

// An animation of `pictures` pictures, each shown for `hold` frames so that the eye can follow
// it, each `height` above its diamond (0: a picture lying on the square, the size of a tile).
// Every frame carries its part, since the board may start an animation at its last frame.
struct ANIMSHAPE {
    int pictures, hold, height;
    uint32_t mode;
    uint16_t marker = 0;
    int markerPicture = 0;
};

void AddAnimation(SAMPLEMAPANIMATIONS* set, const ANIMSHAPE& shape,
                  const std::function<void(IMAGE8*, ISOFRAME, int)>& draw) {
    ANIMWRITEENTRY entry;
    entry.frameCount = (uint32_t)(shape.pictures * shape.hold);
    entry.mode = shape.mode;
    for (int p = 0; p < shape.pictures; ++p) {
        IMAGE8 image = NewImage(80, 40 + shape.height, COLOUR_KEY);
        draw(&image, shape.height ? BuildingFrame(image.height) : TileFrame(), p);
        entry.imageIds.push_back((uint32_t)set->images.size());
        set->images.push_back(
            BuildImageEntry(image, IMAGE_ENTRY_RLE, true, 0, (int16_t)-shape.height));
    }
    for (int f = 0; f < (int)entry.frameCount; ++f)
        entry.records.push_back(AnimPart((uint16_t)f, (uint16_t)(f / shape.hold), 0, 0));
    if (shape.marker)
        entry.records.push_back(
            AnimMarker((uint16_t)(shape.markerPicture * shape.hold), shape.marker));
    set->entries.push_back(AnimWriteEntry(entry));
}

// The bank: columns, a sign, and the vault door on its right face, `shut` 0 (open) to 1.
void Bank(IMAGE8* image, ISOFRAME f, const ANIMSTYLE& st, double shut) {
    ISOBOX walls = {0.14, 0.86, 0.14, 0.86, 6, 40};
    DrawIsoBox(image, f, {0.06, 0.94, 0.06, 0.94, 0, 6}, st.stone, st.stoneDark,
               Shade(st.stoneDark, 80));
    DrawIsoBox(image, f, walls, st.stone, st.stone, Shade(st.stone, 80));
    for (double a = 0.05; a < 0.9; a += 0.2)
        DrawIsoOpening(image, f, walls, true, a, a + 0.08, 6, 24, st.stoneDark);
    DrawIsoOpening(image, f, walls, true, 0.02, 0.98, 25, 40, COLOUR_WHITE);
    DrawIsoFaceText(image, f, walls, true, 32, "BANK", SampleColour(140, 30, 20));
    uint8_t roof[4] = {Shade(st.roof, 115), Shade(st.roof, 75), st.roof, Shade(st.roof, 130)};
    DrawIsoRoof(image, f, {0.1, 0.9, 0.1, 0.9, 40, 56}, roof);
    // The vault: gold inside, the steel door swinging shut over it from its left hinge.
    uint8_t gold = SampleColour(250, 200, 40), steel = SampleColour(150, 160, 170);
    DrawIsoOpening(image, f, walls, false, 0.25, 0.75, 8, 32, COLOUR_BLACK);
    for (int k = 0; k < 3; ++k)
        DrawIsoOpening(image, f, walls, false, 0.3 + 0.14 * k, 0.4 + 0.14 * k, 8, 14 + 4 * k, gold);
    if (shut > 0) {
        DrawIsoOpening(image, f, walls, false, 0.25, 0.25 + 0.5 * shut, 8, 32, steel);
        if (shut >= 1) DrawIsoFaceText(image, f, walls, false, 20, "o", COLOUR_BLACK); // its wheel
    } else {
        // Wide open, the door stands out from the wall at its hinge.
        FillIsoFace(image, f,
                    {{walls.u1, 0.68, 8},
                     {walls.u1 + 0.2, 0.62, 8},
                     {walls.u1 + 0.2, 0.62, 32},
                     {walls.u1, 0.68, 32}},
                    steel);
    }
}

// A fountain's show: jets rising to `jet` pixels and falling back.
void FountainShow(IMAGE8* image, ISOFRAME f, const ANIMSTYLE& st, int jet) {
    uint8_t water = SampleColour(80, 160, 250), spray = SampleColour(200, 230, 255);
    FillIsoDisc(image, f, 0.5, 0.5, 0, 0.45, st.stoneDark);
    FillIsoDisc(image, f, 0.5, 0.5, 6, 0.45, st.stone);
    FillIsoDisc(image, f, 0.5, 0.5, 7, 0.38, water);
    DrawIsoLine(image, f, {0.5, 0.5, 7}, {0.5, 0.5, 14}, 6, st.stone);
    if (!jet) return;
    DrawIsoLine(image, f, {0.5, 0.5, 14}, {0.5, 0.5, 14.0 + jet}, 3, spray);
    for (double side : {-0.2, 0.2}) {
        DrawIsoLine(image, f, {0.5 + side, 0.5 - side, 8}, {0.5 + side, 0.5 - side, 8 + jet * 0.6},
                    2, spray);
        FillIsoDisc(image, f, 0.5 + side * 1.3, 0.5 - side * 1.3, 8 + jet * 0.4, 0.03, water);
    }
}

// A rocket show: on the pad, rising, bursting, and a new rocket back on the pad.
void RocketShow(IMAGE8* image, ISOFRAME f, const ANIMSTYLE& st, int frame) {
    DrawIsoBox(image, f, {0.2, 0.8, 0.2, 0.8, 0, 6}, st.stone, st.stoneDark,
               Shade(st.stoneDark, 80));
    DrawIsoLine(image, f, {0.3, 0.3, 6}, {0.3, 0.3, 30}, 2, COLOUR_DARK_GREY);
    int cx = 40, ground = image->height - 20 - 6;
    auto rocket = [&](int lift, bool flame) {
        int y = ground - 24 - lift;
        FillRect(image, cx - 3, y, 7, 20, COLOUR_WHITE);
        FillRect(image, cx - 3, y + 20, 7, 4, SampleColour(200, 30, 30));
        double xs[3] = {cx - 3.5, cx + 3.5, (double)cx}, ys[3] = {(double)y, (double)y, y - 7.0};
        FillPolygon(image, xs, ys, 3, SampleColour(200, 30, 30));
        if (flame) FillDisc(image, cx, y + 27, 4, SampleColour(250, 180, 40));
    };
    if (frame == 0 || frame == 7) rocket(0, frame == 0);
    if (frame >= 1 && frame <= 3) {
        rocket(frame * 24, true);
        FillDisc(image, cx - 6, ground - 4, 6, COLOUR_GREY);
    }
    if (frame >= 4 && frame <= 6) {
        static const uint8_t kSparks[3] = {64, 48, 59};
        int r = 8 + 8 * (frame - 4);
        for (int k = 0; k < 12; ++k) {
            double a = k * M_PI / 6;
            FillDisc(image, (int)(cx + r * std::cos(a)), (int)(30 + r * std::sin(a)), 2,
                     kSparks[k % 3]);
        }
    }
}

// Site 1's gate: an arch whose two doors open to `open` (0 shut, 1 wide).
void Gate(IMAGE8* image, ISOFRAME f, const ANIMSTYLE& st, double open) {
    ISOBOX left = {0.1, 0.3, 0.4, 0.6, 0, 44}, right = {0.7, 0.9, 0.4, 0.6, 0, 44};
    DrawIsoBox(image, f, left, st.stone, st.stone, Shade(st.stone, 80));
    DrawIsoBox(image, f, right, st.stone, st.stone, Shade(st.stone, 80));
    ISOBOX lintel = {0.1, 0.9, 0.4, 0.6, 44, 54};
    DrawIsoBox(image, f, lintel, SampleColour(250, 200, 60), SampleColour(220, 170, 40),
               SampleColour(180, 130, 30));
    double leaf = 0.2 * (1 - open);
    if (leaf > 0) {
        uint8_t wood = st.wood;
        FillIsoFace(image, f,
                    {{0.3, 0.6, 0}, {0.3 + leaf, 0.6, 0}, {0.3 + leaf, 0.6, 44}, {0.3, 0.6, 44}},
                    wood);
        FillIsoFace(image, f,
                    {{0.7 - leaf, 0.6, 0}, {0.7, 0.6, 0}, {0.7, 0.6, 44}, {0.7 - leaf, 0.6, 44}},
                    Shade(wood, 85));
    }
    DrawIsoFaceText(image, f, lintel, true, 50, "1", COLOUR_BLACK);
}

// Rings on the water, growing over the four frames.
void Ripple(IMAGE8* image, ISOFRAME f, int frame) {
    uint8_t crest = SampleColour(200, 230, 255);
    double r = 0.08 + 0.07 * frame;
    FillIsoDisc(image, f, 0.5, 0.5, 0, r, crest);
    FillIsoDisc(image, f, 0.5, 0.5, 0, r - 0.03, COLOUR_KEY);
    if (frame < 2) FillIsoDisc(image, f, 0.5, 0.5, 0, 0.03, crest);
}

// A flag in the wind: its edges wave, the wave travelling along the cloth.
void Flag(IMAGE8* image, ISOFRAME f, int frame) {
    DrawIsoLine(image, f, {0.5, 0.5, 0}, {0.5, 0.5, 46}, 2, COLOUR_DARK_GREY);
    int x0 = 41, y0 = image->height - 20 - 46;
    uint8_t cloth = SampleColour(250, 250, 250), stripe = SampleColour(40, 90, 200);
    for (int i = 0; i < 24; ++i) {
        int wave = (int)std::lround(2.5 * std::sin((i - frame * 6) * M_PI / 12));
        FillRect(image, x0 + i, y0 + wave, 1, 14, cloth);
        FillRect(image, x0 + i, y0 + wave + 5, 1, 4, stripe);
    }
}
} // namespace

SAMPLEMAPANIMATIONS BuildSampleMapAnimations(SAMPLEMAPSTYLE style) {
    ANIMSTYLE st = Style(style);
    SAMPLEMAPANIMATIONS set;
    const int kVaultPictures = 6;
    AddAnimation(&set, {kVaultPictures, 4, 60, MODE_HOLD}, [&](IMAGE8* image, ISOFRAME f, int p) {
        Bank(image, f, st, p / (kVaultPictures - 1.0));
    });
    static const int kJets[10] = {6, 14, 24, 34, 42, 42, 34, 22, 10, 0};
    AddAnimation(&set, {10, 4, 60, MODE_HOLD},
                 [&](IMAGE8* image, ISOFRAME f, int p) { FountainShow(image, f, st, kJets[p]); });
    AddAnimation(&set, {8, 5, 110, MODE_HOLD},
                 [&](IMAGE8* image, ISOFRAME f, int p) { RocketShow(image, f, st, p); });
    static const double kOpen[8] = {0, 0.35, 0.7, 0.9, 1, 0.6, 0.3, 0};
    AddAnimation(&set, {8, 4, 60, MODE_HOLD, MARKER_SITE_GATE, 4},
                 [&](IMAGE8* image, ISOFRAME f, int p) { Gate(image, f, st, kOpen[p]); });
    AddAnimation(&set, {4, 8, 0, MODE_LOOP},
                 [](IMAGE8* image, ISOFRAME f, int p) { Ripple(image, f, p); });
    AddAnimation(&set, {4, 6, 50, MODE_LOOP},
                 [](IMAGE8* image, ISOFRAME f, int p) { Flag(image, f, p); });
    return set;
}
