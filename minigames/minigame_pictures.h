// The mini-game frame's two packs ("MiniGame.Spr" pictures, "MiniGame.Dat" animations): their
// names, pools and the entries the frame uses, the keyed and opaque pictures decoded from them,
// and the one digit rule every number of the frame follows.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"
#include "engine/game_counts.h"

class RESPACK;

#define MG_SPRITE_PACK_NAME "MiniGame.Spr"
#define MG_ANIM_PACK_NAME "MiniGame.Dat"

enum : uint32_t {
    MG_SPRITE_POOL = 0x28000,
    MG_ANIM_POOL = 0x4000,
};

// Entries of "MiniGame.Spr".
enum : int {
    MG_PIC_TILE_ONE = 10,     // transition tile of choice 1
    MG_PIC_TILE_ZERO = 11,    // transition tile of choice 0
    MG_PIC_CLOCK_DIGITS = 16, // 16..25: the clock's digits 0..9
    MG_PIC_SCORE_DIGITS = 26, // 26..35: the score digits 0..9
    MG_PIC_SLOW_HANDS = 40,   // 40..51
    MG_PIC_FAST_HANDS = 52,   // 52..63
    MG_PIC_PANEL = 64,        // the bottom panel, 640 x 144, opaque
    MG_PIC_MARKER_BOBS = 149, // + seat
    MG_PIC_PORTRAITS = 153,   // + character id 0..6
    MG_PIC_STRIP = 160,       // in front of the rising portraits, 487 x 57
    MG_PIC_PANEL_LABEL = 161,
    MG_PIC_FRAME_PIECES = 162,  // 162..170: the clock's frame in nine pieces
    MG_PIC_GAME_PICTURES = 171, // + game index 0..7
    MG_PIC_CLOCK_CORNER = 179,  // the clock's corner without its frame
    MG_PIC_RESULT_PIECES = 180, // 180..270: the results background in 91 pieces
    MG_PIC_RESULT_ROWS = 271,   // + seat
};

// Animations of "MiniGame.Dat".
enum : int {
    MG_ANIM_START = 0,
    MG_ANIM_FINISH = 1,
    MG_ANIM_MARKERS = 4, // + seat
};

enum : int {
    MG_GAMES = 8,
    MG_DIGIT_PICTURES = 10,
    MG_PANEL_Y = 336, // the bottom panel's top row on the screen
    MG_PANEL_HEIGHT = 144,
    MG_SEAT_COLUMN = 120, // seat s owns the panel column from x = 120 s
};

// The angle in degrees to radians with the pi the frame's offsets are counted with.
constexpr double MG_PI = 3.14159;
double MiniGameRadians(int32_t degrees);

// A new "MiniGame.Spr" cache (pool 0x28000, flags 0); null, after a line naming the file, when
// it does not open.
RESPACK* OpenMiniGameSprites();
// A game's own pack `name` with its pool (flags 0); null, after a line naming the file, when it
// does not open.
RESPACK* OpenMiniGamePack(const char* name, uint32_t pool);
// Entry `entry` decoded into a new picture of `kind` (PIC_COLORKEY or PIC_OPAQUE); null, after
// a line naming the entry, when it does not decode, so that it draws nothing.
PICTURE* LoadMiniGamePicture(RESPACK* pack, int entry, uint16_t kind);
// The same from a game's own pack, named `packName` in the line. With `palette`, the entry's
// palette is handed there (MemFree it; null when the picture is).
PICTURE* LoadGamePicture(RESPACK* pack, const char* packName, int entry, uint16_t kind,
                         uint8_t** palette = nullptr);
// Entry `entry` of a game's own pack decoded into `picture`: its palette (MemFree it), or null
// after a line naming the entry when it does not decode.
uint8_t* DecodeGamePicture(RESPACK* pack, const char* packName, int entry, PICTURE* picture);
// A new copy of the screen picture, which takes the place of `kept` (freed). Null without a
// screen picture.
PICTURE* KeepScreenCopy(PICTURE* kept);

// The entry of the play field in a game's pack that holds nothing else.
enum : int { MG_FIELD_ENTRY = 0 };
// The play field: entry `entry` of a game's own pack decoded into a new opaque picture, which
// takes the place of `field` (freed), and then into the screen picture. A game that draws its
// field again every frame keeps the picture; one that keeps the whole screen (KeepSetupScreen)
// frees it. Null, after a line naming it, when it does not decode; the screen is then left as it
// was. With `palette`, the field's palette is handed there (MemFree it; null when the field is).
PICTURE* LoadGameField(RESPACK* pack, const char* packName, int entry, PICTURE* field,
                       uint8_t** palette = nullptr);
// The play field's corner of rows `fromY`..335 and columns 0..width-1 drawn again from the
// background (the clock's frame reaches over it).
void RedrawFieldCorner(PICTURE* background, int16_t fromY, int16_t width);
// Decodes `count` entries from `first` into pictures[0..count-1] (nulls where one fails).
void LoadMiniGamePictures(RESPACK* pack, int first, int count, PICTURE** pictures, uint16_t kind);
void FreeMiniGamePictures(PICTURE** pictures, int count);

// The digit of `value` at decimal place `place` (0 the units), always 0..9: a negative value
// and a negative place give 0, so a digit never indexes past the ten pictures.
int MiniGameDigit(int64_t value, int place);
