// Rendering every frame of an animation entry side by side into one 8-bit picture through the
// game's own animation sequence, each frame labelled with its number and its frame codes, and
// several entries' strips one below the other on a sheet.
#pragma once
#include <string>

#include "platform/video.h"
#include "tools/image_writer.h"

class RESPACK;

enum : uint8_t {
    ANIMSTRIP_BACKGROUND = 0,
    ANIMSTRIP_LABEL = 254, // colour of the labels and the cell frames
};

// Labels: the frame number, then "M<code>" for a marker, "S<n>" and "B<n>" for forward and
// backward sounds, "P" for a pause and "E" on the frame that raises the end marker. Only the
// frames `first` to `last` when given (a long animation is too wide for one strip).
bool RenderAnimStrip(RESPACK* anims, RESPACK* bank, int index, IMAGE8* out, std::string* error,
                     int first = 0, int last = -1);
// The animations `first` to `last` on one sheet, each a row of its frames (its strip) headed on
// the left by its entry number, a line below each row; false, with the reason, when an entry
// cannot be loaded or the sheet would be too large.
bool RenderAnimSheet(RESPACK* anims, RESPACK* bank, int first, int last, IMAGE8* out,
                     std::string* error);
// A palette for looking at pictures without their own: a 3-3-2 colour cube, the label colour
// white and the background dark grey.
void AnimStripPalette(PLATRGB* palette);
// The label text of a frame (as drawn above it).
std::string AnimStripLabel(const class ANIMSEQ& seq, int frame);
