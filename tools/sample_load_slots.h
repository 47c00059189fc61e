// The sample pictures and animations of the load slots scene: the six slots, plain and lit,
// labelled with their number (slot 5 as the round end's), the title, the back button and its
// highlight, the faces of the characters drawn into a filled slot and the records rows, the
// band under the faces, and the flash that plays over a picked slot; and the checker of where
// the scene draws into a slot.
#pragma once
#include <string>
#include <vector>

#include "tools/image_writer.h"
#include "tools/sample_set.h"
#include "tools/sprite_bank.h"

enum : int {
    // The scene lays the slot's line out in a box as wide as the slot from x 65: in this width
    // the time wraps to the second line under the date's first digit, and the height holds both
    // lines inside the rim.
    SAMPLE_SLOT_WIDTH = 262,
    SAMPLE_SLOT_HEIGHT = 122,
    SAMPLE_SLOT_RIM = 3, // the widest border a slot picture draws, lit or not
    SAMPLE_FACE_SIZE = 44,
    RECORDS_ROW_FACE_Y = 11, // a records row draws a face at (13, 11) of its 68 pixels
    RECORDS_ROW_HEIGHT = 68,
};

// sprite2.dat 476..490, 491..497 (the faces by character) and 549.
bool IsLoadSlotsSprite(int id);
IMAGE8 LoadSlotsSprite(int id);
// interface.dat 35..40: the pick flash of slots 0..5.
bool IsLoadSlotsAnimation(int id);
std::vector<uint8_t> LoadSlotsAnimation(SPRITEBANK* bank, int id);

// One line per fault: a slot picture on which the line of date and time, laid out as the
// scene's text box lays it in the system font, does not show whole inside the slot's rim, or
// shows its time left of its date; a face that does not fit four side by side above the band,
// or in a records row. Left out without "sprite2.dat" or "sysfont.dat" among `files`.
std::vector<std::string> CheckLoadSlotPictures(const std::vector<SAMPLEFILE>& files);
