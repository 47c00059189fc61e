// The sample pictures' drawing routines, kept to what labelled boxes and simple figures need.
#include "tools/sample_canvas.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "tools/sample_palette.h"

// Draws shapes, pictures and text into 8-bit palette images held in memory. Shapes, copies and
// glyphs all reach the target through Put, which drops pixels outside the image, so callers may
// draw partly or wholly past an edge; NewImage and CropImage fill their own new images directly.
// Larger text takes its glyphs from the map g_SampleFont points to, which the caller sets first,
// while the tiny capitals come from built-in tables. Centred and downward text measure with
// TextWidth and then draw with DrawText, so those two must advance alike.
const UNIFONT* g_SampleFont = nullptr;

namespace {
void Put(IMAGE8* image, int x, int y, uint8_t colour) {
    if (x >= 0 && y >= 0 && x < image->width && y < image->height)
        image->pixels[(size_t)y * image->width + x] = colour;
}

// Text is looked up one byte at a time, so a multi-byte character is never joined into one glyph.
// The cast keeps a char above 127 from becoming a negative key.
const UNIGLYPH* Glyph(char c) {
    if (!g_SampleFont) return nullptr;
    auto it = g_SampleFont->find((uint8_t)c);
    return it == g_SampleFont->end() ? nullptr : &it->second;
}

// The rows of a tiny character, top first, three bits each (4 = the left pixel); null for a
// character without one.
const uint8_t* TinyRows(char c) {
    // clang-format off
    static const uint8_t kLetters[26][5] = {
        {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6}, {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7},
        {7, 4, 6, 4, 4}, {3, 4, 5, 5, 3}, {5, 5, 7, 5, 5}, {7, 2, 2, 2, 7}, {1, 1, 1, 5, 2},
        {5, 5, 6, 5, 5}, {4, 4, 4, 4, 7}, {5, 7, 7, 5, 5}, {6, 5, 5, 5, 5}, {2, 5, 5, 5, 2},
        {7, 5, 7, 4, 4}, {2, 5, 5, 6, 3}, {6, 5, 6, 5, 5}, {3, 4, 2, 1, 6}, {7, 2, 2, 2, 2},
        {5, 5, 5, 5, 7}, {5, 5, 5, 5, 2}, {5, 5, 7, 7, 5}, {5, 5, 2, 5, 5}, {5, 5, 2, 2, 2},
        {7, 1, 2, 4, 7},
    };
    static const uint8_t kDigits[10][5] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {6, 1, 2, 4, 7}, {6, 1, 2, 1, 6}, {5, 5, 7, 1, 1},
        {7, 4, 6, 1, 6}, {3, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 6},
    };
    static const uint8_t kPercent[5] = {5, 1, 2, 4, 5};
    static const uint8_t kDash[5] = {0, 0, 7, 0, 0};
    // clang-format on
    if (c >= 'A' && c <= 'Z') return kLetters[c - 'A'];
    if (c == '%') return kPercent;
    if (c == '-') return kDash;
    if (c >= '0' && c <= '9') return kDigits[c - '0'];
    return nullptr;
}

// An empty line between two others is kept and takes up its height, but a '\n' at the very end
// adds no line, and empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
} // namespace

IMAGE8 NewImage(int width, int height, uint8_t fill) {
    IMAGE8 image;
    image.width = width;
    image.height = height;
    image.pixels.assign((size_t)width * height, fill);
    return image;
}

void FillRect(IMAGE8* image, int x, int y, int width, int height, uint8_t colour) {
    for (int j = y; j < y + height; ++j)
        for (int i = x; i < x + width; ++i)
            Put(image, i, j, colour);
}

void FrameRect(IMAGE8* image, int x, int y, int width, int height, uint8_t colour, int thick) {
    FillRect(image, x, y, width, thick, colour);
    // All four bands lie inside the rectangle and overlap at the corners: with height 10 and thick
    // 3 the bottom band starts at y + 7.
    FillRect(image, x, y + height - thick, width, thick, colour);
    FillRect(image, x, y, thick, height, colour);
    FillRect(image, x + width - thick, y, thick, height, colour);
}

