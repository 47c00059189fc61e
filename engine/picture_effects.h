// Picture and palette effects of the engine's repertoire: interlaced and random-row blits,
// mosaic, waves, mirroring, duplication, the bounding rectangle, flashes to and from white and
// picture lists. Nothing in the game calls them.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/blit/picture_record.h"

struct PALETTE;

// Blits the rectangle one row at a time in eight passes (rows 0, 8, 16, ..., then 1, 9, ...).
void BlitInterlacedRows(PICTURE* source, PICTURE* dest, const BLITRECT* rect);
// The same with one-pixel columns.
void BlitInterlacedColumns(PICTURE* source, PICTURE* dest, const BLITRECT* rect);
// Blits every row of the rectangle once, in an order drawn with Random.
void BlitRandomRows(PICTURE* source, PICTURE* dest, const BLITRECT* rect);

// The effects below make memory pictures: no surface, one buffer held as both the pixels and the
// backup, given back with FreePicture. The source is read from its memory pixels (a memory
// picture or a locked copy) or, without them, from its backup. Null without memory.
// Each block of a columns x rows grid repeats the block's top-left source pixel.
PICTURE* MosaicPicture(const PICTURE* source, int columns, int rows);
// Rows shifted sideways by amplitude x sin(angle), the angle starting at `startAngle` and
// advancing by 360 / waves per row; uncovered pixels are 0.
PICTURE* WavePicture(const PICTURE* source, int waves, int amplitude, int startAngle);
// The wave with its amplitude eased in from the top row to the bottom one (g_EaseTable);
// uncovered pixels are 255.
PICTURE* TwoWayWavePicture(const PICTURE* source, int waves, int amplitude, int startAngle);
// In a memory picture: bit 0 reverses every row, bit 1 the order of the rows.
void MirrorPicture(PICTURE* picture, int flags);

// The destination rectangle that covers both rectangles' destinations.
void BoundingRect(const BLITRECT* a, const BLITRECT* b, BLITRECT* out);
// A copy of the picture with a new surface (or memory copy) of the same size holding the whole
// source picture; null on failure.
PICTURE* DuplicatePicture(PICTURE* source);

// The palette on the screen; without a screen, the palette manager's source palette (black
// when there is none either).
void GetShownPalette(PALETTE* out);
// From the shown palette, 21 steps towards white, then white; `start` receives the palette it
// started from.
void FlashToWhite(PALETTE* start);
// The same steps the other way, from white to `target`, then `target` itself.
void BackFromWhite(const PALETTE* target);

// A chain of pictures drawn into a target, with the rectangles they covered.
class PICTURELIST {
public:
    virtual ~PICTURELIST() = default;
    // Adds a picture (not owned) drawn whole at (x, y).
    void Add(PICTURE* picture, int x, int y);
    // Draws the chain in order and keeps the rectangle each drew; the number drawn.
    int DrawAll(PICTURE* target);
    // Draws again the pictures that drew last time, at their rectangles.
    int Redraw(PICTURE* target);
    // Drops the pictures that drew nothing at the last DrawAll; the number left.
    int Trim();
    int Count() const { return (int)items_.size(); }
    const BLITRECT& DrawnRect(int i) const { return items_[(size_t)i].drawn; }

private:
    struct ITEM {
        PICTURE* picture;
        int16_t x, y;
        BLITRECT drawn; // width 0 when nothing was drawn
    };
    std::vector<ITEM> items_;
};
