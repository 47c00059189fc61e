// The records' pictures by character, seat and score band.
#include "engine/record_looks.h"

#include "engine/game_counts.h"

namespace {
// Base picture numbers; the functions below add a character, a rank or a score band to them.
enum : int32_t {
    LARGE_TITLE = 379,
    SMALL_TITLE = 372,
    RANK_LABEL = 362,
    FIGURE_FIRST = 400,
    CHARACTER_SIX_BACKDROP = 54,
};

// Per character: the first backdrop and the first portrait (each + seat), and the face.
const int32_t kBackdrop[CHARACTER_COUNT] = {68, 76, 64, 80, 84, 72, CHARACTER_SIX_BACKDROP};
// The bases lie four apart, one picture per seat: character 1 in seat 2 has portrait 100 + 2 =
// 102.
const int32_t kPortrait[CHARACTER_COUNT] = {88, 100, 92, 108, 112, 96, 104};
const int32_t kFace[CHARACTER_COUNT] = {407, 408, 412, 409, 410, 411, 413};
// The lower bound of each band, best first.
const uint32_t kBands[5] = {70000, 60000, 50000, 40000, 30000};

// Both arguments are unsigned, so a negative number converted by a caller becomes huge and fails
// here too.
bool Known(uint32_t character, uint32_t seat) {
    return character < CHARACTER_COUNT && seat < SEAT_COUNT;
}
} // namespace

int32_t RecordBackdrop(uint32_t character, uint32_t seat) {
    if (!Known(character, seat)) return RECORD_LOOK_NONE;
    // This character has one backdrop for all seats, so the seat must not be added.
    if (character == 6) return CHARACTER_SIX_BACKDROP;
    return kBackdrop[character] + (int32_t)seat;
}

int32_t RecordPortrait(uint32_t character, uint32_t seat) {
    return Known(character, seat) ? kPortrait[character] + (int32_t)seat : RECORD_LOOK_NONE;
}

int32_t RecordFigure(uint32_t character) {
    return character < CHARACTER_COUNT ? FIGURE_FIRST + (int32_t)character : RECORD_LOOK_NONE;
}

int32_t RecordFace(uint32_t character) {
    return character < CHARACTER_COUNT ? kFace[character] : RECORD_LOOK_NONE;
}

int32_t RecordRow(uint32_t seat) {
    return seat < SEAT_COUNT ? RECORD_ROW_PICTURE + (int32_t)seat : RECORD_LOOK_NONE;
}

// The rank is not checked here; the caller keeps it within 0..9.
int32_t RecordRank(uint32_t rank) {
    return RANK_LABEL + (int32_t)rank;
}

// A score equal to a bound falls into the band below it: 70000 gives band 1, so 380 large or 373
// small. At 30000 or less the loop ends with band 5, one past the bounds.
int32_t RecordTitle(uint32_t score, int large) {
    int32_t band = 0;
    while (band < 5 && score <= kBands[band])
        ++band;
    return (large ? LARGE_TITLE : SMALL_TITLE) + band;
}
