// Isometric drawing: points projected into the picture and filled as polygons, a scan line at a
// time through the pixel centres, so that faces sharing an edge neither overlap nor leave gaps.
#include "tools/iso_canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"

namespace {
// Turns points of a board square into picture pixels and fills shapes there. Faces, boxes, roofs
// and wall openings pass as corner lists through FillIsoFace, which projects each corner here and
// hands the flat polygon to FillPolygon. Lines, discs and wall text project only their ends or
// centre and place their pixels with FillRect. No depth is kept between calls, so later painting
// covers earlier and callers draw from back to front. With the frame at (40, 0), the point (1, 0,
// 10) lands at (80, 10).
void Project(ISOFRAME frame, const ISOPOINT& p, double* x, double* y) {
    *x = frame.x + (p.u - p.v) * 40.0;
    *y = frame.y + (p.u + p.v) * 20.0 - p.z;
}
} // namespace

ISOFRAME TileFrame() {
    return {40.0, 0.0};
}

ISOFRAME BuildingFrame(int height) {
    return {40.0, (double)(height - 40)};
}

// Width and height are those of the whole picture, so the pads must already be counted in them.
CELLPICTURE::CELLPICTURE(int width, int height, int px, int py)
    : image(NewImage(width, height, COLOUR_KEY)), padX(px), padY(py) {}

bool InDiamond(int x, int y) {
    // Doubling keeps the distances from the centre whole. Row 0 holds pixels 39 and 40, each row
    // down to 19 adds two on either side, and rows 19 and 20 hold 1 to 78.
    int dx = 2 * x - 79, dy = 2 * y - 39;
    return (dx < 0 ? -dx : dx) + 2 * (dy < 0 ? -dy : dy) <= 80;
}

uint8_t Shade(uint8_t colour, int percent) {
    const uint8_t* p = SamplePalette() + 3 * colour;
    // The cap keeps a lightened component within a byte: 30 at 85 percent gives 102, while 40 at
    // 200 percent would give 320 and becomes 255.
    auto scale = [percent](int v) { return std::min(255, v * 4 * percent / 100); };
    return SampleColour(scale(p[0]), scale(p[1]), scale(p[2]));
}

void FillPolygon(IMAGE8* image, const double* xs, const double* ys, int count, uint8_t colour) {
    if (count < 3) return;
    double top = *std::min_element(ys, ys + count), bottom = *std::max_element(ys, ys + count);
    for (int j = std::max(0, (int)std::floor(top)); j <= (int)std::ceil(bottom); ++j) {
        double yc = j + 0.5;
        std::vector<double> cuts;
        for (int k = 0; k < count; ++k) {
            double y0 = ys[k], y1 = ys[(k + 1) % count];
            // An edge includes its upper end and leaves out its lower one, so a corner exactly on
            // the scan line still leaves an even number of cuts. A level edge never passes, which
            // keeps the division below from dividing by zero.
            if ((y0 <= yc && y1 > yc) || (y1 <= yc && y0 > yc))
                cuts.push_back(xs[k] + (yc - y0) / (y1 - y0) * (xs[(k + 1) % count] - xs[k]));
        }
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 0; k + 1 < cuts.size(); k += 2) {
            // A pixel is filled when its centre lies at or right of the first cut and left of the
            // second. Cuts at 2.3 and 5.5 fill pixels 2 to 4; pixel 5 is left to the face that
            // starts at 5.5.
            int from = (int)std::ceil(cuts[k] - 0.5), to = (int)std::ceil(cuts[k + 1] - 0.5);
            FillRect(image, from, j, to - from, 1, colour);
        }
    }
}

void FillIsoFace(IMAGE8* image, ISOFRAME frame, std::initializer_list<ISOPOINT> points,
                 uint8_t colour) {
    std::vector<double> xs, ys;
    for (const ISOPOINT& p : points) {
        double x, y;
        Project(frame, p, &x, &y);
        xs.push_back(x);
        ys.push_back(y);
    }
    FillPolygon(image, xs.data(), ys.data(), (int)xs.size(), colour);
}

void DrawIsoBox(IMAGE8* image, ISOFRAME frame, const ISOBOX& b, uint8_t top, uint8_t front,
                uint8_t side) {
    FillIsoFace(image, frame,
                {{b.u0, b.v1, b.z0}, {b.u1, b.v1, b.z0}, {b.u1, b.v1, b.z1}, {b.u0, b.v1, b.z1}},
                front);
    FillIsoFace(image, frame,
                {{b.u1, b.v0, b.z0}, {b.u1, b.v1, b.z0}, {b.u1, b.v1, b.z1}, {b.u1, b.v0, b.z1}},
                side);
    FillIsoFace(image, frame,
                {{b.u0, b.v0, b.z1}, {b.u1, b.v0, b.z1}, {b.u1, b.v1, b.z1}, {b.u0, b.v1, b.z1}},
                top);
}

