// The rules of filling the four seats in player select: joining, moving over the seven select
// places, confirming and leaving, the ready prompt's lead seat, and the computer seats' places.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "players/select_places.h"

enum : uint8_t {
    SEAT_OPEN = 0, // no person has joined; the seat becomes a computer player
    SEAT_CHOOSING = 1,
    SEAT_CHOSEN = 2,
};

enum : int {
    PLACE_LOCKED = 3,           // the place of the character that needs unlocking
    PLACE_NONE = SELECT_PLACES, // every search stops here
};

struct SEATSELECT {
    uint8_t state[SEAT_COUNT];
    uint8_t place[SEAT_COUNT];    // kept when a seat leaves
    uint8_t computer[SEAT_COUNT]; // an open seat that a computer player took
    uint8_t taken;                // bit p: place p held (bit 3 also while locked; bit 7 always)
    int8_t lead;                  // the seat whose confirmation left no seat choosing, or -1
};

// The portrait of the select place's character in the seat's colours (place 0's for a place
// outside 0..6).
int PlacePortrait(int place, int seat);

// Every seat open; place 3 taken unless its character is offered.
void StartSeatSelect(SEATSELECT* s, int unlocked);
int LowestFreePlace(uint8_t taken);
// The nearest free place below or above `place`; -1 when there is none.
int FreePlaceBelow(uint8_t taken, int place);
int FreePlaceAbove(uint8_t taken, int place);
int CountSeats(const SEATSELECT* s, uint8_t state);

// The seat takes the lowest free place and starts choosing.
void JoinSeat(SEATSELECT* s, int seat);
// The seat confirms its place; 1 when no seat is choosing any more (the seat becomes the lead).
int ConfirmSeat(SEATSELECT* s, int seat);
// The seat leaves; when that leaves no seat choosing, every chosen seat chooses again.
void LeaveSeat(SEATSELECT* s, int seat);
// The seat moves to the nearest free place left (-1) or right (1); 1 when it moved.
int MoveSeat(SEATSELECT* s, int seat, int way);
// After a cancelled prompt every joined seat chooses again on its place.
void ReopenChoices(SEATSELECT* s);
// The place a computer seat gets from a random start 0..5: the first free place from there,
// or the lowest free place when that search ends on place 3 or finds none.
int ComputerPlace(uint8_t taken, int start);
// Every open seat, in seat order, gets a computer player; `draw` gives each start (0..5).
// Returns the count of computer seats.
uint32_t FillComputerSeats(SEATSELECT* s, int (*draw)());
// The seat's place byte for the mini-game modes.
uint8_t ChallengePlaceByte(const SEATSELECT* s, int seat);
