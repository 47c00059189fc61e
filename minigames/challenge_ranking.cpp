// The challenge's board rows, best seat and top-ten ranking.
#include "minigames/challenge_ranking.h"

#include "players/select_places.h"

namespace {

// The totals sorted from the highest down: four passes over the neighbour pairs.
void SortDown(const uint32_t totals[SEAT_COUNT], uint32_t sorted[SEAT_COUNT]) {
    for (int i = 0; i < SEAT_COUNT; ++i)
        sorted[i] = totals[i];
    // Each pass carries the lowest remaining total to the end, so the passes suffice for any
    // order. Equal totals are not swapped.
    for (int pass = 0; pass < SEAT_COUNT; ++pass)
        for (int i = 1; i < SEAT_COUNT; ++i)
            if (sorted[i - 1] < sorted[i]) {
                const uint32_t t = sorted[i - 1];
                sorted[i - 1] = sorted[i];
                sorted[i] = t;
            }
}

// Entries p..8 move one position lower, the owners with them; entry 9 drops off.
void MakeRoomAt(REGRECORD* record, uint32_t owners[REGRECORD_TOP_COUNT], uint32_t p) {
    // Goes from the bottom up, so each entry is copied before it is overwritten: for p = 7, entry
    // 8 goes to 9 and then 7 to 8. Position p keeps its old contents for the caller to replace.
    for (uint32_t q = REGRECORD_TOP_COUNT - 1; q > p; --q) {
        SCOREENTRY& to = record->topTen[q];
        const SCOREENTRY& from = record->topTen[q - 1];
        to.score = from.score;
        for (int i = 0; i < 3; ++i) // the fourth name byte stays with its position
            to.name[i] = from.name[i];
        to.seat = from.seat;
        to.character = from.character;
        owners[q] = owners[q - 1];
    }
}
} // namespace

uint32_t ChallengePlaceCharacter(uint8_t place) {
    return PlaceCharacter(place & CHALLENGE_PLACE_MASK);
}

void ChallengeBoardRows(const uint32_t totals[SEAT_COUNT], uint32_t sorted[SEAT_COUNT],
                        uint8_t rows[SEAT_COUNT]) {
    SortDown(totals, sorted);
    // Marks rows already given out, so equal totals get different rows: totals 50, 80, 50, 20 sort
    // to 80, 50, 50, 20 and give the seats rows 1, 0, 2, 3.
    bool taken[SEAT_COUNT] = {};
    for (int s = 0; s < SEAT_COUNT; ++s)
        for (int k = 0; k < SEAT_COUNT; ++k)
            if (!taken[k] && sorted[k] == totals[s]) {
                taken[k] = true;
                rows[s] = (uint8_t)k;
                break;
            }
}

uint32_t ChallengeBestSeat(const uint32_t totals[SEAT_COUNT]) {
    uint32_t best = 0;
    for (uint32_t s = 1; s < SEAT_COUNT; ++s)
        if (totals[s] > totals[best]) best = s;
    return best;
}

void RankChallengeSeats(REGRECORD* record, CHALLENGEPLAYER seats[SEAT_COUNT],
                        uint32_t owners[REGRECORD_TOP_COUNT]) {
    for (uint32_t p = 0; p < REGRECORD_TOP_COUNT; ++p)
        owners[p] = CHALLENGE_NOT_RANKED;
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        CHALLENGEPLAYER& seat = seats[s];
        seat.rank = CHALLENGE_NOT_RANKED;
        if (seat.place & CHALLENGE_PLACE_COMPUTER) continue;
        uint32_t p = 0;
        // Relies on the table running from the highest score down. Passing equal scores leaves the
        // older entry above.
        while (p < REGRECORD_TOP_COUNT && record->topTen[p].score >= seat.total)
            ++p;
        // No score is lower, so the seat stays unranked and the table unchanged.
        if (p == REGRECORD_TOP_COUNT) continue;
        MakeRoomAt(record, owners, p);
        SCOREENTRY& entry = record->topTen[p];
        entry.score = seat.total;
        for (int i = 0; i < 3; ++i)
            entry.name[i] = '_';
        entry.seat = s;
        entry.character = ChallengePlaceCharacter(seat.place);
        owners[p] = s;
        seat.rank = (uint8_t)p; // for now: the owners settle it below
    }
    // A later seat may have pushed an earlier one down or off the table, so ranks are read back
    // from the owners. If seat 0 enters at position 0 with 500 and seat 1 then enters there with
    // 700, seat 0 ends at 1.
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        if (seats[s].rank == CHALLENGE_NOT_RANKED) continue;
        // Cleared first, because a seat pushed off the table is no longer among the owners and
        // must end unranked.
        seats[s].rank = CHALLENGE_NOT_RANKED;
        for (uint32_t p = 0; p < REGRECORD_TOP_COUNT; ++p)
            if (owners[p] == s) seats[s].rank = (uint8_t)p;
    }
}
