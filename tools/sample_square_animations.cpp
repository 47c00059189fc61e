// The sample animations of what squares do. A purchase raises a "SOLD" sign in the seat's colour
// (played backward, the sign sinks again for a sale of bare land); a house of each level rises
// from the ground in the seat's colour, whole at 111, where the board's own picture (with its
// facing) takes over under a few sparkles; the landmark's scaffold climbs over the old house
// and fireworks burst when the landmark stands at 111; a building comes down in a cloud of dust
// and falling bricks, gone under the cloud at 111. The event scene's host walks in, talks,
// brings three cards, waits, points at the pick and walks off; the cards fly in from the host,
// turn over to a green star (good) or a red cloud (bad) and back, and a yellow arrow stands
// over the card the cursor is at. Site 1's curtain closes (111) and opens again. The rent
// jackpot shows "JACKPOT!" over a burst of coins.
#include "tools/sample_square_animations.h"

#include <cmath>
#include <string>

#include "engine/game_counts.h"
#include "tools/anim_writer.h"
#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_figures.h"
#include "tools/sample_map_buildings.h"
#include "tools/sample_markers.h"
#include "tools/sample_palette.h"

namespace sample_square_animations {
const int kStoreyRise = 4; // frames per storey of a rising house

// The town's building pictures, the ones the board shows for the codes.
const IMAGE8& BuildingPicture(int code) {
    static const std::vector<IMAGE8> s_Pictures = SampleMapBuildings(MAP_STYLE_TOWN);
    return s_Pictures[(size_t)code];
}

// A picture drawn at a board cell with its bottom edge on the diamond's bottom corner: the hot
// spot that puts it there, as the board draws its building pictures.
int GroundHotY(const IMAGE8& image) {
    return 40 - image.height;
}

// The "SOLD" sign on its post, its foot on the square's centre, 80 wide.
IMAGE8 SoldSign(int seat) {
    IMAGE8 image = NewImage(80, 64, COLOUR_KEY);
    const std::string word = "SOLD";
    const int width = TextWidth(word) + 8, top = 2, foot = image.height - 20;
    FillRect(&image, 39, top + 16, 3, foot - top - 16, COLOUR_DARK_GREY);
    FillEllipse(&image, 40, foot, 7, 3, COLOUR_DARK_GREY, true);
    FillRect(&image, 40 - width / 2, top, width, 19, SeatColour(seat));
    FrameRect(&image, 40 - width / 2, top, width, 19, COLOUR_BLACK);
    DrawText(&image, 40 - width / 2 + 4, top + 1, word, COLOUR_WHITE, 1, COLOUR_BLACK);
    return image;
}

// The sign pops up out of the ground: its top rows standing on the square's centre, more each
// frame. Nothing marks it: the purchase waits for its end, and played backward the sale does.
std::vector<uint8_t> Purchase(SPRITEBANK* bank, int seat) {
    const int kFrames = 8;
    IMAGE8 sign = SoldSign(seat);
    BANKEDENTRY entry(bank, kFrames, 0x8001);
    const std::string key = "sold" + std::to_string(seat) + "_";
    for (int f = 0; f < kFrames; ++f) {
        int rows = std::max(2, sign.height * (f + 1) / kFrames);
        IMAGE8 part = CropImage(sign, 0, 0, sign.width, rows);
        // The cropped rows' bottom sits where the whole sign's bottom sits.
        uint16_t image = entry.Image(key + std::to_string(f), part, 0, 40 - rows);
        entry.Add(AnimPart((uint16_t)f, image, 0, 0));
    }
    return entry.Bytes();
}

// Small white and yellow sparkles round the square, `phase` turning them.
IMAGE8 Sparkles(int phase, int height) {
    IMAGE8 image = NewImage(80, height, COLOUR_KEY);
    const uint8_t colours[2] = {COLOUR_WHITE, SampleColour(255, 230, 80)};
    for (int k = 0; k < 6; ++k) {
        double a = (k * 60 + phase * 25) * M_PI / 180.0;
        int x = 40 + (int)(30 * std::cos(a)),
            y = height / 2 + (int)((height / 2 - 6) * std::sin(a));
        FillRect(&image, x - 3, y, 7, 1, colours[k % 2]);
        FillRect(&image, x, y - 3, 1, 7, colours[k % 2]);
    }
    return image;
}

// Grey puffs of dust round the foot of a building, growing with `size` (0..1).
IMAGE8 DustPuffs(double size, int width) {
    IMAGE8 image = NewImage(width, 40, COLOUR_KEY);
    const uint8_t dust[2] = {SampleColour(200, 190, 170), SampleColour(160, 150, 135)};
    for (int k = 0; k < 5; ++k) {
        int x = width / 2 - 30 + k * 15, y = 26 + (k % 2) * 5;
        FillEllipse(&image, x, y, 4 + (int)(8 * size), 3 + (int)(5 * size), dust[k % 2], k % 2);
    }
    return image;
}

// A house of the level rises storey by storey from its ground, its picture as the board shows
// it facing down, whole at 111; then sparkles over the board's own picture.
std::vector<uint8_t> RisingHouse(SPRITEBANK* bank, int seat, int level) {
    const int code = BUILDING_SEAT_STRIDE * seat + BUILDING_HOUSES + 4 * (level - 1) + 1;
    const IMAGE8& house = BuildingPicture(code);
    const int rise = kStoreyRise * (level + 1), kAfter = 4;
    BANKEDENTRY entry(bank, rise + 1 + kAfter, 0x8001);
    const std::string key = "house" + std::to_string(code) + "_";
    for (int f = 0; f <= rise; ++f) {
        // Every frame shows the ground's 40 rows and more of the walls above them.
        int rows = 40 + (house.height - 40) * f / rise;
        IMAGE8 part = CropImage(house, 0, house.height - rows, house.width, rows);
        entry.Add(
            AnimPart((uint16_t)f, entry.Image(key + std::to_string(f), part, 0, 40 - rows), 0, 0));
        if (f < rise)
            entry.Add(AnimPart((uint16_t)f,
                               entry.Image("dust" + std::to_string(f % 4),
                                           DustPuffs(0.3 + 0.2 * (f % 4), 80), 0, 0),
                               0, 0));
    }
    entry.Add(AnimMarker((uint16_t)rise, MARKER_HIT));
    for (int f = 0; f < kAfter; ++f) {
        int height = house.height;
        entry.Add(AnimPart((uint16_t)(rise + 1 + f),
                           entry.Image("sparkle" + std::to_string(height) + "_" + std::to_string(f),
                                       Sparkles(f, height), 0, GroundHotY(house)),
                           0, 0));
    }
    return entry.Bytes();
}

// Grey scaffold poles at the square's corners up to `height` pixels, with boards every 16.
IMAGE8 Scaffold(int height, int canvas) {
    IMAGE8 image = NewImage(80, canvas, COLOUR_KEY);
    ISOFRAME f = BuildingFrame(canvas);
    const uint8_t pole = SampleColour(120, 110, 100), board = SampleColour(190, 150, 90);
    const double corners[4][2] = {{0.12, 0.12}, {0.88, 0.12}, {0.88, 0.88}, {0.12, 0.88}};
    for (const auto& c : corners)
        DrawIsoLine(&image, f, {c[0], c[1], 0}, {c[0], c[1], (double)height}, 2, pole);
    for (int z = 16; z <= height; z += 16)
        for (int k = 1; k < 4; ++k)
            DrawIsoLine(&image, f, {corners[k - 1][0], corners[k - 1][1], (double)z},
                        {corners[k][0], corners[k][1], (double)z}, 2, board);
    return image;
}

// Star bursts in the sky over the landmark.
IMAGE8 Fireworks(int frame, int canvas) {
    IMAGE8 image = NewImage(120, canvas, COLOUR_KEY);
    const uint8_t colours[3] = {SampleColour(255, 80, 80), SampleColour(255, 230, 80),
                                SampleColour(120, 200, 255)};
    for (int b = 0; b < 3; ++b) {
        int cx = 30 + b * 30, cy = 24 + (b % 2) * 22, r = 6 + 5 * ((frame + b) % 3);
        for (int k = 0; k < 8; ++k) {
            double a = k * M_PI / 4;
            DrawLine(&image, cx + (int)(r * 0.4 * std::cos(a)), cy + (int)(r * 0.4 * std::sin(a)),
                     cx + (int)(r * std::cos(a)), cy + (int)(r * std::sin(a)), 2, colours[b]);
        }
    }
    return image;
}

// The landmark: a scaffold climbs over the old house (which stays until 111, the animation
// being on a screen layer over the board); at 111 the board's landmark picture, the owner's
// character's, stands, and fireworks burst over it.
std::vector<uint8_t> Landmark(SPRITEBANK* bank) {
    const int kCanvas = 170, kClimb = 10, kBursts = 6;
    BANKEDENTRY entry(bank, kClimb + 1 + kBursts, 0x8001);
    for (int f = 0; f <= kClimb; ++f) {
        int height = 124 * (f + 1) / (kClimb + 1);
        entry.Add(AnimPart(
            (uint16_t)f,
            entry.Image("scaffold" + std::to_string(f), Scaffold(height, kCanvas), 0, 40 - kCanvas),
            0, 0));
        entry.Add(AnimPart(
            (uint16_t)f,
            entry.Image("dust" + std::to_string(f % 4), DustPuffs(0.3 + 0.2 * (f % 4), 80), 0, 0),
            0, 0));
    }
    entry.Add(AnimMarker((uint16_t)kClimb, MARKER_HIT));
    for (int f = 0; f < kBursts; ++f)
        entry.Add(AnimPart((uint16_t)(kClimb + 1 + f),
                           entry.Image("fireworks" + std::to_string(f % 3), Fireworks(f, kCanvas),
                                       -20, 40 - kCanvas - 30),
                           0, 0));
    return entry.Bytes();
}

// A cloud of dust as wide as `size` (0..1) of a square and bricks falling through it; `thin`
// draws every other pixel, the cloud clearing.
IMAGE8 DustCloud(double size, int frame, bool thin) {
    const int kW = 120, kH = 170;
    IMAGE8 image = NewImage(kW, kH, COLOUR_KEY);
    const uint8_t dust[3] = {SampleColour(210, 200, 180), SampleColour(180, 170, 150),
                             SampleColour(150, 140, 125)};
    const int base = kH - 20;
    for (int k = 0; k < 7; ++k) {
        int x = kW / 2 + (int)((k - 3) * 14 * size), y = base - (int)(((k * 37) % 5) * 22 * size);
        FillEllipse(&image, x, y, (int)(16 + 24 * size), (int)(10 + 20 * size), dust[k % 3], thin);
    }
    const uint8_t brick = SampleColour(170, 70, 40);
    for (int k = 0; k < 5; ++k) {
        int x = 20 + k * 20, y = (frame * 14 + k * 31) % (base - 10);
        FillRect(&image, x, y, 8, 5, brick);
        FrameRect(&image, x, y, 8, 5, COLOUR_BLACK);
    }
    return image;
}

// A building comes down: the cloud grows over it, the board's picture goes at 111 under the
// cloud's widest, and the cloud thins away from bare land.
std::vector<uint8_t> TearDown(SPRITEBANK* bank) {
    const int kGrow = 8, kClear = 6;
    BANKEDENTRY entry(bank, kGrow + 1 + kClear, 0x8001);
    for (int f = 0; f <= kGrow + kClear; ++f) {
        double size =
            f <= kGrow ? (f + 1) / (double)(kGrow + 1) : 1.0 - (f - kGrow) / (double)(kClear + 1);
        bool thin = f > kGrow;
        std::string key = "teardown" + std::to_string(f);
        entry.Add(
            AnimPart((uint16_t)f, entry.Image(key, DustCloud(size, f, thin), -20, 40 - 170), 0, 0));
    }
    entry.Add(AnimMarker((uint16_t)kGrow, MARKER_HIT));
    return entry.Bytes();
}

// ---- The event scene.

// Where the host's feet stand once it has come in, on the screen: left of the player's figure,
// which the turn keeps at the view's middle, the cards between them.
const int kHostX = 130, kHostY = 225;
const int kHostFrom = -30;

FIGURELOOK HostLook() {
    FIGURELOOK look;
    look.body = SampleColour(230, 190, 40);
    look.hair = COLOUR_BLACK;
    look.hat = SampleColour(120, 40, 150);
    look.head = HEAD_TOP_HAT;
    look.initial = '?';
    return look;
}

// One frame of the host: its pose, its feet at (x, y) of the screen (the scene puts the host's
// animation at (-40, -20), which the figure's hot spot makes good).
void HostFrame(BANKEDENTRY* entry, int frame, const FIGUREPOSE& pose, int x, int y) {
    int hx, hy;
    FigureHotSpot(false, &hx, &hy);
    FIGURELOOK look = HostLook();
    uint16_t image = entry->Image("host" + FigureKey(look, pose), DrawFigure(look, pose), hx, hy);
    // The figure's feet lie at (40, 20) past its hot spot; the scene's place is (-40, -20).
    entry->Add(AnimPart((uint16_t)frame, image, (int16_t)x, (int16_t)y));
}

FIGUREPOSE Pose(int facing, FIGUREARMS arms, double phase = 0, bool walking = false) {
    FIGUREPOSE pose;
    pose.facing = facing;
    pose.arms = arms;
    pose.phase = phase;
    pose.walking = walking;
    return pose;
}

enum { FACE_UP, FACE_DOWN, FACE_LEFT, FACE_RIGHT };

// The host walks from `fromX` to `toX` on its line, facing the way it goes.
std::vector<uint8_t> HostWalk(SPRITEBANK* bank, int fromX, int toX, int facing) {
    const int kFrames = 16;
    BANKEDENTRY entry(bank, kFrames, 0x8001);
    for (int f = 0; f < kFrames; ++f) {
        int x = fromX + (toX - fromX) * f / (kFrames - 1);
        bool last = f == kFrames - 1;
        HostFrame(&entry, f, Pose(facing, last ? ARMS_DOWN : ARMS_SWING, f / 4.0, !last), x,
                  kHostY);
    }
    return entry.Bytes();
}

// The host standing, its arms in turn from `poses`, with a marker on a frame when asked.
std::vector<uint8_t> HostStanding(SPRITEBANK* bank, const std::vector<FIGUREARMS>& poses,
                                  int markerFrame) {
    BANKEDENTRY entry(bank, (int)poses.size(), 0x8001);
    for (int f = 0; f < (int)poses.size(); ++f)
        HostFrame(&entry, f, Pose(FACE_RIGHT, poses[f]), kHostX, kHostY - (f % 2));
    if (markerFrame >= 0) entry.Add(AnimMarker((uint16_t)markerFrame, MARKER_HIT));
    return entry.Bytes();
}

std::vector<uint8_t> HostAnimation(SPRITEBANK* bank, int id) {
    switch (id) {
    case 0: return HostWalk(bank, kHostFrom, kHostX, FACE_RIGHT);
    case 1: // talking
        return HostStanding(bank,
                            {ARMS_WAVE, ARMS_DOWN, ARMS_WAVE, ARMS_DOWN, ARMS_WAVE, ARMS_DOWN}, -1);
    case 2: // bringing the cards: they appear at 111
        return HostStanding(
            bank, {ARMS_DOWN, ARMS_UP, ARMS_UP, ARMS_UP, ARMS_UP, ARMS_UP, ARMS_UP, ARMS_DOWN}, 3);
    case 3: return HostStanding(bank, {ARMS_DOWN, ARMS_DOWN, ARMS_DOWN, ARMS_DOWN}, -1);
    case 4: // after the pick: the card is chosen at 111
        return HostStanding(bank,
                            {ARMS_DOWN, ARMS_HOLD, ARMS_HOLD, ARMS_HOLD, ARMS_HOLD, ARMS_HOLD,
                             ARMS_DOWN, ARMS_DOWN},
                            4);
    default: return HostWalk(bank, kHostX, kHostFrom - 20, FACE_LEFT);
    }
}

// A five-pointed star centred at (cx, cy).
void Star(IMAGE8* image, int cx, int cy, int outer, uint8_t colour) {
    double xs[10], ys[10];
    for (int k = 0; k < 10; ++k) {
        double r = k % 2 ? outer * 0.42 : outer, a = -M_PI / 2 + k * M_PI / 5;
        xs[k] = cx + r * std::cos(a);
        ys[k] = cy + r * std::sin(a);
    }
    FillPolygon(image, xs, ys, 10, colour);
}

// CARD_GLINT: a plain white face that the drawn card turns back through, whichever face it
// showed, so that neither the star nor the cloud comes back for a moment.
enum CARDFACE { CARD_BACK, CARD_GOOD, CARD_BAD, CARD_GLINT };

IMAGE8 CardFace(CARDFACE face) {
    const int w = EVENT_CARD_W, h = EVENT_CARD_H;
    IMAGE8 image;
    if (face == CARD_BACK) {
        image = NewImage(w, h, SampleColour(40, 60, 160));
        FrameRect(&image, 3, 3, w - 6, h - 6, SampleColour(250, 200, 60));
        DrawTextCentred(&image, 0, 0, w, h, "?", SampleColour(250, 200, 60), 2, COLOUR_BLACK);
    } else if (face == CARD_GOOD) {
        image = NewImage(w, h, SampleColour(235, 250, 225));
        Star(&image, w / 2, h / 2 - 2, 17, SampleColour(40, 170, 60));
        FrameRect(&image, 3, 3, w - 6, h - 6, SampleColour(40, 170, 60));
    } else if (face == CARD_GLINT) {
        image = NewImage(w, h, COLOUR_WHITE);
        FrameRect(&image, 3, 3, w - 6, h - 6, SampleColour(250, 200, 60));
    } else {
        image = NewImage(w, h, SampleColour(200, 200, 205));
        const uint8_t red = SampleColour(210, 40, 40);
        FillDisc(&image, 14, 26, 8, red);
        FillDisc(&image, 24, 21, 10, red);
        FillDisc(&image, 32, 27, 7, red);
        FillRect(&image, 12, 26, 22, 9, red);
        for (int k = 0; k < 3; ++k)
            DrawLine(&image, 15 + 8 * k, 40, 12 + 8 * k, 48, 1, SampleColour(60, 90, 200));
        FrameRect(&image, 3, 3, w - 6, h - 6, red);
    }
    FrameRect(&image, 0, 0, w, h, COLOUR_BLACK);
    return image;
}

// The card `width` pixels wide, squeezed about its middle (a card turning over).
IMAGE8 Squeezed(const IMAGE8& card, int width) {
    IMAGE8 image = NewImage(std::max(1, width), card.height, COLOUR_KEY);
    for (int y = 0; y < card.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.pixels[(size_t)y * image.width + x] =
                card.pixels[(size_t)y * card.width + x * card.width / image.width];
    return image;
}

// A card turning from one face to the other, held on the second.
std::vector<uint8_t> CardTurn(SPRITEBANK* bank, CARDFACE from, CARDFACE to) {
    const int kWidths[4] = {EVENT_CARD_W, 30, 16, 4};
    BANKEDENTRY entry(bank, 8, 0x8001);
    for (int f = 0; f < 8; ++f) {
        CARDFACE face = f < 4 ? from : to;
        int width = f < 4 ? kWidths[f] : kWidths[7 - f];
        std::string key = "card" + std::to_string(face) + "_" + std::to_string(width);
        uint16_t image = entry.Image(key, Squeezed(CardFace(face), width), 0, 0);
        entry.Add(AnimPart((uint16_t)f, image,
                           (int16_t)(EVENT_CARD_DX + (EVENT_CARD_W - width) / 2), EVENT_CARD_DY));
    }
    return entry.Bytes();
}

// The card at its place on frame 0, flying up toward the host's hands on the later frames and
// gone on the last: played backward it comes in from the host, forward it goes.
std::vector<uint8_t> CardFlight(SPRITEBANK* bank) {
    const int kFrames = 7;
    BANKEDENTRY entry(bank, kFrames, 0x8001);
    uint16_t image = entry.Image("card0_44", CardFace(CARD_BACK), 0, 0);
    for (int f = 0; f < kFrames - 1; ++f)
        entry.Add(AnimPart((uint16_t)f, image, (int16_t)(EVENT_CARD_DX - 16 * f),
                           (int16_t)(EVENT_CARD_DY - 14 * f)));
    // The last frame draws nothing.
    return entry.Bytes();
}

// A yellow arrow over the card's top, bobbing.
std::vector<uint8_t> Cursor(SPRITEBANK* bank) {
    IMAGE8 arrow = NewImage(22, 20, COLOUR_KEY);
    const double xs[7] = {7, 15, 15, 21, 11, 1, 7}, ys[7] = {0, 0, 9, 9, 19, 9, 9};
    FillPolygon(&arrow, xs, ys, 7, COLOUR_BLACK);
    const double ix[7] = {9, 13, 13, 17, 11, 5, 9}, iy[7] = {2, 2, 11, 11, 16, 11, 11};
    FillPolygon(&arrow, ix, iy, 7, SampleColour(255, 230, 60));
    BANKEDENTRY entry(bank, 4, 0);
    uint16_t image = entry.Image("eventcursor", arrow, 0, 0);
    const int kBob[4] = {0, -2, -4, -2};
    for (int f = 0; f < 4; ++f)
        entry.Add(AnimPart((uint16_t)f, image, (int16_t)(EVENT_CARD_DX + EVENT_CARD_W / 2 - 11),
                           (int16_t)(EVENT_CARD_DY - 22 + kBob[f])));
    return entry.Bytes();
}

// ---- Site 1's curtain.

const int kDrapeW = 330, kDrapeBands = 4, kDrapeBand = 120;

IMAGE8 Drape(bool left) {
    const int w = kDrapeW, h = kDrapeBands * kDrapeBand;
    IMAGE8 image = NewImage(w, h, COLOUR_KEY);
    const uint8_t folds[2] = {SampleColour(170, 20, 30), SampleColour(120, 10, 20)};
    for (int x = 0; x < w; ++x)
        FillRect(&image, x, 0, 1, h - 14, folds[(x / 22) % 2]);
    FillRect(&image, 0, h - 14, w, 14, SampleColour(240, 190, 50));
    for (int x = 4; x < w; x += 12)
        FillRect(&image, x, h - 14, 4, 14, SampleColour(190, 140, 30));
    // The inner edge, where the two drapes meet, a gold braid.
    FillRect(&image, left ? w - 6 : 0, 0, 6, h, SampleColour(240, 190, 50));
    return image;
}

IMAGE8 Pelmet() {
    IMAGE8 image = NewImage(640, 40, SampleColour(130, 10, 20));
    FillRect(&image, 0, 30, 640, 10, SampleColour(240, 190, 50));
    for (int x = 0; x < 640; x += 40)
        FillDisc(&image, x + 20, 30, 8, SampleColour(240, 190, 50));
    return image;
}

// The drapes slide in from the sides, meet at 111 and part again; the last frame draws nothing.
std::vector<uint8_t> Curtain(SPRITEBANK* bank) {
    const int kClose = 10, kHold = 6, kFrames = 2 * kClose + kHold + 1;
    BANKEDENTRY entry(bank, kFrames, 0x8001);
    // Each drape in bands, since a run-length picture holds row starts below 64 KB only.
    uint16_t bands[2][kDrapeBands];
    for (int side = 0; side < 2; ++side) {
        IMAGE8 drape = Drape(side == 0);
        for (int b = 0; b < kDrapeBands; ++b)
            bands[side][b] =
                entry.Image("drape" + std::to_string(side) + "_" + std::to_string(b),
                            CropImage(drape, 0, b * kDrapeBand, drape.width, kDrapeBand), 0, 0);
    }
    uint16_t pelmet = entry.Image("pelmet", Pelmet(), 0, 0);
    for (int f = 0; f < kFrames - 1; ++f) {
        int shut = f < kClose ? f + 1 : f < kClose + kHold ? kClose : kFrames - 1 - f;
        // How far each drape has come in; closed, the two overlap by twenty pixels.
        int reach = (kDrapeW - 10) * shut / kClose;
        for (int b = 0; b < kDrapeBands; ++b) {
            int16_t y = (int16_t)(b * kDrapeBand);
            entry.Add(AnimPart((uint16_t)f, bands[0][b], (int16_t)(-kDrapeW + reach + 10), y));
            entry.Add(AnimPart((uint16_t)f, bands[1][b], (int16_t)(640 - reach - 10), y));
        }
        entry.Add(AnimPart((uint16_t)f, pelmet, 0, 0));
    }
    entry.Add(AnimMarker((uint16_t)(kClose - 1), MARKER_HIT));
    return entry.Bytes();
}

IMAGE8 Coin() {
    IMAGE8 image = NewImage(14, 14, COLOUR_KEY);
    FillDisc(&image, 7, 7, 6, SampleColour(180, 130, 20));
    FillDisc(&image, 7, 7, 5, SampleColour(250, 210, 60));
    FillRect(&image, 6, 4, 2, 6, SampleColour(180, 130, 20));
    return image;
}

IMAGE8 JackpotBanner() {
    IMAGE8 image = NewImage(200, 56, SampleColour(250, 210, 60));
    FrameRect(&image, 0, 0, 200, 56, SampleColour(200, 30, 30), 4);
    DrawTextCentred(&image, 0, 0, 200, 56, "JACKPOT!", SampleColour(200, 30, 30), 2, COLOUR_BLACK);
    return image;
}
} // namespace sample_square_animations

std::vector<uint8_t> BuildingAnimation(SPRITEBANK* bank, int id) {
    using namespace sample_square_animations;
    if (id == BUILDING_TOWER_ANIMATION) return Landmark(bank);
    if (id == BUILDING_TEAR_DOWN_ANIMATION) return TearDown(bank);
    // A seat's animations: the purchase, then the house rising to each level below the landmark.
    int seat = (id / LOT_TOP_LEVEL) % SEAT_COUNT, level = id % LOT_TOP_LEVEL;
    return level == 0 ? Purchase(bank, seat) : RisingHouse(bank, seat, level);
}

bool IsEventSceneAnimation(int id) {
    return (id >= 0 && id <= EVENT_CURSOR) || id == EVENT_CURTAIN;
}

std::vector<uint8_t> EventSceneAnimation(SPRITEBANK* bank, int id) {
    using namespace sample_square_animations;
    switch (id) {
    case EVENT_CARD_BAD: return CardTurn(bank, CARD_BACK, CARD_BAD);
    case EVENT_CARD_GOOD: return CardTurn(bank, CARD_BACK, CARD_GOOD);
    case EVENT_CARD_BACK: return CardTurn(bank, CARD_GLINT, CARD_BACK);
    case EVENT_CARD: return CardFlight(bank);
    case EVENT_CURSOR: return Cursor(bank);
    case EVENT_CURTAIN: return Curtain(bank);
    default: return HostAnimation(bank, id);
    }
}

// Played once at (280, 220) of the screen: the banner above the middle, where the player's
// figure stands, twelve coins flying out from behind it and falling.
std::vector<uint8_t> RentJackpotAnimation(SPRITEBANK* bank) {
    using namespace sample_square_animations;
    const int kFrames = 24, kAtX = 280, kAtY = 220, kMidX = 320, kMidY = 120;
    BANKEDENTRY entry(bank, kFrames, 1);
    uint16_t banner = entry.Image("jackpot", JackpotBanner(), 0, 0);
    uint16_t coin = entry.Image("jackpotcoin", Coin(), -7, -7);
    for (int f = 0; f < kFrames; ++f) {
        for (int k = 0; k < 12; ++k) {
            double a = k * M_PI / 6, r = 10.0 * f;
            int x = kMidX + (int)(r * std::cos(a)),
                y = kMidY + (int)(r * std::sin(a) + 0.6 * f * f);
            entry.Add(AnimPart((uint16_t)f, coin, (int16_t)(x - kAtX), (int16_t)(y - kAtY)));
        }
        entry.Add(AnimPart((uint16_t)f, banner, (int16_t)(kMidX - 100 - kAtX),
                           (int16_t)(kMidY - 28 - kAtY)));
    }
    return entry.Bytes();
}
