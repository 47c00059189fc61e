// Drawing the sample pictures: filled and framed rectangles, discs, pictures onto pictures, text
// in the Unifont glyphs the font files are made from, and the labelled box every placeholder is.
#pragma once
#include <string>

#include "tools/image_writer.h"
#include "tools/unifont_hex.h"

// Angles in radians: half a turn to the places the pictures have always been drawn with, and a
// whole turn.
constexpr double kPi = 3.14159265358979;
constexpr double kTurn = 6.283185307179586;

// The glyphs text is drawn with; set before drawing any text (null draws none).
extern const UNIFONT* g_SampleFont;

IMAGE8 NewImage(int width, int height, uint8_t fill);
// Everything outside the image is clipped.
void FillRect(IMAGE8* image, int x, int y, int width, int height, uint8_t colour);
void FrameRect(IMAGE8* image, int x, int y, int width, int height, uint8_t colour, int thick = 1);
void FillDisc(IMAGE8* image, int cx, int cy, int radius, uint8_t colour);
// An ellipse of radii rx and ry; `dither` fills every other pixel only, a checkerboard through
// which the ground shows (a shadow that looks see-through in a keyed picture).
void FillEllipse(IMAGE8* image, int cx, int cy, int rx, int ry, uint8_t colour,
                 bool dither = false);
// A line from (x0, y0) to (x1, y1) with round ends, `thickness` pixels wide.
void DrawLine(IMAGE8* image, int x0, int y0, int x1, int y1, int thickness, uint8_t colour);
// Copies `source` to (x, y); `keyed` leaves out its pixels of colour 255.
void DrawImage(IMAGE8* image, const IMAGE8& source, int x, int y, bool keyed);
IMAGE8 CropImage(const IMAGE8& image, int x, int y, int width, int height);

// Width of one line of text at `scale` (each glyph cell 8 or 16 x 16 pixels, times scale).
int TextWidth(const std::string& text, int scale = 1);
// One line of text with its top-left at (x, y); with a shadow colour, a copy one pixel to the
// right and below first. The width drawn.
int DrawText(IMAGE8* image, int x, int y, const std::string& text, uint8_t ink, int scale = 1,
             int shadow = -1);
// One line centred in `width` from x, its glyphs stepped closer than the font's 8 pixels (down to
// 5) when it would not fit otherwise; each glyph with its shadow when one is given.
void DrawFitted(IMAGE8* image, int x, int y, int width, const std::string& text, uint8_t ink,
                int shadow = -1);
// Text written downwards, as the printer writes a record's fields: the tops of the letters face
// right, the block's left edge at x.
void DrawTextDown(IMAGE8* image, int x, int y, const std::string& text, uint8_t ink, int scale);
// Lines separated by '\n', each centred in the rectangle, the block centred vertically.
void DrawTextCentred(IMAGE8* image, int x, int y, int width, int height, const std::string& text,
                     uint8_t ink, int scale = 1, int shadow = -1);
// Tiny capitals, digits, '%' and '-', 3 x 5 pixels a character and one between (other characters
// leave a gap): for labels on pictures too small for the Unifont glyphs. The width drawn.
int TinyTextWidth(const std::string& text);
int DrawTinyText(IMAGE8* image, int x, int y, const std::string& text, uint8_t ink);
// A placeholder: a box of `fill` with a dark frame and its label centred in it.
IMAGE8 LabelledBox(int width, int height, uint8_t fill, const std::string& label);
