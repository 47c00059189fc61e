// The figure rows. A walking cycle carries the figure one square, the image parts' offsets and
// the frames' view scrolls growing together, so that the view following the figure keeps it in
// place; the poses stand on the square.
#include "tools/sample_figure_rows.h"

#include "tools/anim_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_markers.h"
#include "tools/sample_palette.h"
#include "tools/walk_cycle.h"

namespace {
// A row's entry: its pictures the figure's poses, each drawn once.
class ROWENTRY : public BANKEDENTRY {
public:
    ROWENTRY(SPRITEBANK* bank, const FIGURELOOK& look, int frames)
        : BANKEDENTRY(bank, frames), m_Look(look) {
        FigureHotSpot(look.small, &m_HotX, &m_HotY);
    }
    uint16_t Figure(const FIGUREPOSE& pose) {
        return Image(FigureKey(m_Look, pose), DrawFigure(m_Look, pose), m_HotX, m_HotY);
    }
    uint16_t Shadow() {
        return Image(m_Look.small ? "figshadow.s" : "figshadow.n", DrawFigureShadow(m_Look.small),
                     m_HotX, m_HotY);
    }

private:
    FIGURELOOK m_Look;
    int m_HotX = 0, m_HotY = 0;
};

FIGUREPOSE Pose(int facing) {
    FIGUREPOSE pose;
    pose.facing = facing;
    return pose;
}

// The walk: a stride a square for the normal figure, two for the small one, the body rising a
// pixel as the legs pass; the turn point (normal) or the half step (small) where the figure
// reaches the square's edge; no marker on the last frame, whose end the walker waits for.
std::vector<uint8_t> Walk(SPRITEBANK* bank, const FIGURELOOK& look, int facing, bool boots) {
    const int frames = look.small ? WALK_FRAMES_SMALL : WALK_FRAMES_NORMAL;
    ROWENTRY entry(bank, look, frames);
    for (int f = 0; f < frames; ++f) {
        FIGUREPOSE pose = Pose(facing);
        pose.walking = true;
        pose.boots = boots;
        pose.phase = (f + 1) % WALK_FRAMES_NORMAL / (double)WALK_FRAMES_NORMAL;
        int passing = (f + 1) % (WALK_FRAMES_NORMAL / 2);
        pose.lift = passing == 0 ? 1 : 0;
        int x, y;
        WalkOffset(facing, f, frames, &x, &y);
        entry.Add(AnimScrollPart((uint16_t)f, entry.Figure(pose), (int16_t)x, (int16_t)y,
                                 (int16_t)x, (int16_t)y));
    }
    if (look.small)
        entry.Add(AnimMarker(WALK_HALFSTEP_FRAME, MARKER_HALFSTEP));
    else
        entry.Add(AnimMarker(WALK_TURN_FRAME, MARKER_TURN));
    return entry.Bytes();
}

// Standing: a blink every second or so.
std::vector<uint8_t> Stand(SPRITEBANK* bank, const FIGURELOOK& look, int facing, bool boots) {
    const int frames = 40;
    ROWENTRY entry(bank, look, frames);
    for (int f = 0; f < frames; ++f) {
        FIGUREPOSE pose = Pose(facing);
        pose.boots = boots;
        pose.arms = ARMS_DOWN;
        pose.eyesShut = f >= 36 && f <= 38;
        entry.Add(AnimPart((uint16_t)f, entry.Figure(pose), 0, 0));
    }
    return entry.Bytes();
}

// Two strokes and a bar: the "z" that rises from a sleeper.
IMAGE8 Snore(int size) {
    IMAGE8 image = NewImage(size + 2, size + 2, COLOUR_KEY);
    DrawLine(&image, 1, 1, size, 1, 1, COLOUR_WHITE);
    DrawLine(&image, size, 1, 1, size, 1, COLOUR_WHITE);
    DrawLine(&image, 1, size, size, size, 1, COLOUR_WHITE);
    return image;
}

// Out of action: grey and bowed, asleep, a "z" rising from the head.
std::vector<uint8_t> OutOfAction(SPRITEBANK* bank, const FIGURELOOK& look, int facing) {
    const int frames = 16, scale = look.small ? 2 : 1;
    ROWENTRY entry(bank, look, frames);
    FIGUREPOSE pose = Pose(facing);
    pose.grey = pose.bowed = pose.eyesShut = true;
    pose.arms = ARMS_DOWN;
    uint16_t figure = entry.Figure(pose);
    // Just above the head, a little to the side.
    uint16_t z = entry.Image(look.small ? "snore.s" : "snore.n", Snore(6 / scale), 40 + 6 / scale,
                             20 - 52 / scale);
    for (int f = 0; f < frames; ++f) {
        entry.Add(AnimPart((uint16_t)f, figure, 0, 0));
        entry.Add(AnimPart((uint16_t)f, z, (int16_t)(f / 3 / scale), (int16_t)(-f / scale)));
    }
    return entry.Bytes();
}

// The weekday rest: the figure faces the screen, eyes shut and arms down, breathing, while a
// large and a small "z" ("Zz") rise from its head and start again; a plain loop without markers,
// whose end the rest counts.
std::vector<uint8_t> Rest(SPRITEBANK* bank, const FIGURELOOK& look) {
    const int frames = 24, scale = look.small ? 2 : 1, facingDown = 1;
    ROWENTRY entry(bank, look, frames);
    FIGUREPOSE pose = Pose(facingDown);
    pose.eyesShut = true;
    pose.arms = ARMS_DOWN;
    uint16_t figure = entry.Figure(pose);
    pose.bowed = true;
    uint16_t breathing = entry.Figure(pose);
    const char* key = look.small ? "rest.s" : "rest.n";
    uint16_t big =
        entry.Image(std::string(key) + "Z", Snore(10 / scale), 40 + 4 / scale, 20 - 58 / scale);
    uint16_t small =
        entry.Image(std::string(key) + "z", Snore(6 / scale), 40 + 16 / scale, 20 - 66 / scale);
    for (int f = 0; f < frames; ++f) {
        entry.Add(AnimPart((uint16_t)f, f < frames / 2 ? figure : breathing, 0, 0));
        entry.Add(AnimPart((uint16_t)f, big, (int16_t)(f / 4 / scale), (int16_t)(-f / 2 / scale)));
        entry.Add(AnimPart((uint16_t)f, small, (int16_t)(f / 3 / scale), (int16_t)(-f / scale)));
    }
    return entry.Bytes();
}

// Glad: a jump with both arms up.
std::vector<uint8_t> Glad(SPRITEBANK* bank, const FIGURELOOK& look, int facing) {
    static const int kLift[] = {0, 3, 5, 6, 5, 3, 0, 0};
    ROWENTRY entry(bank, look, 8);
    for (int f = 0; f < 8; ++f) {
        FIGUREPOSE pose = Pose(facing);
        pose.arms = ARMS_UP;
        pose.lift = kLift[f];
        entry.Add(AnimPart((uint16_t)f, entry.Figure(pose), 0, 0));
    }
    return entry.Bytes();
}

// A small grey cloud, raining: `step` moves the drops down.
IMAGE8 RainCloud(int scale, int step) {
    IMAGE8 image = NewImage(20 / scale, 16 / scale, COLOUR_KEY);
    uint8_t grey = SampleColour(150, 150, 165), drop = SampleColour(120, 200, 255);
    FillEllipse(&image, 6 / scale, 5 / scale, 5 / scale, 3 / scale, grey);
    FillEllipse(&image, 12 / scale, 4 / scale, 6 / scale, 4 / scale, grey);
    for (int k = 0; k < 3; ++k) {
        int y = (9 + (step + 2 * k) % 6) / scale;
        FillRect(&image, (4 + 5 * k) / scale, y, 1, 2 / scale + 1, drop);
    }
    return image;
}

// Sad: head bowed, arms hanging, eyes closing now and then, a rain cloud over the head, and a
// tear running down the cheek every six frames when the face shows.
std::vector<uint8_t> Sad(SPRITEBANK* bank, const FIGURELOOK& look, int facing) {
    const int frames = 12, scale = look.small ? 2 : 1;
    ROWENTRY entry(bank, look, frames);
    IMAGE8 drop = NewImage(2 / scale, 4 / scale, SampleColour(120, 200, 255));
    FillRect(&drop, 0, 0, 1, 1, COLOUR_WHITE);
    uint16_t tear = entry.Image(look.small ? "tear.s" : "tear.n", drop, 0, 0);
    for (int f = 0; f < frames; ++f) {
        FIGUREPOSE pose = Pose(facing);
        pose.arms = ARMS_DOWN;
        pose.bowed = true;
        pose.eyesShut = f >= 6;
        entry.Add(AnimPart((uint16_t)f, entry.Figure(pose), 0, 0));
        int tx, ty;
        if (f % 6 < 5 && FigureTearPoint(look, pose, &tx, &ty))
            entry.Add(AnimPart((uint16_t)f, tear, (int16_t)tx, (int16_t)(ty + (f % 6) / scale)));
        // Above the hat, centred on the figure.
        std::string key = std::string(look.small ? "rain.s" : "rain.n") + std::to_string(f % 6);
        uint16_t cloud =
            entry.Image(key, RainCloud(scale, f % 6), 40 - 10 / scale, 20 - 76 / scale);
        entry.Add(AnimPart((uint16_t)f, cloud, 0, 0));
    }
    return entry.Bytes();
}

// Landing: dropping out of the air onto its shadow, arms up, and standing.
std::vector<uint8_t> Landing(SPRITEBANK* bank, const FIGURELOOK& look, int facing) {
    static const int kHeight[] = {48, 34, 20, 8, 0, 0, 0, 0, 0, 0};
    const int frames = 10, scale = look.small ? 2 : 1;
    ROWENTRY entry(bank, look, frames);
    for (int f = 0; f < frames; ++f) {
        FIGUREPOSE pose = Pose(facing);
        pose.arms = kHeight[f] ? ARMS_UP : ARMS_DOWN;
        pose.shadow = false;
        entry.Add(AnimPart((uint16_t)f, entry.Shadow(), 0, 0));
        entry.Add(AnimPart((uint16_t)f, entry.Figure(pose), 0, (int16_t)(-kHeight[f] / scale)));
    }
    return entry.Bytes();
}

// The facing seen in the mirror: the other side of the screen, the same face or back.
int Mirrored(int facing) {
    static const int kMirror[4] = {2, 3, 0, 1}; // up and left, down and right
    return kMirror[facing & 3];
}

// Fidgeting: a look the other way, then a tap of the foot.
std::vector<uint8_t> Fidget(SPRITEBANK* bank, const FIGURELOOK& look, int facing) {
    ROWENTRY entry(bank, look, 16);
    for (int f = 0; f < 16; ++f) {
        FIGUREPOSE pose = Pose(f >= 4 && f < 8 ? Mirrored(facing) : facing);
        pose.arms = ARMS_DOWN;
        if (f >= 10 && f % 2 == 0) {
            pose.walking = true;
            pose.phase = 0.25;
        }
        entry.Add(AnimPart((uint16_t)f, entry.Figure(pose), 0, 0));
    }
    return entry.Bytes();
}

// The random warp's departure: a spin on the spot, arms up, rising ever faster as the swirl
// carries the figure off.
std::vector<uint8_t> Spin(SPRITEBANK* bank, const FIGURELOOK& look, int facing) {
    static const int kNext[4] = {2, 3, 1, 0}; // round the screen: down, right, up, left
    static const int kLift[12] = {0, 1, 2, 3, 5, 7, 9, 12, 15, 18, 22, 26};
    const int scale = look.small ? 2 : 1;
    ROWENTRY entry(bank, look, 12);
    int d = facing;
    for (int f = 0; f < 12; ++f, d = kNext[d]) {
        FIGUREPOSE pose = Pose(d);
        pose.arms = ARMS_UP;
        pose.shadow = false;
        entry.Add(AnimPart((uint16_t)f, entry.Shadow(), 0, 0));
        entry.Add(AnimPart((uint16_t)f, entry.Figure(pose), 0, (int16_t)(-kLift[f] / scale)));
    }
    return entry.Bytes();
}

// The trip to site 3: a wave goodbye.
std::vector<uint8_t> Wave(SPRITEBANK* bank, const FIGURELOOK& look, int facing) {
    ROWENTRY entry(bank, look, 8);
    for (int f = 0; f < 8; ++f) {
        FIGUREPOSE pose = Pose(facing);
        pose.arms = ARMS_WAVE;
        pose.phase = f % 4 < 2 ? 0.25 : 0.75;
        entry.Add(AnimPart((uint16_t)f, entry.Figure(pose), 0, 0));
    }
    return entry.Bytes();
}
} // namespace

std::vector<uint8_t> FigureRowEntry(SPRITEBANK* bank, const FIGURELOOK& look, int row, int facing) {
    switch (row) {
    case ROW_WALK: return Walk(bank, look, facing, false);
    case ROW_WALK_BOOTS: return Walk(bank, look, facing, true);
    case ROW_STAND_BOOTS: return Stand(bank, look, facing, true);
    case ROW_OUT_OF_ACTION: return OutOfAction(bank, look, facing);
    case ROW_GLAD: return Glad(bank, look, facing);
    case ROW_SAD: return Sad(bank, look, facing);
    case ROW_LANDING: return Landing(bank, look, facing);
    case ROW_FIDGET: return Fidget(bank, look, facing);
    case ROW_WARP_DEPARTURE: return Spin(bank, look, facing);
    case ROW_SITE3_DEPARTURE: return Wave(bank, look, facing);
    default: return Stand(bank, look, facing, false);
    }
}

std::vector<uint8_t> RestEntry(SPRITEBANK* bank, const FIGURELOOK& look) {
    return Rest(bank, look);
}
