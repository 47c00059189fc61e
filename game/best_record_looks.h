// Which pictures show a best-score entry: entry 0's background, portrait and large title by its
// character, seat and score, and a row's picture, rank label, face and small title.
#pragma once
#include <cstdint>

struct SCOREENTRY;

enum : int32_t {
    BEST_LOOK_NONE = -1,    // a picture the entry has none of
    BEST_ROW_PICTURE = 390, // + seat
};

struct BESTRECORDLOOK {
    int32_t background, portrait; // PCX entries of "bitmaps.dat"
    int32_t title;                // "sprite2.dat"
};

struct BESTRECORDROWLOOK {
    int32_t base, rank, face, title; // "sprite2.dat"
};

// A character above 6 or a seat above 3 has no background or portrait.
BESTRECORDLOOK BestRecordLook(const SCOREENTRY& entry);
// Entry `rank` (1..9) as a row; a seat above 3 has no row picture, a character above 6 no face.
BESTRECORDROWLOOK BestRecordRowLook(const SCOREENTRY& entry, uint32_t rank);
// The title by score band: the large one for entry 0, the small one for a row.
int32_t BestRecordTitle(uint32_t score, int large);
