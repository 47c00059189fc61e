// The challenge's orderings as plain functions: the board rows and the best seat tie by seat
// number; the ranking keeps an equal score above, lets two persons push each other with the rank
// bytes following their own entries, gives 10 to a seat pushed off or above none, never enters a
// computer, and writes each new entry's seat, character and "___" at once, the fourth name byte
// left where it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/reg_record.h"
#include "minigames/challenge_ranking.h"

namespace {
const uint8_t kComputer = CHALLENGE_PLACE_COMPUTER;

std::string Name(const SCOREENTRY& e) {
    return std::string((const char*)e.name, 3);
}

TEST(ChallengeRanking, BoardRowsAndTheBestSeatTieBySeat) {
    const struct {
        uint32_t totals[SEAT_COUNT];
        uint8_t rows[SEAT_COUNT];
        uint32_t best;
    } kCases[] = {
        {{10, 40, 30, 20}, {3, 0, 1, 2}, 1},
        {{50, 50, 50, 50}, {0, 1, 2, 3}, 0},
        {{5, 90, 90, 7}, {3, 0, 1, 2}, 1},
        {{0, 0, 0xFFFFFFFFu, 1}, {2, 3, 0, 1}, 2}, // unsigned: the largest value is the highest
    };
    for (const auto& c : kCases) {
        uint32_t sorted[SEAT_COUNT];
        uint8_t rows[SEAT_COUNT];
        ChallengeBoardRows(c.totals, sorted, rows);
        for (int s = 0; s < SEAT_COUNT; ++s) {
            EXPECT_EQ(rows[s], c.rows[s]) << "seat " << s << " of case " << c.totals[0];
            EXPECT_EQ(sorted[c.rows[s]], c.totals[s]);
        }
        for (int k = 1; k < SEAT_COUNT; ++k)
            EXPECT_GE(sorted[k - 1], sorted[k]);
        EXPECT_EQ(ChallengeBestSeat(c.totals), c.best);
    }
}

TEST(ChallengeRanking, PlacesPickCharactersByTheirLowThreeBits) {
    const uint8_t places[] = {0, 1, 2, 3, 4, 5, 6, 7, 0x83, 0xFE};
    const uint32_t characters[] = {0, 1, 2, 6, 3, 4, 5, 0, 6, 5};
    for (size_t i = 0; i < sizeof places; ++i)
        EXPECT_EQ(ChallengePlaceCharacter(places[i]), characters[i]) << (int)places[i];
}

struct RANKCASE {
    const char* what;
    uint8_t places[SEAT_COUNT];
    uint32_t totals[SEAT_COUNT];
    uint8_t ranks[SEAT_COUNT];
    uint32_t owners[10];
};

const uint32_t N = CHALLENGE_NOT_RANKED;

TEST(ChallengeRanking, HumansEnterTheDefaultTableAndTheRankBytesFollowTheirEntries) {
    // The default table holds 50000, 45000 .. 5000.
    const RANKCASE kCases[] = {
        {"an equal score stays above",
         {0, kComputer, kComputer, kComputer},
         {45000, 1, 1, 1},
         {2, N, N, N},
         {N, N, 0, N, N, N, N, N, N, N}},
        {"a later person pushes an earlier one down",
         {0, 4, kComputer, kComputer},
         {30000, 47000, 0, 0},
         {6, 1, N, N},
         {N, 1, N, N, N, N, 0, N, N, N}},
        {"an earlier person keeps above a later one",
         {3, 5, kComputer, kComputer},
         {60000, 51000, 0, 0},
         {0, 1, N, N},
         {0, 1, N, N, N, N, N, N, N, N}},
        {"above none: 10",
         {0, 1, 2, 3},
         {5000, 4999, 0, 12},
         {N, N, N, N},
         {N, N, N, N, N, N, N, N, N, N}},
        {"computers never enter",
         {kComputer, kComputer | 1, kComputer | 2, kComputer | 6},
         {99999, 99998, 99997, 99996},
         {N, N, N, N},
         {N, N, N, N, N, N, N, N, N, N}},
    };
    for (const RANKCASE& c : kCases) {
        SCOPED_TRACE(c.what);
        REGRECORD record;
        BuildDefaultRegRecord(&record);
        CHALLENGEPLAYER seats[SEAT_COUNT];
        for (int s = 0; s < SEAT_COUNT; ++s)
            seats[s] = {7, c.places[s], c.totals[s]};
        uint32_t owners[10];
        RankChallengeSeats(&record, seats, owners);
        for (int s = 0; s < SEAT_COUNT; ++s) {
            EXPECT_EQ(seats[s].rank, c.ranks[s]) << "seat " << s;
            EXPECT_EQ(seats[s].total, c.totals[s]);
        }
        for (int p = 0; p < 10; ++p)
            EXPECT_EQ(owners[p], c.owners[p]) << "position " << p;
        for (int p = 1; p < 10; ++p)
            EXPECT_GE(record.topTen[p - 1].score, record.topTen[p].score);
    }
}

TEST(ChallengeRanking, FourPersonsPushTheEarliestOffAndEachNewEntryIsItsSeatAndCharacter) {
    REGRECORD record;
    BuildDefaultRegRecord(&record);
    for (SCOREENTRY& e : record.topTen)
        e.name[3] = '#'; // the fourth byte stays with its position
    CHALLENGEPLAYER seats[SEAT_COUNT] = {{0, 2, 6000}, {0, 3, 60000}, {0, 6, 55000}, {0, 0, 52000}};
    uint32_t owners[10];
    RankChallengeSeats(&record, seats, owners);
    // Seat 0 took position 9 (6000 > 5000) and was pushed off by the three after it.
    EXPECT_EQ(seats[0].rank, N);
    EXPECT_EQ(seats[1].rank, 0);
    EXPECT_EQ(seats[2].rank, 1);
    EXPECT_EQ(seats[3].rank, 2);
    const uint32_t scores[10] = {60000, 55000, 52000, 50000, 45000,
                                 40000, 35000, 30000, 25000, 20000};
    for (int p = 0; p < 10; ++p) {
        EXPECT_EQ(record.topTen[p].score, scores[p]) << p;
        EXPECT_EQ(record.topTen[p].name[3], '#') << p;
    }
    const uint32_t seat[3] = {1, 2, 3}, character[3] = {6, 5, 0};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(Name(record.topTen[p]), "___") << p;
        EXPECT_EQ(record.topTen[p].seat, seat[p]);
        EXPECT_EQ(record.topTen[p].character, character[p]);
    }
    // The old entries moved down whole: the default's first is now at 3.
    EXPECT_EQ(Name(record.topTen[3]), "RVX");
    EXPECT_EQ(record.topTen[3].seat, 0u);
    EXPECT_EQ(record.topTen[4].seat, 1u);
    EXPECT_EQ(record.topTen[4].character, 1u);
}
} // namespace
