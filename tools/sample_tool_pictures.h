// The tools' pictures of "sprite2.dat": the cards 30..71 (number, name and a drawing; 71 serves
// tools 41..43 and names all three), the shop and menu icons 94..135 and their highlighted
// forms 628..669 (the drawing and the number).
#pragma once
#include "tools/image_writer.h"

enum : int {
    SAMPLE_TOOL_CARD_SIZE = 146, // centred on the screen, the card animation's place (247, 167)
    SAMPLE_TOOL_ICON_SIZE = 40,
    SAMPLE_FAN_ICON_SIZE = 30, // a held tool's token in the fan beside the portrait
};

bool IsToolPicture(int id);
IMAGE8 ToolPicture(int id);
// The tool's drawing, `size` pixels square (a multiple of 8 works best) with its top-left at
// (x, y), on the token's own ground.
void DrawToolDrawing(IMAGE8* image, int tool, int x, int y, int size);
