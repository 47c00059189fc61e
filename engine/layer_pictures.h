// Pictures and sprites that the challenge's result scenes and the front end's result scenes show,
// each in the first free screen layer slot in the order they are made, and taken off and freed
// again.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class ANIMSEQ;
class RESPACK;

// `picture` (null is let through) at (x, y) in the first free slot with flags 0.
PICTURE* ShowLayerPicture(PICTURE* picture, int x, int y);
// An entry of an image bank, or a PCX entry of "bitmaps.dat" made colour-keyed; a line names
// one that does not load, and nothing is shown for it.
PICTURE* ShowBankPicture(RESPACK* bank, int32_t id, int x, int y);
PICTURE* ShowKeyedPcx(int32_t id, int x, int y);
void DropLayerPicture(PICTURE** picture);
// Glyphs of "fonts.dat" (`base` + character code) for the text from x rightwards, each at the
// one before's x plus its width; the glyphs made (at most `capacity`) into `glyphs`, and a line
// for each that does not load.
int ShowGlyphText(const char* text, int32_t base, int x, int y, PICTURE** glyphs, int capacity);
// An animation of "interface.dat" with the images of "sprite1.dat" at (x, y), in `mode`, in the
// first free slot as a sprite stepped before it is drawn.
ANIMSEQ* ShowLayerSprite(int animation, uint32_t flags, int x, int y, uint32_t mode);
void DropLayerSprite(ANIMSEQ** sprite);
