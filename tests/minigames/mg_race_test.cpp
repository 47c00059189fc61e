// The race core: places by height with ties in seat order, the leader the view follows (a seat
// past the top is skipped), the scroll's jump, its drift back and its bound, the rows in view,
// the finish order, the end of a race and the money, the worked examples among it.
#include "minigames/mg_race.h"

#include <gtest/gtest.h>

#include "players/game_settings.h"

namespace {
class FAKERACER : public MGRACER {
public:
    FAKERACER(int32_t screenY, int32_t courseY = 0, int32_t points = 0, int32_t bonus = 0)
        : m_ScreenY(screenY), m_CourseY(courseY), m_Points(points), m_Bonus(bonus) {}
    int32_t GetScreenY() const override { return m_ScreenY; }
    int32_t GetCourseY() const override { return m_CourseY; }
    int32_t GetPoints() const override { return m_Points; }
    int32_t GetTimeBonus() const override { return m_Bonus; }
    void SetSoundOff(int32_t flag) override { m_SoundOff = flag; }
    int32_t m_ScreenY, m_CourseY, m_Points, m_Bonus, m_SoundOff = 0;
};

const int kNone = 1000000; // no runner in that seat

// Runners at the screen heights given (kNone: no runner), each at course y = its height + 5000.
struct FIELD {
    FAKERACER* seats[SEAT_COUNT] = {};
    explicit FIELD(const int (&heights)[SEAT_COUNT]) {
        for (int s = 0; s < SEAT_COUNT; ++s)
            if (heights[s] != kNone) seats[s] = new FAKERACER(heights[s], heights[s] + 5000);
    }
    ~FIELD() {
        for (FAKERACER* r : seats)
            delete r;
    }
    void Sync() {
        for (int s = 0; s < SEAT_COUNT; ++s)
            all[s] = seats[s];
    }
    MGRACER* all[SEAT_COUNT] = {};
};

TEST(MgRace, PlacesByHeightTiesInSeatOrderAndTheLeaderSkipsASeatPastTheTop) {
    const struct {
        int heights[SEAT_COUNT];
        uint32_t order[SEAT_COUNT];
        uint32_t leader;
    } cases[] = {
        {{50, 50, 30, 50}, {2, 0, 1, 3}, 2},
        {{200, -5, kNone, 40}, {1, 3, 0, 2}, 3},   // seat 1 is past the top
        {{0, -50, kNone, kNone}, {1, 0, 2, 3}, 0}, // nobody on the screen: seat 0
        {{kNone, kNone, kNone, kNone}, {0, 1, 2, 3}, 0},
    };
    for (const auto& c : cases) {
        FIELD field(c.heights);
        field.Sync();
        MGRACE race;
        race.Follow(field.all);
        for (uint32_t k = 0; k < SEAT_COUNT; ++k)
            EXPECT_EQ(race.GetPlace(k), c.order[k]) << "place " << k << " of " << c.heights[0];
        EXPECT_EQ(race.GetLeader(), c.leader) << c.heights[0];
    }
}

TEST(MgRace, TheScrollJumpsToTheLeaderDriftsBack32AndNeverPasses8624) {
    const struct {
        int32_t scroll, leaderCourseY, after;
    } cases[] = {
        {8624, 5000, 4776}, // jumps: the leader is held 224 below the top
        {1000, 2000, 1032}, // drifts back down to a leader far behind
        {1000, 1240, 1000}, // within 32: stays
        {8600, 9000, 8624}, // never past the start
        {300, 224, 300},    // the leader at 224 or less: the view stops following
    };
    for (const auto& c : cases) {
        FAKERACER leader(100, c.leaderCourseY);
        MGRACER* runners[SEAT_COUNT] = {&leader};
        MGRACE race;
        race.SetScroll(c.scroll);
        race.Follow(runners);
        EXPECT_EQ(race.GetScroll(), c.after) << c.scroll << " " << c.leaderCourseY;
    }
}

TEST(MgRace, NoScrollShowsARowPastTheCourse) {
    MGRACE race;
    for (int32_t scroll = 0; scroll <= MG_COURSE_START; ++scroll) {
        race.SetScroll(scroll);
        race.Frame();
        ASSERT_LE(race.GetFirstRow() + race.GetVisibleRows() - 1, MG_COURSE_ROWS - 1) << scroll;
        ASSERT_EQ(race.GetFirstRow() * MG_COURSE_ROW_HEIGHT - race.GetRowOffset(), scroll);
    }
    EXPECT_EQ(race.GetFirstRow(), 77);
    EXPECT_EQ(race.GetVisibleRows(), 3);
    EXPECT_EQ(g_CourseTiles[1], 0) << "the finish";
    for (int32_t row = 0; row < MG_COURSE_ROWS; ++row)
        if (row != 1) {
            EXPECT_NE(g_CourseTiles[row], 0) << row;
        }
}

TEST(MgRace, RunnersCrossingInOneFrameEnterInSeatOrderAndTheRaceEndsWhenAllAreGone) {
    const struct {
        int heights[SEAT_COUNT];
        int over;
        int32_t finishers[2];
    } cases[] = {
        {{300, 100, 100, kNone}, 0, {1, 2}},
        {{-100, -150, kNone, -100}, 1, {0, 1}},
        {{-100, -99, kNone, kNone}, 0, {0, 1}},
        {{kNone, kNone, kNone, kNone}, 1, {MG_RACE_NO_RUNNER, MG_RACE_NO_RUNNER}},
    };
    for (const auto& c : cases) {
        FIELD field(c.heights);
        field.Sync();
        MGRACE race;
        EXPECT_EQ(race.NoteFinishers(field.all), c.over) << c.heights[0];
        EXPECT_EQ(race.GetFinisher(0), c.finishers[0]) << c.heights[0];
        EXPECT_EQ(race.GetFinisher(1), c.finishers[1]) << c.heights[0];
        race.NoteFinishers(field.all);
        EXPECT_LE(race.GetFinishCount(), 3) << "a finisher is listed once";
    }
}

// The money of a race: the finish order comes from runners crossing one after another.
TEST(MgRace, ThePrizeIsPointsTimesSixThePlacingBonusAndATenthOfTheFramesLeft) {
    const struct {
        float inflation;
        int32_t points[SEAT_COUNT], timeBonus[SEAT_COUNT];
        int finishOrder[SEAT_COUNT]; // seats in the order they cross; -1 ends the list
        int32_t takesPart[SEAT_COUNT];
        int32_t prize[SEAT_COUNT], bonus[SEAT_COUNT];
    } cases[] = {
        // The mashing race: 83 pushes (20 points), second with 400 frames left.
        {1.0f,
         {30, 20, 5, 0},
         {500, 400, 0, 0},
         {0, 1, -1},
         {1, 1, 1, 0},
         {480, 320, 30, 0},
         {50, 40, 0, 0}},
        {1.5f,
         {30, 20, 5, 0},
         {500, 400, 0, 0},
         {0, 1, -1},
         {1, 1, 1, 0},
         {720, 480, 45, 0},
         {75, 60, 0, 0}},
        // The race under the flyer: 50 pushes, two good items, first with 300 frames left.
        {1.0f, {12, 0, 0, 0}, {340, 0, 0, 0}, {0, -1}, {1, 1, 1, 1}, {372, 0, 0, 0}, {34, 0, 0, 0}},
        {1.5f, {12, 0, 0, 0}, {340, 0, 0, 0}, {0, -1}, {1, 1, 1, 1}, {558, 0, 0, 0}, {51, 0, 0, 0}},
        // Four over the line: the fourth gets no placing bonus.
        {1.0f, {1, 1, 1, 1}, {}, {3, 2, 1, 0}, {1, 1, 1, 1}, {6, 106, 206, 306}, {}},
        // Nobody over the line.
        {1.0f, {2, 3, 0, 0}, {}, {-1}, {1, 1, 0, 0}, {12, 18, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        g_Inflation = c.inflation;
        FAKERACER* seats[SEAT_COUNT] = {};
        MGRACER* runners[SEAT_COUNT] = {};
        for (int s = 0; s < SEAT_COUNT; ++s)
            if (c.takesPart[s])
                runners[s] = seats[s] = new FAKERACER(300, 0, c.points[s], c.timeBonus[s]);
        MGRACE race;
        for (int k = 0; k < 4 && c.finishOrder[k] >= 0; ++k) {
            seats[c.finishOrder[k]]->m_ScreenY = 50;
            race.NoteFinishers(runners);
        }
        int32_t prize[SEAT_COUNT], bonus[SEAT_COUNT];
        for (int s = 0; s < SEAT_COUNT; ++s) {
            prize[s] = runners[s] ? runners[s]->GetPoints() : -1;
            bonus[s] = runners[s] ? runners[s]->GetTimeBonus() : 0;
        }
        race.Pay(runners, c.takesPart, prize, bonus);
        for (int s = 0; s < SEAT_COUNT; ++s) {
            EXPECT_EQ(prize[s], c.prize[s]) << "seat " << s << " at " << c.inflation;
            EXPECT_EQ(bonus[s], c.bonus[s]) << "seat " << s << " at " << c.inflation;
            if (seats[s]) {
                EXPECT_EQ(seats[s]->m_SoundOff, 1) << "seat " << s;
            }
            delete seats[s];
        }
    }
    g_Inflation = 1.0f;
}
} // namespace
