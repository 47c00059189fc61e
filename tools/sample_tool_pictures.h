// The tools' pictures of "sprite2.dat": the cards 30..71 (number, name and a drawing; 71 serves
// tools 41..43 and names all three), the shop and menu icons 94..135 and their highlighted
// forms 628..669 (the drawing and the number).
#pragma once
#include "tools/image_writer.h"

enum : int {
    // About the screen's middle from the card animation's place (247, 167); in the tool shop,
    // at (28, 162), it ends with its decoration clear of the tool's note from y 310.
    SAMPLE_TOOL_CARD_WIDTH = 146,
    SAMPLE_TOOL_CARD_HEIGHT = 138,
    SAMPLE_TOOL_ICON_SIZE = 40,
    SAMPLE_FAN_ICON_SIZE = 30, // the face of a held tool's card in the fan beside the portrait
    SAMPLE_FAN_TAB_WIDTH = 14, // the card's tab right of its face, under the uses left
    // The card's top left from the fan icon's place, which lies 40 pixels left of and 20 above
    // the fan's point: the count's 9 pixels, 56 right of the place, stand in the tab's middle.
    SAMPLE_FAN_CARD_X = 56 + 9 / 2 - (SAMPLE_FAN_ICON_SIZE + 2 + SAMPLE_FAN_TAB_WIDTH / 2),
    SAMPLE_FAN_CARD_Y = -22,
};

bool IsToolPicture(int id);
IMAGE8 ToolPicture(int id);
// The tool's drawing, `size` pixels square (a multiple of 8 works best) with its top-left at
// (x, y), on the token's own ground.
void DrawToolDrawing(IMAGE8* image, int tool, int x, int y, int size);
