// The building pictures: bought land is a flag in the seat's colour; houses of one, two and
// three storeys under a roof in the seat's colour, their door, a lit dormer and a path on the
// side they face; a level-4 landmark a tower in the character's colour with its initial under a
// spire in the seat's colour; traps and launchers labelled in the seat's colour; the scenery;
// the signed shops and arcades. The old town builds in stone.
#include "tools/sample_map_buildings.h"

#include <cmath>
#include <string>

#include "players/character_table.h"
#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_pictures.h"

namespace sample_map_buildings {
// Colours here are palette indices that Style fills in by position, so the order of the fields is
// part of the contract. Tree and Bush pick from leaves with a remainder of 6 and Pine from needles
// with a remainder of 4; resizing either array means changing those remainders too.
struct BUILDSTYLE {
    uint8_t wall, trim, window, door, path;
    uint8_t leaves[6], needles[4]; // round trees, pines and bushes
};

// Gives the old town its own set of colours, and every other style value the brighter set at the
// end. The values are listed in field order, wall, trim, window, door, path, leaves, needles, so a
// swapped pair still compiles and merely paints wrongly.
BUILDSTYLE Style(SAMPLEMAPSTYLE style) {
    auto c = [](int r, int g, int b) { return SampleColour(r, g, b); };
    if (style == MAP_STYLE_OLD_TOWN)
        return {c(180, 170, 150),
                c(110, 100, 90),
                c(60, 70, 110),
                c(90, 50, 30),
                c(170, 150, 120),
                {c(101, 101, 0), c(50, 101, 0), c(101, 151, 63), c(50, 101, 63), c(101, 151, 0),
                 c(151, 151, 63)},
                {c(50, 101, 63), c(0, 101, 63), c(50, 101, 0), c(0, 101, 0)}};
    return {c(245, 235, 205),
            c(150, 120, 90),
            c(70, 120, 200),
            c(130, 70, 30),
            c(220, 210, 180),
            {c(50, 151, 0), c(0, 151, 63), c(50, 201, 63), c(101, 151, 0), c(0, 101, 0),
             c(50, 151, 63)},
            {c(0, 101, 63), c(0, 101, 0), c(50, 101, 63), c(0, 151, 63)}};
}

// A picture for a building `height` pixels above its diamond.
IMAGE8 Canvas(int height) {
    // The lowest 40 rows hold the 80 pixel wide diamond, and `height` adds rows above it:
    // Canvas(30) is 70 rows tall. Whatever no shape covers keeps COLOUR_KEY.
    return NewImage(80, 40 + height, COLOUR_KEY);
}

// The ground centre of the square in a picture.
void Centre(const IMAGE8& image, int* x, int* y) {
    *x = 40;
    *y = image.height - 20;
}

// A flag on a pole from the ground point (u, v) of the square, `pole` pixels high.
void Flag(IMAGE8* image, double u, double v, int pole, uint8_t colour) {
    // The frame is built from the picture's own height, so that a height of 0 lies on the diamond
    // at the foot of the picture however tall the canvas is.
    ISOFRAME f = BuildingFrame(image->height);
    DrawIsoLine(image, f, {u, v, 0}, {u, v, (double)pole}, 2, COLOUR_DARK_GREY);
    // The projection of a ground point done by hand, because the cloth is a flat screen rectangle:
    // (u - v) * 40 across and (u + v) * 20 down, then up by the pole. At (0.5, 0.5) that is 0
    // across and 20 down. The extra 1 hangs the cloth to the right of the pole.
    int x = (int)(f.x + (u - v) * 40) + 1, y = (int)(f.y + (u + v) * 20) - pole;
    FillRect(image, x, y, 14, 9, colour);
    FrameRect(image, x, y, 14, 9, Shade(colour, 60));
}

// The path from a building's footprint to the lot's edge on the side it faces.
void Path(IMAGE8* image, uint32_t facing, uint8_t colour) {
    // v shrinks toward DIR_UP and u shrinks toward DIR_LEFT. Each strip is 0.16 wide and runs 0.2
    // in from the edge, which stops just short of a house's walls at 0.22. A landmark's plinth
    // begins at 0.12, so callers draw the path first and let the plinth cover its inner end.
    ISOFRAME f = BuildingFrame(image->height);
    switch (facing) {
    case DIR_UP:
        FillIsoFace(image, f, {{0.42, 0, 0}, {0.58, 0, 0}, {0.58, 0.2, 0}, {0.42, 0.2, 0}}, colour);
        break;
    case DIR_DOWN:
        FillIsoFace(image, f, {{0.42, 0.8, 0}, {0.58, 0.8, 0}, {0.58, 1, 0}, {0.42, 1, 0}}, colour);
        break;
    case DIR_LEFT:
        FillIsoFace(image, f, {{0, 0.42, 0}, {0.2, 0.42, 0}, {0.2, 0.58, 0}, {0, 0.58, 0}}, colour);
        break;
    default:
        FillIsoFace(image, f, {{0.8, 0.42, 0}, {1, 0.42, 0}, {1, 0.58, 0}, {0.8, 0.58, 0}}, colour);
        break;
    }
}

// A lit window on the roof's face toward `facing`: seen on every side, so a house facing away
// from the viewer still shows which way it faces.
void Dormer(IMAGE8* image, const ISOBOX& roof, uint32_t facing, uint8_t colour) {
    // The window is placed on the slope between the middle of one eave and the apex. The centre of
    // the roof box at z1 is the apex, which matches the pyramid Roof draws from the same box.
    ISOFRAME f = BuildingFrame(image->height);
    ISOPOINT apex = {(roof.u0 + roof.u1) / 2, (roof.v0 + roof.v1) / 2, roof.z1};
    // The middle of the eave on the side faced, at the height where the roof starts. Any value
    // other than up, down or left is taken as right.
    ISOPOINT mid;
    switch (facing) {
    case DIR_UP: mid = {apex.u, roof.v0, roof.z0}; break;
    case DIR_DOWN: mid = {apex.u, roof.v1, roof.z0}; break;
    case DIR_LEFT: mid = {roof.u0, apex.v, roof.z0}; break;
    default: mid = {roof.u1, apex.v, roof.z0}; break;
    }
    // Along the eave: a quarter of the roof's width either side of the edge's middle.
    double au = facing < DIR_LEFT ? 0.12 : 0, av = facing < DIR_LEFT ? 0 : 0.12;
    // Maps a place on the roof's face to a point: `up` goes from 0 at the eave to 1 at the apex,
    // `along` from -1 to 1 sideways. For a one-storey house facing down, the eave's middle is
    // (0.5, 0.84, 14) and the apex (0.5, 0.5, 28), so at(1, 0.6) is (0.62, 0.636, 22.4).
    auto at = [&](double along, double up) {
        return ISOPOINT{mid.u + along * au + (apex.u - mid.u) * up,
                        mid.v + along * av + (apex.v - mid.v) * up, mid.z + (apex.z - mid.z) * up};
    };
    // The window does not narrow as it climbs, while the roof does. At 0.6 of the way up, a house
    // roof is still 0.136 wide on either side of its middle and a landmark's spire exactly 0.12,
    // the window's own half width. A wider or higher window would spill over the spire's edges.
    FillIsoFace(image, f, {at(-1, 0.15), at(1, 0.15), at(1, 0.6), at(-1, 0.6)}, colour);
}

// Only the walls toward DIR_DOWN and DIR_RIGHT are turned to the viewer, so for the other two
// directions nothing is drawn, and the path and the dormer alone show the facing.
void Door(IMAGE8* image, const ISOBOX& walls, uint32_t facing, uint8_t colour) {
    if (facing == DIR_DOWN || facing == DIR_RIGHT)
        DrawIsoOpening(image, BuildingFrame(image->height), walls, facing == DIR_DOWN, 0.4, 0.6, 0,
                       10, colour);
}

// Puts two windows per storey on both visible walls. With storeys of 14 pixels the first row spans
// heights 5.6 to 11.2 and the second 19.6 to 25.2. The columns, 0.12 to 0.30 and 0.70 to 0.88,
// leave the middle free for the door at 0.4 to 0.6.
void Windows(IMAGE8* image, const ISOBOX& walls, int storeys, int storey, uint8_t colour) {
    ISOFRAME f = BuildingFrame(image->height);
    for (int s = 0; s < storeys; ++s) {
        double z = s * storey + storey * 0.4;
        for (bool front : {true, false})
            for (double a : {0.12, 0.7})
                DrawIsoOpening(image, f, walls, front, a, a + 0.18, z, z + storey * 0.4, colour);
    }
}

// `k` must be 0 to 3. The different shades make the four slopes of a single-coloured roof tell
// apart, with the light coming from the x - 1 side.
uint8_t RoofFaces(uint8_t colour, int k) {
    static const int kShade[4] = {115, 75, 100, 130}; // toward y - 1, x + 1, y + 1, x - 1
    return Shade(colour, kShade[k]);
}

// The box's z0 is the height of the eaves and its z1 that of the apex. The faces are filled in the
// order listed in RoofFaces, the same order in which DrawIsoRoof takes them.
void Roof(IMAGE8* image, const ISOBOX& roof, uint8_t colour) {
    uint8_t faces[4];
    for (int k = 0; k < 4; ++k)
        faces[k] = RoofFaces(colour, k);
    DrawIsoRoof(image, BuildingFrame(image->height), roof, faces);
}

// `level` is the number of storeys, and the canvas grows with it: level 1 has walls to 14 and an
// apex at 28, level 3 walls to 42 and an apex at 56. Parts are painted over one another, so the
// path comes before the walls, openings after them, and the roof with its dormer last.
IMAGE8 House(const BUILDSTYLE& st, int seat, int level, uint32_t facing) {
    const int storey = 14;
    IMAGE8 image = Canvas(storey * level + 16);
    ISOBOX walls = {0.22, 0.78, 0.22, 0.78, 0, (double)storey * level};
    Path(&image, facing, st.path);
    DrawIsoBox(&image, BuildingFrame(image.height), walls, st.wall, st.wall, Shade(st.wall, 80));
    Windows(&image, walls, level, storey, st.window);
    Door(&image, walls, facing, st.door);
    ISOBOX roof = {0.16, 0.84, 0.16, 0.84, walls.z1, walls.z1 + 14};
    Roof(&image, roof, SeatColour(seat));
    Dormer(&image, roof, facing, SampleColour(255, 230, 110));
    return image;
}

// `character` indexes g_Characters unchecked, so it must be a valid character number. The tower
// takes the character's colour, while the spire and flag take the seat's, so both can be read from
// one picture.
IMAGE8 Landmark(const BUILDSTYLE& st, int seat, int character, uint32_t facing) {
    IMAGE8 image = Canvas(122);
    ISOFRAME f = BuildingFrame(image.height);
    uint8_t body = CharacterColour(character);
    ISOBOX plinth = {0.12, 0.88, 0.12, 0.88, 0, 8};
    ISOBOX tower = {0.24, 0.76, 0.24, 0.76, 8, 76};
    Path(&image, facing, st.path);
    DrawIsoBox(&image, f, plinth, st.wall, st.trim, Shade(st.trim, 80));
    DrawIsoBox(&image, f, tower, Shade(body, 110), body, Shade(body, 75));
    // A band slightly wider than the tower, 0.02 on each side, so that it stands out as a ledge
    // above the initial.
    DrawIsoBox(&image, f, {0.22, 0.78, 0.22, 0.78, 60, 64}, st.wall, st.wall, Shade(st.wall, 80));
    std::string initial(1, g_Characters[character].name[0]);
    for (bool front : {true, false}) {
        // The same letter twice, the black one a pixel lower, which leaves a dark edge under the
        // white letter and keeps it readable on any body colour.
        DrawIsoFaceText(&image, f, tower, front, 44, initial, COLOUR_BLACK);
        DrawIsoFaceText(&image, f, tower, front, 45, initial, COLOUR_WHITE);
    }
    // The door starts at height 8, the top of the plinth, and like a house's it exists only on the
    // two visible walls.
    if (facing == DIR_DOWN || facing == DIR_RIGHT)
        DrawIsoOpening(&image, f, tower, facing == DIR_DOWN, 0.35, 0.65, 8, 24, st.door);
    ISOBOX spire = {0.2, 0.8, 0.2, 0.8, 76, 104};
    Roof(&image, spire, SeatColour(seat));
    Dormer(&image, spire, facing, SampleColour(255, 230, 110));
    // The spire ends at 104 and the cloth hangs 9 rows down from 118, so the flag flies clear of
    // the tip. A taller spire needs a longer pole and a taller canvas.
    Flag(&image, 0.5, 0.5, 118, SeatColour(seat));
    return image;
}

// Bought land: stakes at the corners and a flag, all in the seat's colour.
IMAGE8 BoughtLand(int seat) {
    IMAGE8 image = Canvas(40);
    ISOFRAME f = BuildingFrame(image.height);
    uint8_t colour = SeatColour(seat);
    // Stakes are drawn with the far corner first and the near corner last, so a nearer one would
    // cover a farther one.
    for (double u : {0.12, 0.88})
        for (double v : {0.12, 0.88})
            DrawIsoBox(&image, f, {u - 0.03, u + 0.03, v - 0.03, v + 0.03, 0, 8}, colour, colour,
                       Shade(colour, 70));
    Flag(&image, 0.5, 0.5, 36, colour);
    return image;
}

// A plate on a post with a word in `ink`, standing at the square's centre.
void Sign(IMAGE8* image, int top, const std::string& text, uint8_t plate, uint8_t ink) {
    // `top` is a row counted from the top of the picture, not a height above the ground; the post
    // takes up whatever is left down to the square's centre. It starts on the plate's last row and
    // is drawn first, so no gap shows between them.
    int cx, cy;
    Centre(*image, &cx, &cy);
    int width = TextWidth(text) + 6;
    FillRect(image, cx - 1, top + 16, 3, cy - top - 16, COLOUR_DARK_GREY);
    FillRect(image, cx - width / 2, top, width, 17, plate);
    FrameRect(image, cx - width / 2, top, width, 17, COLOUR_BLACK);
    DrawText(image, cx - width / 2 + 3, top, text, ink);
}

// Writes the code itself on the sign, so a map that uses a code with no building of its own shows
// which one it is.
IMAGE8 Unused(int code) {
    IMAGE8 image = Canvas(34);
    Sign(&image, 2, std::to_string(code), COLOUR_GREY, COLOUR_WHITE);
    return image;
}

// A triangle on the ground pointing from the centre toward `facing`.
void GroundArrow(IMAGE8* image, uint32_t facing, uint8_t colour) {
    // `facing` indexes the table directly, so it must be 0 to 3 in the order up, down, left,
    // right. (su, sv) is the direction turned by a quarter, used to spread the base. For right,
    // the tip is at (0.95, 0.5) and the base corners at (0.75, 0.65) and (0.75, 0.35).
    static const double kDir[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    double du = kDir[facing][0], dv = kDir[facing][1], su = -dv, sv = du;
    FillIsoFace(image, BuildingFrame(image->height),
                {{0.5 + du * 0.45, 0.5 + dv * 0.45, 0},
                 {0.5 + du * 0.25 + su * 0.15, 0.5 + dv * 0.25 + sv * 0.15, 0},
                 {0.5 + du * 0.25 - su * 0.15, 0.5 + dv * 0.25 - sv * 0.15, 0}},
                colour);
}

IMAGE8 Trap(int seat, uint32_t facing) {
    IMAGE8 image = Canvas(44);
    ISOFRAME f = BuildingFrame(image.height);
    uint8_t colour = SeatColour(seat), yellow = SampleColour(250, 210, 30);
    // The arrow's base lies 0.25 from the centre and the box reaches only 0.2, so the arrow stays
    // outside the box's footprint.
    GroundArrow(&image, facing, colour);
    ISOBOX box = {0.3, 0.7, 0.3, 0.7, 0, 12};
    DrawIsoBox(&image, f, box, COLOUR_BLACK, yellow, Shade(yellow, 75));
    // Three black stripes on each visible side, starting at 0.1, 0.4 and 0.7 and each 0.15 wide,
    // over the yellow of the box.
    for (double a = 0.1; a < 0.9; a += 0.3)
        for (bool front : {true, false})
            DrawIsoOpening(&image, f, box, front, a, a + 0.15, 0, 12, COLOUR_BLACK);
    Sign(&image, 2, "TRAP", COLOUR_WHITE, colour);
    return image;
}

IMAGE8 Launcher(int seat) {
    IMAGE8 image = Canvas(48);
    ISOFRAME f = BuildingFrame(image.height);
    uint8_t colour = SeatColour(seat);
    DrawIsoBox(&image, f, {0.2, 0.8, 0.2, 0.8, 0, 6}, COLOUR_GREY, COLOUR_DARK_GREY,
               Shade(COLOUR_DARK_GREY, 70));
    // The barrel is drawn twice along the same line, first wide and dark and then narrower in the
    // seat's colour, which gives it an outline. Swapping the two would bury the colour.
    DrawIsoLine(&image, f, {0.5, 0.5, 6}, {0.3, 0.3, 26}, 7, Shade(colour, 70));
    DrawIsoLine(&image, f, {0.5, 0.5, 6}, {0.3, 0.3, 26}, 4, colour);
    Sign(&image, 0, "LAUNCH", COLOUR_WHITE, colour);
    return image;
}

// Scenery: a few shapes drawn about the square's ground centre.
IMAGE8 Tree(const BUILDSTYLE& st, int variant) {
    // Both the crown and the canvas grow with the variant, so the room above the tree stays the
    // same. Variant 2 has a crown radius of 16 and a picture 92 rows tall with the ground at row
    // 72; the crown is centred on row 42 and reaches up to row 26.
    int size = 12 + 2 * variant;
    IMAGE8 image = Canvas(20 + 2 * size);
    int cx, cy;
    Centre(image, &cx, &cy);
    uint8_t leaf = st.leaves[variant % 6];
    // The shadow on the ground goes first, so that the trunk and crown lie over it.
    FillDisc(&image, cx, cy, 8, Shade(leaf, 50));
    FillRect(&image, cx - 2, cy - 14, 5, 14, SampleColour(110, 70, 30));
    FillDisc(&image, cx, cy - 14 - size, size, leaf);
    FillDisc(&image, cx - size / 3, cy - 14 - size - size / 3, size / 2, Shade(leaf, 125));
    return image;
}

IMAGE8 Pine(const BUILDSTYLE& st, int variant) {
    int height = 40 + 6 * variant;
    IMAGE8 image = Canvas(height + 4);
    int cx, cy;
    Centre(image, &cx, &cy);
    uint8_t needle = st.needles[variant % 4];
    FillRect(&image, cx - 2, cy - 8, 5, 8, SampleColour(100, 60, 30));
    for (int k = 0; k < 3; ++k) {
        // Each tier starts a quarter of the height below the last and is half the height tall, so
        // tiers overlap by half and the third ends exactly at the top of the trunk. At height 40
        // they span 48 to 28, 38 to 18 and 28 to 8 pixels above the ground centre, and each is
        // drawn over the one above it.
        double top = cy - 8 - height + k * height / 4.0, base = top + height / 2.0;
        double half = 8 + 3 * k + variant;
        double xs[3] = {(double)cx, cx + half, cx - half}, ys[3] = {top, base, base};
        FillPolygon(&image, xs, ys, 3, k % 2 ? Shade(needle, 120) : needle);
    }
    return image;
}

IMAGE8 Rock(int variant) {
    IMAGE8 image = Canvas(12);
    ISOFRAME f = BuildingFrame(image.height);
    // Higher variants are lighter, by 10 in red and green. The stone itself is a stack of
    // shrinking discs, dark at the foot and light on top, and odd variants get a smaller stone
    // beside it.
    uint8_t grey = SampleColour(130 + 10 * variant, 125 + 10 * variant, 120);
    FillIsoDisc(&image, f, 0.5, 0.5, 0, 0.28, Shade(grey, 60));
    FillIsoDisc(&image, f, 0.48, 0.45, 6, 0.2, grey);
    FillIsoDisc(&image, f, 0.45, 0.4, 9, 0.1, Shade(grey, 125));
    if (variant % 2) FillIsoDisc(&image, f, 0.7, 0.6, 3, 0.1, grey);
    return image;
}

IMAGE8 Bush(const BUILDSTYLE& st, int variant) {
    IMAGE8 image = Canvas(14);
    int cx, cy;
    Centre(image, &cx, &cy);
    // Starts one place further on than Tree does, so a bush and a tree of the same variant differ
    // in colour.
    uint8_t leaf = st.leaves[(variant + 1) % 6];
    for (int k = -1; k <= 1; ++k)
        FillDisc(&image, cx + 10 * k, cy - 6 + (k ? 2 : 0), 9, k ? leaf : Shade(leaf, 120));
    // Indexed by the variant with no remainder, so there may be at most four bush codes unless
    // this table grows.
    static const uint8_t kBerries[4] = {48, 64, 1, 12};
    for (int k = 0; k < 4; ++k)
        FillRect(&image, cx - 9 + 6 * k, cy - 8 + (k % 2) * 4, 2, 2, kBerries[variant]);
    return image;
}

IMAGE8 FlowerBed(int variant) {
    IMAGE8 image = Canvas(6);
    ISOFRAME f = BuildingFrame(image.height);
    static const uint8_t kFlowers[4] = {48, 64, 12, 1};
    FillIsoDisc(&image, f, 0.5, 0.5, 0, 0.34, SampleColour(120, 80, 40));
    for (int k = 0; k < 12; ++k) {
        // Steps of 2.4 radians, close to the golden angle, scatter the flowers without visible
        // spokes. The distance takes four values from 0.08 to 0.14 and the colour follows the same
        // remainder of k, so each ring has one colour and the variant only shifts which ring gets
        // which.
        double a = k * 2.4, r = 0.08 + 0.02 * (k % 4);
        FillIsoDisc(&image, f, 0.5 + r * std::cos(a), 0.5 + r * std::sin(a), 2, 0.04,
                    kFlowers[(k + variant) % 4]);
    }
    return image;
}

IMAGE8 Fountain(int variant) {
    IMAGE8 image = Canvas(36);
    ISOFRAME f = BuildingFrame(image.height);
    uint8_t stone = variant ? SampleColour(200, 180, 150) : SampleColour(210, 210, 210);
    uint8_t water = SampleColour(80, 160, 250);
    // Depth comes from stacking discs: a dark one on the ground, the stone rim 5 pixels higher,
    // then water 0.07 narrower so that the rim stays visible. Each must be drawn after the one
    // beneath it.
    FillIsoDisc(&image, f, 0.5, 0.5, 0, 0.4, Shade(stone, 70));
    FillIsoDisc(&image, f, 0.5, 0.5, 5, 0.4, stone);
    FillIsoDisc(&image, f, 0.5, 0.5, 6, 0.33, water);
    DrawIsoLine(&image, f, {0.5, 0.5, 6}, {0.5, 0.5, 24}, 5, stone);
    FillIsoDisc(&image, f, 0.5, 0.5, 24, 0.16, stone);
    DrawIsoLine(&image, f, {0.5, 0.5, 24}, {0.5, 0.5, 34}, 2, water);
    return image;
}

IMAGE8 Statue(int variant) {
    IMAGE8 image = Canvas(50);
    ISOFRAME f = BuildingFrame(image.height);
    uint8_t stone = SampleColour(190, 190, 180);
    uint8_t figure = variant ? SampleColour(170, 120, 50) : SampleColour(150, 160, 160);
    DrawIsoBox(&image, f, {0.3, 0.7, 0.3, 0.7, 0, 14}, stone, Shade(stone, 90), Shade(stone, 70));
    int cx, cy;
    Centre(image, &cx, &cy);
    // The figure is laid out in screen pixels from the ground centre, not through the frame, so
    // changing the plinth's height does not move it.
    FillRect(&image, cx - 5, cy - 44, 10, 22, figure);
    FillDisc(&image, cx, cy - 48, 5, figure);
    FillRect(&image, cx + 5, cy - 42, 8, 3, figure);
    return image;
}

IMAGE8 Lamp(int variant) {
    IMAGE8 image = Canvas(48);
    int cx, cy;
    Centre(image, &cx, &cy);
    FillRect(&image, cx - 1, cy - 40, 3, 40, COLOUR_DARK_GREY);
    // A black case with the glass inset by one pixel, which leaves a black border. The case
    // overlaps the post's top row, so the two join.
    FillRect(&image, cx - 5, cy - 48, 11, 9, COLOUR_BLACK);
    FillRect(&image, cx - 4, cy - 47, 9, 7,
             variant ? SampleColour(255, 200, 120) : SampleColour(255, 250, 170));
    return image;
}

IMAGE8 Hut(const BUILDSTYLE& st, int variant) {
    IMAGE8 image = Canvas(34);
    // One roof colour per variant and no remainder taken, so the variant must be 0 to 2. A hut has
    // no facing, and its door is always on the front wall.
    static const uint8_t kRoofs[3] = {50, 60, 55};
    ISOBOX walls = {0.25, 0.75, 0.25, 0.75, 0, 12};
    DrawIsoBox(&image, BuildingFrame(image.height), walls, st.wall, st.wall, Shade(st.wall, 80));
    DrawIsoOpening(&image, BuildingFrame(image.height), walls, true, 0.4, 0.6, 0, 8, st.door);
    Roof(&image, {0.2, 0.8, 0.2, 0.8, 12, 30}, kRoofs[variant]);
    return image;
}

IMAGE8 Windmill(const BUILDSTYLE& st, int variant) {
    IMAGE8 image = Canvas(92);
    ISOFRAME f = BuildingFrame(image.height);
    DrawIsoBox(&image, f, {0.3, 0.7, 0.3, 0.7, 0, 50}, st.wall, st.wall, Shade(st.wall, 80));
    Roof(&image, {0.27, 0.73, 0.27, 0.73, 50, 64}, SampleColour(120, 60, 40));
    // The hub is 52 pixels above the ground centre, just over the foot of the roof. At x 40, sails
    // 34 pixels long fit inside the 80 pixel width.
    int cx = 40, cy = image.height - 20 - 52;
    for (int k = 0; k < 4; ++k) {
        // Four sails a quarter turn apart. Variant 0 tilts them by 0.3 radians and any other by an
        // eighth of a turn, so the two mills seem stopped at different moments.
        double a = k * M_PI / 2 + (variant ? M_PI / 4 : 0.3);
        // A sail is a chain of 3 by 3 squares, one per pixel of its length: the first eleven are
        // bare wood and the rest white cloth.
        for (int r = 0; r < 34; ++r)
            FillRect(&image, (int)(cx + r * std::cos(a)) - 1, (int)(cy + r * std::sin(a)) - 1, 3, 3,
                     r > 10 ? (uint8_t)COLOUR_WHITE : SampleColour(120, 80, 40));
    }
    return image;
}

IMAGE8 Lighthouse(int variant) {
    IMAGE8 image = Canvas(104);
    ISOFRAME f = BuildingFrame(image.height);
    uint8_t red = variant ? SampleColour(40, 60, 160) : SampleColour(200, 30, 30);
    // Bands are built from the ground up, so each covers the top face of the one below. Six of 14
    // pixels reach 84, where the lantern starts; the lowest is coloured, the highest white.
    for (int band = 0; band < 6; ++band) {
        uint8_t c = band % 2 ? (uint8_t)COLOUR_WHITE : red;
        DrawIsoBox(&image, f, {0.33, 0.67, 0.33, 0.67, band * 14.0, band * 14.0 + 14}, c, c,
                   Shade(c, 80));
    }
    DrawIsoBox(&image, f, {0.3, 0.7, 0.3, 0.7, 84, 94}, SampleColour(255, 240, 120),
               SampleColour(255, 240, 120), SampleColour(230, 200, 80));
    Roof(&image, {0.28, 0.72, 0.28, 0.72, 94, 104}, COLOUR_BLACK);
    return image;
}

IMAGE8 Bench() {
    IMAGE8 image = Canvas(12);
    ISOFRAME f = BuildingFrame(image.height);
    uint8_t wood = SampleColour(150, 90, 40);
    DrawIsoBox(&image, f, {0.25, 0.75, 0.45, 0.6, 4, 7}, wood, Shade(wood, 80), Shade(wood, 70));
    DrawIsoBox(&image, f, {0.25, 0.75, 0.4, 0.45, 4, 12}, wood, Shade(wood, 80), Shade(wood, 70));
    return image;
}

IMAGE8 Haystack() {
    IMAGE8 image = Canvas(26);
    int cx, cy;
    Centre(image, &cx, &cy);
    // The disc makes the domed top and the rectangle the straight sides. Both are 33 pixels wide
    // and the rectangle begins at the disc's middle row, its widest, so the outline has no step.
    FillDisc(&image, cx, cy - 10, 16, SampleColour(220, 190, 70));
    FillRect(&image, cx - 16, cy - 10, 33, 12, SampleColour(220, 190, 70));
    FillRect(&image, cx - 16, cy - 4, 33, 2, SampleColour(170, 140, 40));
    return image;
}

IMAGE8 Signpost() {
    IMAGE8 image = Canvas(40);
    int cx, cy;
    Centre(image, &cx, &cy);
    FillRect(&image, cx - 1, cy - 36, 3, 36, SampleColour(110, 70, 30));
    // Two boards of five corners each, the upper pointing right and the lower left, 8 pixels high
    // with the tip halfway down. They sit 2 pixels apart on the post.
    double xs[5] = {(double)cx, cx + 18.0, cx + 24.0, cx + 18.0, (double)cx};
    double ys[5] = {cy - 36.0, cy - 36.0, cy - 32.0, cy - 28.0, cy - 28.0};
    FillPolygon(&image, xs, ys, 5, SampleColour(230, 220, 180));
    double xs2[5] = {(double)cx, cx - 18.0, cx - 24.0, cx - 18.0, (double)cx};
    double ys2[5] = {cy - 26.0, cy - 26.0, cy - 22.0, cy - 18.0, cy - 18.0};
    FillPolygon(&image, xs2, ys2, 5, SampleColour(230, 220, 180));
    return image;
}

// Each test compares with the first code of the next kind, so the SCENERY_ constants must rise in
// exactly this order, and what is left after subtracting is the variant. A new kind needs its test
// at its place in the order. The gap between two constants also sets how many variants a drawing
// gets, which matters to Bush and Hut with their fixed tables. Codes after the haystack become
// signposts.
IMAGE8 Scenery(const BUILDSTYLE& st, int code) {
    if (code < SCENERY_PINE) return Tree(st, code - SCENERY_TREE);
    if (code < SCENERY_ROCK) return Pine(st, code - SCENERY_PINE);
    if (code < SCENERY_BUSH) return Rock(code - SCENERY_ROCK);
    if (code < SCENERY_FLOWER_BED) return Bush(st, code - SCENERY_BUSH);
    if (code < SCENERY_FOUNTAIN) return FlowerBed(code - SCENERY_FLOWER_BED);
    if (code < SCENERY_STATUE) return Fountain(code - SCENERY_FOUNTAIN);
    if (code < SCENERY_LAMP) return Statue(code - SCENERY_STATUE);
    if (code < SCENERY_HUT) return Lamp(code - SCENERY_LAMP);
    if (code < SCENERY_WINDMILL) return Hut(st, code - SCENERY_HUT);
    if (code < SCENERY_LIGHTHOUSE) return Windmill(st, code - SCENERY_WINDMILL);
    if (code < SCENERY_BENCH) return Lighthouse(code - SCENERY_LIGHTHOUSE);
    if (code == SCENERY_BENCH) return Bench();
    if (code == SCENERY_HAYSTACK) return Haystack();
    return Signpost();
}

// A shop or an arcade: a house with a striped awning and a sign board on its roof.
IMAGE8 Facility(const BUILDSTYLE& st, const std::string& name, uint8_t colour) {
    IMAGE8 image = Canvas(58);
    ISOFRAME f = BuildingFrame(image.height);
    ISOBOX walls = {0.14, 0.86, 0.14, 0.86, 0, 24};
    DrawIsoBox(&image, f, walls, st.wall, st.wall, Shade(st.wall, 80));
    for (bool front : {true, false}) {
        DrawIsoOpening(&image, f, walls, front, 0.1, 0.9, 8, 20, st.window);
        // Six awning stripes across each wall, alternating between the shop's colour and white.
        // They reach up to 26, but the roof slab drawn next covers everything from 24 upward.
        for (int k = 0; k < 6; ++k)
            DrawIsoOpening(&image, f, walls, front, k / 6.0, (k + 1) / 6.0, 20, 26,
                           k % 2 ? (uint8_t)COLOUR_WHITE : colour);
    }
    DrawIsoBox(&image, f, {0.14, 0.86, 0.14, 0.86, 24, 28}, Shade(colour, 70), colour,
               Shade(colour, 80));
    // The board is as wide as its word plus 4 pixels on each side. Its top is row 20 of the 98, so
    // its lower edge at row 40 is 10 pixels above the centre of the slab's top.
    int width = TextWidth(name) + 8, top = image.height - 20 - 28 - 30;
    FillRect(&image, 40 - width / 2, top, width, 20, colour);
    FrameRect(&image, 40 - width / 2, top, width, 20, COLOUR_BLACK);
    DrawText(&image, 40 - width / 2 + 4, top + 2, name, COLOUR_WHITE, 1, COLOUR_BLACK);
    return image;
}

// The special ranges must be tested before the seat arithmetic at the end, because the division
// would accept any code and turn a tree or a shop into some seat's building.
IMAGE8 Building(const BUILDSTYLE& st, int code) {
    if (code >= BUILDING_SCENERY_FIRST && code <= BUILDING_SCENERY_LAST) return Scenery(st, code);
    if (code >= BUILDING_TRAP_FIRST && code < BUILDING_LAUNCHER_FIRST) {
        // Here the seat changes fastest and the facing slowest, the reverse of houses and
        // landmarks: offset 6 is seat 2 facing down. The facing indexes GroundArrow's table of
        // four, so the trap range may hold at most 16 codes.
        int k = code - BUILDING_TRAP_FIRST;
        return Trap(k % 4, (uint32_t)(k / 4));
    }
    if (code >= BUILDING_LAUNCHER_FIRST && code < BUILDING_RULE_COUNT)
        return Launcher(code - BUILDING_LAUNCHER_FIRST);
    switch (code) {
    case BUILDING_SHOP_TOOLS: return Facility(st, "TOOLS", SampleColour(200, 40, 40));
    case BUILDING_SHOP_MART: return Facility(st, "MART", SampleColour(40, 150, 60));
    case BUILDING_ARCADE_GAMES: return Facility(st, "GAMES", SampleColour(150, 50, 200));
    case BUILDING_ARCADE_PLAY: return Facility(st, "PLAY", SampleColour(240, 120, 20));
    default: break;
    }
    // Each seat owns a block of BUILDING_SEAT_STRIDE codes, and k is the place within it: the bare
    // land first, then houses, landmarks and unused codes.
    int seat = code / BUILDING_SEAT_STRIDE, k = code % BUILDING_SEAT_STRIDE;
    if (k == 0) return BoughtLand(seat);
    // Four facings per level: offset 6 from the first house is level 2 facing left.
    if (k < BUILDING_LANDMARKS)
        return House(st, seat, 1 + (k - BUILDING_HOUSES) / 4,
                     (uint32_t)((k - BUILDING_HOUSES) % 4));
    if (k < BUILDING_UNUSED) {
        // Four facings per character: offset 9 is character 2 facing down.
        int j = k - BUILDING_LANDMARKS;
        return Landmark(st, seat, j / 4, (uint32_t)(j % 4));
    }
    return Unused(code);
}
} // namespace sample_map_buildings

std::vector<IMAGE8> SampleMapBuildings(SAMPLEMAPSTYLE style) {
    using namespace sample_map_buildings;
    BUILDSTYLE st = sample_map_buildings::Style(style);
    std::vector<IMAGE8> buildings;
    // Every code gets a picture, even an unused one, so a picture's index in the result equals its
    // building code. Skipping a code here would shift all that follow.
    for (int code = 0; code < BUILDING_COUNT; ++code)
        buildings.push_back(Building(st, code));
    return buildings;
}