void FillDisc(IMAGE8* image, int cx, int cy, int radius, uint8_t colour) {
    for (int j = -radius; j <= radius; ++j)
        for (int i = -radius; i <= radius; ++i)
            if (i * i + j * j <= radius * radius) Put(image, cx + i, cy + j, colour);
}

// Multiplying the equation out avoids dividing by a radius, so a zero radius still works and
// leaves a straight line one pixel wide.
void FillEllipse(IMAGE8* image, int cx, int cy, int rx, int ry, uint8_t colour, bool dither) {
    for (int j = -ry; j <= ry; ++j)
        for (int i = -rx; i <= rx; ++i) {
            // Inside when (i / rx)^2 + (j / ry)^2 <= 1, in integers.
            bool inside = (long)i * i * ry * ry + (long)j * j * rx * rx <= (long)rx * rx * ry * ry;
            // The checkerboard follows the image's coordinates, not the ellipse's centre, so
            // overlapping dithered ellipses fill the same pixels and leave the same holes.
            if (inside && (!dither || ((cx + i + cy + j) & 1) == 0))
                Put(image, cx + i, cy + j, colour);
        }
}

void DrawLine(IMAGE8* image, int x0, int y0, int x1, int y1, int thickness, uint8_t colour) {
    int dx = x1 - x0, dy = y1 - y0;
    // One step per pixel of the longer axis, so the line has no gaps.
    int steps = std::max(std::abs(dx), std::abs(dy));
    int r = thickness / 2;
    for (int k = 0; k <= steps; ++k) {
        // Adding half of steps, with the sign of the distance, rounds to the nearest pixel in
        // either direction. For dx 5 and dy 2, k = 1 gives (2 + 2) / 5 = 0 and k = 2 gives (4 + 2)
        // / 5 = 1. When both ends coincide steps is 0, and the test avoids the division.
        int x = steps ? x0 + (dx * k + (dx >= 0 ? steps : -steps) / 2) / steps : x0;
        int y = steps ? y0 + (dy * k + (dy >= 0 ? steps : -steps) / 2) / steps : y0;
        // A disc has a centre pixel and so an odd width; two pixels need the square block, which
        // reaches right and down from the line.
        if (thickness <= 1)
            Put(image, x, y, colour);
        else if (thickness == 2)
            FillRect(image, x, y, 2, 2, colour);
        else
            FillDisc(image, x, y, r, colour);
    }
}

void DrawImage(IMAGE8* image, const IMAGE8& source, int x, int y, bool keyed) {
    for (int j = 0; j < source.height; ++j)
        for (int i = 0; i < source.width; ++i) {
            uint8_t c = source.pixels[(size_t)j * source.width + i];
            if (!keyed || c != COLOUR_KEY) Put(image, x + i, y + j, c);
        }
}

// Parts past the right or bottom edge stay COLOUR_KEY. Only those edges are tested, so x and y
// must be 0 or more.
IMAGE8 CropImage(const IMAGE8& image, int x, int y, int width, int height) {
    IMAGE8 out = NewImage(width, height, COLOUR_KEY);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            if (x + i < image.width && y + j < image.height)
                out.pixels[(size_t)j * width + i] =
                    image.pixels[(size_t)(y + j) * image.width + x + i];
    return out;
}

// A character without a glyph counts as 8 pixels, the same advance DrawText makes for it; change
// both together or centred text shifts.
int TextWidth(const std::string& text, int scale) {
    int width = 0;
    for (char c : text) {
        const UNIGLYPH* glyph = Glyph(c);
        width += (glyph ? glyph->width : 8) * scale;
    }
    return width;
}

