// The challenge's orderings as plain functions of their inputs: the results board's rows by
// total, the best seat of the final screen, and the ranking of the human seats' totals into the
// registry record's top-ten table.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "engine/reg_record.h"
#include "players/game_choices.h"
#include "players/select_places.h"

enum : uint8_t {
    CHALLENGE_PLACE_MASK = 7,  // the bits of the place byte that pick a place
    CHALLENGE_NOT_RANKED = 10, // rank byte and owner of no position of the table
};

// The character of a place byte (its low three bits; 0 for the place 7 no select offers).
uint32_t ChallengePlaceCharacter(uint8_t place);
// The totals sorted from the highest down, and each seat's row on the results board (0 the
// highest total); equal totals go by seat number.
void ChallengeBoardRows(const uint32_t totals[SEAT_COUNT], uint32_t sorted[SEAT_COUNT],
                        uint8_t rows[SEAT_COUNT]);
// The seat with the highest total; a later seat takes it only with a strictly greater one.
uint32_t ChallengeBestSeat(const uint32_t totals[SEAT_COUNT]);
// Ranks the human seats (place byte without CHALLENGE_PLACE_COMPUTER), seat by seat, into the
// table: a seat takes the first position whose score is below its total (an equal score stays
// above), the entries from there down move one lower and the last drops off. The new entry holds
// the total, the seat, its character and the name "___" until the name entry writes it. Each
// seat's rank byte ends as the position its entry holds, or CHALLENGE_NOT_RANKED; owners[p] is
// the seat whose entry is at position p, or CHALLENGE_NOT_RANKED.
void RankChallengeSeats(REGRECORD* record, CHALLENGEPLAYER seats[SEAT_COUNT],
                        uint32_t owners[REGRECORD_TOP_COUNT]);
