// The seat rules of player select: where joining, moving and the computer seats land, how a
// leave or a confirmation changes the other seats, and what the mini-game modes are told.
#include "game/seat_select.h"

#include <gtest/gtest.h>

#include "players/game_choices.h"

namespace {
// Builds the `taken` mask with one bit for each listed place. PLACE_NONE's bit goes in first, so
// it is set in every mask made here, even for an empty list: Places({0, 1, 2}) is bits 0, 1 and 2
// plus that one.
uint8_t Places(std::initializer_list<int> places) {
    uint8_t taken = 1u << PLACE_NONE;
    for (int p : places)
        taken |= (uint8_t)(1u << p);
    return taken;
}

// One row serves three functions that read the same mask and start, so their answers can be
// compared for one situation.
struct PLACECASE {
    const char* what;
    uint8_t taken;
    int start; // random start of a computer seat, or the place a seat moves from
    // `below` and `above` leave the start itself out, and -1 means no free place that way.
    // `computer` may be the start: with 0, 1 and 2 held and start 3, it is 3 while `above` is 4.
    int computer, below, above;
};

// Locked character 6 holds place 3 in `taken` as the scene does.
const PLACECASE kPlaces[] = {
    {"unlocked, 0 1 2 held, start 0 reaches 3", Places({0, 1, 2}), 0, 3, -1, 3},
    {"unlocked, 0 1 2 held, start 3", Places({0, 1, 2}), 3, 3, -1, 4},
    {"unlocked, 0 1 2 held, start 4 stays", Places({0, 1, 2}), 4, 4, 3, 5},
    {"locked, start 2 skips the lock", Places({3}), 2, 2, 1, 4},
    {"locked, 0 1 2 held: the lock is passed", Places({0, 1, 2, 3}), 1, 4, -1, 4},
    {"start 5 with 5 and 6 held goes to the lowest", Places({3, 5, 6}), 5, 0, 4, -1},
    {"every place below held", Places({0, 1, 2, 3}), 4, 4, -1, 5},
};

TEST(SeatSelectTest, ComputerPlacesAndMovesLandOnFreePlaces) {
    for (const PLACECASE& c : kPlaces) {
        // A computer seat keeps a free start, otherwise goes up, and wraps when nothing above is
        // free: from 5 with 5 and 6 held it gets 0, where FreePlaceAbove gives -1.
        EXPECT_EQ(ComputerPlace(c.taken, c.start), c.computer) << c.what;
        EXPECT_EQ(FreePlaceAbove(c.taken, c.start), c.above) << c.what;
        EXPECT_EQ(FreePlaceBelow(c.taken, c.start), c.below) << c.what;
    }
}

TEST(SeatSelectTest, JoiningTakesTheLowestFreePlace) {
    const struct {
        std::initializer_list<int> held;
        int lowest;
    } kCases[] = {{{}, 0}, {{0, 1}, 2}, {{0, 1, 2, 3}, 4}, {{0, 1, 2, 3, 4, 5, 6}, PLACE_NONE}};
    for (const auto& c : kCases)
        EXPECT_EQ(LowestFreePlace(Places(c.held)), c.lowest);
    SEATSELECT s;
    StartSeatSelect(&s, 0); // locked: place 3 is taken
    // The order of joining decides the place, not the seat number, so seats 1, 3 and 0 get places
    // 0, 1 and 2.
    JoinSeat(&s, 1);
    JoinSeat(&s, 3);
    JoinSeat(&s, 0);
    EXPECT_EQ(s.place[1], 0);
    EXPECT_EQ(s.place[3], 1);
    EXPECT_EQ(s.place[0], 2);
    ASSERT_TRUE(MoveSeat(&s, 0, 1)); // from 2 over the lock to 4
    EXPECT_EQ(s.place[0], 4);
    JoinSeat(&s, 2);
    EXPECT_EQ(s.place[2], 2) << "the place left is free again";
    EXPECT_FALSE(MoveSeat(&s, 1, -1)) << "nothing below place 0";
}

TEST(SeatSelectTest, TheLastConfirmationLeadsAndALeaveReopensTheChoice) {
    SEATSELECT s;
    StartSeatSelect(&s, 1);
    JoinSeat(&s, 0);
    JoinSeat(&s, 2);
    // The answer is true only once no joined seat is still choosing. Seat 2 is, so there is no
    // lead yet.
    EXPECT_FALSE(ConfirmSeat(&s, 0));
    EXPECT_EQ(s.lead, -1);
    // Seat 2 leaves while seat 0 has confirmed: seat 0 chooses again.
    LeaveSeat(&s, 2);
    EXPECT_EQ(s.state[0], SEAT_CHOOSING);
    EXPECT_EQ(s.state[2], SEAT_OPEN);
    EXPECT_EQ(s.taken & (1u << 1), 0u) << "the leaver's place is free";
    JoinSeat(&s, 2);
    EXPECT_FALSE(ConfirmSeat(&s, 2));
    // Seat 0 joined first but confirms last here, which shows that the lead follows the order of
    // confirming.
    EXPECT_TRUE(ConfirmSeat(&s, 0));
    EXPECT_EQ(s.lead, 0);
    // A cancelled prompt: both choose again on their places.
    ReopenChoices(&s);
    EXPECT_EQ(s.state[0], SEAT_CHOOSING);
    EXPECT_EQ(s.state[2], SEAT_CHOOSING);
    EXPECT_EQ(s.state[1], SEAT_OPEN);
    EXPECT_EQ(s.place[0], 0);
    EXPECT_EQ(s.place[2], 1);
}

// A constant draw makes the result repeatable and gives the computer seats no help in landing
// apart: distinct places must come from the search for a free one.
int DrawZero() {
    return 0;
}

TEST(SeatSelectTest, ComputersFillTheOpenSeatsWithDistinctCharacters) {
    const struct {
        int humans;
        int unlocked;
        uint32_t computers;
    } kCases[] = {{1, 0, 3}, {1, 1, 3}, {3, 0, 1}, {4, 0, 0}};
    for (const auto& c : kCases) {
        SEATSELECT s;
        StartSeatSelect(&s, c.unlocked);
        for (int seat = 0; seat < c.humans; ++seat) {
            JoinSeat(&s, seat);
            ConfirmSeat(&s, seat);
        }
        EXPECT_EQ(FillComputerSeats(&s, DrawZero), c.computers);
        // One bit a character, so two seats with the same character would leave fewer than four
        // bits set.
        uint32_t characters = 0;
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            characters |= 1u << PlaceCharacter(s.place[seat]);
            bool computer = seat >= c.humans;
            EXPECT_EQ(s.computer[seat], computer ? 1 : 0);
            EXPECT_EQ(ChallengePlaceByte(&s, seat),
                      s.place[seat] | (computer ? CHALLENGE_PLACE_COMPUTER : 0));
            if (!c.unlocked) {
                EXPECT_NE(s.place[seat], PLACE_LOCKED);
            }
        }
        EXPECT_EQ(__builtin_popcount(characters), 4) << "no character twice";
    }
}

TEST(SeatSelectTest, PlacesHoldTheirCharactersAndPortraits) {
    // Each base starts a run of four portraits, one a seat, and the runs do not follow the order
    // of the places: place 1 has 100 to 103, place 6 has 96 to 99.
    const int kBases[SELECT_PLACES] = {88, 100, 92, 104, 108, 112, 96};
    uint32_t characters = 0;
    for (int p = 0; p < SELECT_PLACES; ++p) {
        characters |= 1u << PlaceCharacter(p);
        EXPECT_EQ(PlacePortrait(p, 0), kBases[p]);
        EXPECT_EQ(PlacePortrait(p, 3), kBases[p] + 3) << "one portrait a seat";
    }
    EXPECT_EQ(characters, (1u << CHARACTER_COUNT) - 1) << "each character at one place";
    EXPECT_EQ(PlaceCharacter(PLACE_LOCKED), (uint32_t)CHARACTER_COUNT - 1)
        << "the locked place holds the last character";
    // One past the last place is out of range and answers character 0.
    EXPECT_EQ(PlaceCharacter(SELECT_PLACES), 0u);
}
} // namespace