int DrawText(IMAGE8* image, int x, int y, const std::string& text, uint8_t ink, int scale,
             int shadow) {
    // The whole shadow goes first so that no letter's shadow covers its neighbour's ink. This
    // inner call leaves shadow at its default of -1, which ends the recursion.
    if (shadow >= 0) DrawText(image, x + 1, y + 1, text, (uint8_t)shadow, scale);
    int pen = x;
    for (char c : text) {
        const UNIGLYPH* glyph = Glyph(c);
        if (!glyph) {
            pen += 8 * scale;
            continue;
        }
        for (int gy = 0; gy < 16; ++gy)
            for (int gx = 0; gx < glyph->width; ++gx)
                if (glyph->Ink(gx, gy))
                    FillRect(image, pen + gx * scale, y + gy * scale, scale, scale, ink);
        pen += glyph->width * scale;
    }
    return pen - x;
}

void DrawFitted(IMAGE8* image, int x, int y, int width, const std::string& text, uint8_t ink,
                int shadow) {
    // Ten characters in a width of 60 go from 80 to 70 to 60 pixels and stop at step 6. Twelve in
    // a width of 50 stop at step 5, still 60 wide, so left becomes x - 5 and the text runs over
    // both sides equally.
    int step = 8;
    while (step > 5 && step * (int)text.size() > width)
        --step;
    int left = x + (width - step * (int)text.size()) / 2;
    for (size_t i = 0; i < text.size(); ++i)
        DrawText(image, left + step * (int)i, y, std::string(1, text[i]), ink, 1, shadow);
}

void DrawTextCentred(IMAGE8* image, int x, int y, int width, int height, const std::string& text,
                     uint8_t ink, int scale, int shadow) {
    std::vector<std::string> lines = Lines(text);
    int lineHeight = 16 * scale;
    // Two lines at scale 1 in a height of 40 start (40 - 32) / 2 = 4 pixels down.
    int top = y + (height - (int)lines.size() * lineHeight) / 2;
    for (size_t n = 0; n < lines.size(); ++n) {
        int left = x + (width - TextWidth(lines[n], scale)) / 2;
        DrawText(image, left, top + (int)n * lineHeight, lines[n], ink, scale, shadow);
    }
}

int TinyTextWidth(const std::string& text) {
    // Each character takes 3 columns and a gap, less the gap after the last: three characters are
    // 11 wide.
    return text.empty() ? 0 : 4 * (int)text.size() - 1;
}

int DrawTinyText(IMAGE8* image, int x, int y, const std::string& text, uint8_t ink) {
    for (size_t n = 0; n < text.size(); ++n) {
        const uint8_t* rows = TinyRows(text[n]);
        // A character without rows draws nothing but keeps its 4 columns. The shift tests the left
        // pixel first, so a row of 6 sets the left and middle pixels.
        for (int j = 0; rows && j < 5; ++j)
            for (int i = 0; i < 3; ++i)
                if (rows[j] >> (2 - i) & 1) Put(image, x + 4 * (int)n + i, y + j, ink);
    }
    return TinyTextWidth(text);
}

IMAGE8 LabelledBox(int width, int height, uint8_t fill, const std::string& label) {
    IMAGE8 box = NewImage(width, height, fill);
    FrameRect(&box, 0, 0, width, height, COLOUR_DARK_GREY);
    DrawTextCentred(&box, 0, 0, width, height, label, COLOUR_BLACK);
    return box;
}

// Text written downwards, as the printer writes the record's fields: the tops of the letters
// face right, the block's left edge at x.
void DrawTextDown(IMAGE8* image, int x, int y, const std::string& text, uint8_t ink, int scale) {
    int height = 16 * scale;
    // The line is drawn upright on a scratch image, then turned a quarter clockwise. At scale 1
    // the top row lands in column x + 15 and the bottom row in column x. The ink must differ from
    // COLOUR_KEY, which marks the pixels left out.
    IMAGE8 line = NewImage(TextWidth(text, scale), height, COLOUR_KEY);
    DrawText(&line, 0, 0, text, ink, scale);
    for (int j = 0; j < line.height; ++j)
        for (int i = 0; i < line.width; ++i)
            if (line.pixels[(size_t)j * line.width + i] != COLOUR_KEY)
                FillRect(image, x + height - 1 - j, y + i, 1, 1, ink);
}
