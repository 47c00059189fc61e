// The seat rules of player select.
#include "game/seat_select.h"

#include "engine/record_looks.h"
#include "players/game_choices.h"

namespace {
// The shift binds tighter than the &, so this tests bit `place` alone. Place 7 reads the bit that
// StartSeatSelect always sets and is never free.
bool Free(uint8_t taken, int place) {
    return !(taken >> place & 1);
}
} // namespace

int PlacePortrait(int place, int seat) {
    return RecordPortrait(PlaceCharacter(place), (uint32_t)seat);
}

void StartSeatSelect(SEATSELECT* s, int unlocked) {
    *s = {};
    s->lead = -1;
    // With the character locked this is 0x88 (bits 7 and 3), otherwise 0x80. Marking the locked
    // place as held keeps every search off it without a special case.
    s->taken = (uint8_t)(1u << PLACE_NONE | (unlocked ? 0u : 1u << PLACE_LOCKED));
}

// With taken = 0x8B (places 0, 1 and 3 held) the result is 2; with every place held it is
// PLACE_NONE, which callers must check before using it as a place.
int LowestFreePlace(uint8_t taken) {
    int p = 0;
    while (p < PLACE_NONE && !Free(taken, p))
        ++p;
    return p;
}

int FreePlaceBelow(uint8_t taken, int place) {
    for (int p = place - 1; p >= 0; --p)
        if (Free(taken, p)) return p;
    return -1;
}

int FreePlaceAbove(uint8_t taken, int place) {
    for (int p = place + 1; p < SELECT_PLACES; ++p)
        if (Free(taken, p)) return p;
    return -1;
}

int CountSeats(const SEATSELECT* s, uint8_t state) {
    int n = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        n += s->state[seat] == state;
    return n;
}

// For an open seat only: a place the seat still held would stay marked in taken with no owner.
void JoinSeat(SEATSELECT* s, int seat) {
    int p = LowestFreePlace(s->taken);
    if (p >= PLACE_NONE) return; // four seats never fill seven places; kept safe all the same
    s->place[seat] = (uint8_t)p;
    s->taken |= (uint8_t)(1u << p);
    s->state[seat] = SEAT_CHOOSING;
}

// The seat's own state changes before the count, so it does not count itself as still choosing.
// Until the last seat confirms, lead keeps its earlier value.
int ConfirmSeat(SEATSELECT* s, int seat) {
    s->state[seat] = SEAT_CHOSEN;
    if (CountSeats(s, SEAT_CHOOSING)) return 0;
    s->lead = (int8_t)seat;
    return 1;
}

// For a joined seat only: an open seat's place entry may be out of date, and clearing its bit
// could free a place that another seat holds.
void LeaveSeat(SEATSELECT* s, int seat) {
    s->taken &= (uint8_t) ~(1u << s->place[seat]);
    s->state[seat] = SEAT_OPEN;
    if (CountSeats(s, SEAT_CHOOSING)) return;
    // Reached when nobody is choosing any more. Without this step the remaining seats would all be
    // confirmed with no confirmation left to come, and ConfirmSeat could not name a lead.
    for (int k = 0; k < SEAT_COUNT; ++k)
        if (s->state[k] == SEAT_CHOSEN) s->state[k] = SEAT_CHOOSING;
}

int MoveSeat(SEATSELECT* s, int seat, int way) {
    int from = s->place[seat];
    // There is no wrap at either end: the search gives -1 and the seat stays where it is.
    int to = way < 0 ? FreePlaceBelow(s->taken, from) : FreePlaceAbove(s->taken, from);
    if (to < 0) return 0;
    // Old bit out and new bit in together, so one seat holds one place. Moving right from place 1
    // with taken = 0x8B gives place 2 and taken = 0x8D.
    s->taken = (uint8_t)((s->taken & ~(1u << from)) | 1u << to);
    s->place[seat] = (uint8_t)to;
    return 1;
}

void ReopenChoices(SEATSELECT* s) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        if (s->state[seat] != SEAT_OPEN) s->state[seat] = SEAT_CHOOSING;
}

int ComputerPlace(uint8_t taken, int start) {
    int p = start;
    while (p < PLACE_NONE && !Free(taken, p))
        ++p;
    // Place 3 is passed over in favour of a lower free one: start 3 with only place 0 held gives
    // 1. It is still the result when 0, 1 and 2 are all held.
    if (p == PLACE_NONE || p == PLACE_LOCKED) p = LowestFreePlace(taken);
    return p;
}

// The seats stay SEAT_OPEN and only computer[] marks them, so a second call would draw again and
// take further places.
uint32_t FillComputerSeats(SEATSELECT* s, int (*draw)()) {
    uint32_t count = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (s->state[seat] != SEAT_OPEN) continue;
        ++count;
        int p = ComputerPlace(s->taken, draw());
        if (p >= PLACE_NONE) continue; // no place left: cannot happen with four seats
        s->place[seat] = (uint8_t)p;
        // Marked inside the loop so that the next computer seat's search already avoids this
        // place.
        s->taken |= (uint8_t)(1u << p);
        s->computer[seat] = 1;
    }
    return count;
}

// An open seat's place is meaningful only after FillComputerSeats has set it; before that it is
// zero or left over from a seat that went away.
uint8_t ChallengePlaceByte(const SEATSELECT* s, int seat) {
    uint8_t open = s->state[seat] == SEAT_OPEN ? CHALLENGE_PLACE_COMPUTER : 0;
    return (uint8_t)(s->place[seat] | open);
}
