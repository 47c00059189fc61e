// Drawing in the board's projection on the sample canvas: a square's diamond is 80 x 40, a point
// (u, v, z) of a square (u along x, v along y, both 0..1, z pixels up) lies at
// (40 (u - v), 20 (u + v) - z) from the square's top corner; filled faces, boxes, roofs, discs
// on the ground and text along a wall.
#pragma once
#include <initializer_list>
#include <string>

#include "tools/image_writer.h"

struct ISOPOINT {
    double u, v, z;
};

// Where a square's top corner lies in the picture: (40, 0) in a tile, (40, h - 40) in a
// building picture h high (its bottom edge is the diamond's bottom corner).
struct ISOFRAME {
    double x, y;
};
ISOFRAME TileFrame();
ISOFRAME BuildingFrame(int height);

// A picture of something standing in a board cell, reaching `padX` pixels left of the cell and
// `padY` above it: the square's top corner (40, 0) lies at Frame() of the picture, and the hot
// spot (HotX(), HotY()) puts the picture back in place when it is drawn at the cell.
struct CELLPICTURE {
    IMAGE8 image;
    int padX, padY;
    CELLPICTURE(int width, int height, int padX, int padY);
    ISOFRAME Frame() const { return {40.0 + padX, (double)padY}; }
    int HotX() const { return -padX; }
    int HotY() const { return -padY; }
};

// A box standing on the square: u0..u1 x v0..v1, z0..z1 high.
struct ISOBOX {
    double u0, u1, v0, v1, z0, z1;
};

// Whether pixel (x, y) of an 80 x 40 diamond with its top-left at (0, 0) lies inside it.
bool InDiamond(int x, int y);
// A palette colour made lighter (percent above 100) or darker.
uint8_t Shade(uint8_t colour, int percent);

void FillPolygon(IMAGE8* image, const double* xs, const double* ys, int count, uint8_t colour);
void FillIsoFace(IMAGE8* image, ISOFRAME frame, std::initializer_list<ISOPOINT> points,
                 uint8_t colour);
// The faces a viewer sees: the top, the face toward y + 1 (down-left on the screen, `front`)
// and the face toward x + 1 (down-right, `side`).
void DrawIsoBox(IMAGE8* image, ISOFRAME frame, const ISOBOX& box, uint8_t top, uint8_t front,
                uint8_t side);
// A pyramid roof over u0..u1 x v0..v1 from the eaves at z0 to the apex at z1; `faces` toward
// y - 1, x + 1, y + 1 and x - 1, the back ones drawn first.
void DrawIsoRoof(IMAGE8* image, ISOFRAME frame, const ISOBOX& box, const uint8_t faces[4]);
// A line from a to b, `thickness` pixels wide.
void DrawIsoLine(IMAGE8* image, ISOFRAME frame, ISOPOINT a, ISOPOINT b, int thickness,
                 uint8_t colour);
// A disc lying flat at height z, centred on (u, v), `radius` in square units.
void FillIsoDisc(IMAGE8* image, ISOFRAME frame, double u, double v, double z, double radius,
                 uint8_t colour);
// A window or door on a box's face toward y + 1 (`front`) or x + 1: a quad from a to b along
// the face (0..1) and z0..z1 high.
void DrawIsoOpening(IMAGE8* image, ISOFRAME frame, const ISOBOX& box, bool front, double a,
                    double b, double z0, double z1, uint8_t colour);
// Text along a box's face toward y + 1 (rising to the left, `front`) or x + 1, centred at the
// face's middle and height z.
void DrawIsoFaceText(IMAGE8* image, ISOFRAME frame, const ISOBOX& box, bool front, double z,
                     const std::string& text, uint8_t ink);