void DrawIsoRoof(IMAGE8* image, ISOFRAME frame, const ISOBOX& b, const uint8_t faces[4]) {
    ISOPOINT apex = {(b.u0 + b.u1) / 2, (b.v0 + b.v1) / 2, b.z1};
    ISOPOINT c00 = {b.u0, b.v0, b.z0}, c10 = {b.u1, b.v0, b.z0};
    ISOPOINT c11 = {b.u1, b.v1, b.z0}, c01 = {b.u0, b.v1, b.z0};
    // On a full square the back faces show only while the roof is under 20 pixels high; the front
    // pair covers those of a steeper one.
    FillIsoFace(image, frame, {c00, c10, apex}, faces[0]); // toward y - 1
    FillIsoFace(image, frame, {c01, c00, apex}, faces[3]); // toward x - 1
    FillIsoFace(image, frame, {c10, c11, apex}, faces[1]); // toward x + 1
    FillIsoFace(image, frame, {c11, c01, apex}, faces[2]); // toward y + 1
}

void DrawIsoLine(IMAGE8* image, ISOFRAME frame, ISOPOINT a, ISOPOINT b, int thickness,
                 uint8_t colour) {
    double x0, y0, x1, y1;
    Project(frame, a, &x0, &y0);
    Project(frame, b, &x1, &y1);
    // Steps of at most half a pixel leave no gaps, and the added 1 avoids dividing by zero when
    // both ends meet.
    int steps = (int)(2 * std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
    for (int k = 0; k <= steps; ++k) {
        double t = (double)k / steps;
        int x = (int)std::floor(x0 + (x1 - x0) * t - thickness / 2.0 + 0.5);
        int y = (int)std::floor(y0 + (y1 - y0) * t - thickness / 2.0 + 0.5);
        FillRect(image, x, y, thickness, thickness, colour);
    }
}

void FillIsoDisc(IMAGE8* image, ISOFRAME frame, double u, double v, double z, double radius,
                 uint8_t colour) {
    double cx, cy;
    Project(frame, {u, v, z}, &cx, &cy);
    // A ground circle reaches furthest sideways along the square's diagonal, hence the root of 2:
    // radius 0.5 gives about 28.3 by 14.1 pixels.
    double rx = radius * 40.0 * std::sqrt(2.0), ry = rx / 2;
    for (int j = (int)(cy - ry) - 1; j <= (int)(cy + ry) + 1; ++j)
        for (int i = (int)(cx - rx) - 1; i <= (int)(cx + rx) + 1; ++i) {
            double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) FillRect(image, i, j, 1, 1, colour);
        }
}

void DrawIsoOpening(IMAGE8* image, ISOFRAME frame, const ISOBOX& b, bool front, double a, double c,
                    double z0, double z1, uint8_t colour) {
    if (front) {
        double u0 = b.u0 + (b.u1 - b.u0) * a, u1 = b.u0 + (b.u1 - b.u0) * c;
        FillIsoFace(image, frame, {{u0, b.v1, z0}, {u1, b.v1, z0}, {u1, b.v1, z1}, {u0, b.v1, z1}},
                    colour);
    } else {
        // Along the face from its left end on the screen (v1) to its right end (v0).
        double v0 = b.v1 - (b.v1 - b.v0) * a, v1 = b.v1 - (b.v1 - b.v0) * c;
        FillIsoFace(image, frame, {{b.u1, v0, z0}, {b.u1, v1, z0}, {b.u1, v1, z1}, {b.u1, v0, z1}},
                    colour);
    }
}

void DrawIsoFaceText(IMAGE8* image, ISOFRAME frame, const ISOBOX& b, bool front, double z,
                     const std::string& text, uint8_t ink) {
    int width = TextWidth(text);
    IMAGE8 line = NewImage(width, 16, COLOUR_KEY);
    DrawText(&line, 0, 0, text, ink);
    double cx, cy;
    if (front)
        Project(frame, {(b.u0 + b.u1) / 2, b.v1, z}, &cx, &cy);
    else
        Project(frame, {b.u1, (b.v0 + b.v1) / 2, z}, &cx, &cy);
    // Columns shift down or up by one pixel in two, as the wall's edge does, so letters lean with
    // the wall but keep upright stems.
    double slope = front ? 0.5 : -0.5;
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < width; ++i)
            if (line.pixels[(size_t)j * width + i] != COLOUR_KEY) {
                int x = (int)(cx - width / 2.0 + i);
                int y = (int)std::floor(cy - 8 + j + slope * (i - width / 2.0));
                FillRect(image, x, y, 1, 1, ink);
            }
}
