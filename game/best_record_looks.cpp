// The best-record pictures by character, seat and score band.
#include "game/best_record_looks.h"

#include "engine/reg_record.h"

namespace {
enum : int32_t {
    LARGE_TITLE = 379,
    SMALL_TITLE = 372,
    RANK_LABEL = 362,
    CHARACTER_SIX_BACKGROUND = 54,
};

// Per character: the first background and the first portrait (each + seat), and the face.
const int32_t kBackground[7] = {68, 76, 64, 80, 84, 72, CHARACTER_SIX_BACKGROUND};
const int32_t kPortrait[7] = {88, 100, 92, 108, 112, 96, 104};
const int32_t kFace[7] = {407, 408, 412, 409, 410, 411, 413};
// The lower bound of each band, best first: above 70000, 60000, 50000, 40000, 30000.
const uint32_t kBands[5] = {70000, 60000, 50000, 40000, 30000};
} // namespace

int32_t BestRecordTitle(uint32_t score, int large) {
    int32_t band = 0;
    while (band < 5 && score <= kBands[band])
        ++band;
    return (large ? LARGE_TITLE : SMALL_TITLE) + band;
}

BESTRECORDLOOK BestRecordLook(const SCOREENTRY& entry) {
    BESTRECORDLOOK look = {BEST_LOOK_NONE, BEST_LOOK_NONE, BestRecordTitle(entry.score, 1)};
    if (entry.character > 6 || entry.seat > 3) return look;
    int32_t seat = (int32_t)entry.seat;
    look.background =
        entry.character == 6 ? CHARACTER_SIX_BACKGROUND : kBackground[entry.character] + seat;
    look.portrait = kPortrait[entry.character] + seat;
    return look;
}

BESTRECORDROWLOOK BestRecordRowLook(const SCOREENTRY& entry, uint32_t rank) {
    BESTRECORDROWLOOK look;
    look.base = entry.seat > 3 ? BEST_LOOK_NONE : BEST_ROW_PICTURE + (int32_t)entry.seat;
    look.rank = RANK_LABEL + (int32_t)rank;
    look.face = entry.character > 6 ? BEST_LOOK_NONE : kFace[entry.character];
    look.title = BestRecordTitle(entry.score, 0);
    return look;
}
