// Which pictures show a challenge score in the records, the best-record scene and the name
// entry: a backdrop and a portrait by the scorer's character and seat, a figure and a face by
// character, a title by the score's band, a position label by table position, and the
// best-record scene's row by seat and rank label by rank.
#pragma once
#include <cstdint>

enum : int32_t {
    RECORD_LOOK_NONE = -1,         // a picture the score has none of
    RECORD_POSITION_PICTURE = 349, // + table position 0..9, of "sprite2.dat"
    RECORD_POSITIONS = 10,         // a rank byte of 10 or more: no table position
    RECORD_ROW_PICTURE = 390,      // + seat, of "sprite2.dat"
    // The best-record scene's and the name entry's other pictures.
    RECORD_PALETTE_SOURCE = 121, // of "bitmaps.dat": the palette of the best records
    RECORD_CORNER_PICTURE = 378, // of "sprite2.dat"
    RECORD_PORTRAIT_FRAME = 385,
    RECORD_LETTER_BOX = 386, // the name's panel
    RECORD_SCORE_GLYPHS = 512, // the score's digits, of "fonts.dat" (+ the digit's character)
    RECORD_TOP_PICTURE = 394,
    // The records list's rows (+ seat, of "sprite2.dat") and the code written on each, in the
    // glyph set of the row's seat (+ seat).
    RECORD_LIST_ROW = 670,
    RECORD_CODE_GLYPHS = 15,
    RECORD_CODE_X = 265,
    RECORD_CODE_Y = 11,
};

// The score written into the backdrop under the panel's score box, from this far right and down
// of the panel's corner; plain numbers, since each is added to a corner of another scene's.
constexpr int32_t RECORD_SCORE_DX = 225;
constexpr int32_t RECORD_SCORE_DY = 61;

// A PCX entry of "bitmaps.dat" (character 6's the same for every seat); none for a character
// above 6 or a seat above 3.
int32_t RecordBackdrop(uint32_t character, uint32_t seat);
// The portrait in the seat's colours, a PCX entry of "bitmaps.dat"; none as for the backdrop.
int32_t RecordPortrait(uint32_t character, uint32_t seat);
// The character's figure and its small face, of "sprite2.dat"; none above character 6.
int32_t RecordFigure(uint32_t character);
int32_t RecordFace(uint32_t character);
// The best-record row of the seat (none above seat 3), and the label of rank 0..9.
int32_t RecordRow(uint32_t seat);
int32_t RecordRank(uint32_t rank);
// The title by score (of "sprite2.dat"), the large one or the small one: above 70000, 60000,
// 50000, 40000, 30000, and the rest.
int32_t RecordTitle(uint32_t score, int large);
