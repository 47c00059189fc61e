// What the two races, game 2 (MGAME02) and game 4 (MGAME04), share: the course of 80 rows with
// its tile table, the tile pass with the signposts, the runners' places by height, the leader the
// view follows, the scroll, the finish order, the end of a race and the money it pays. It sees
// the runners through MGRACER. What is left in the games is their own (game 2's pace by place and
// roadside, game 4's flyer and its items).
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"
#include "engine/game_counts.h"

enum : int32_t {
    MG_COURSE_ROWS = 80,
    MG_COURSE_ROW_HEIGHT = 112,
    MG_COURSE_START = 8624, // 77 rows down: the bottom three rows fill the view
    MG_COURSE_HOLD = 224,   // the leader is held this far below the top of the view
    MG_COURSE_DRIFT = 32,   // the view moves back down to a leader behind it this much a frame
    MG_COURSE_TILES = 5,
    MG_COURSE_MARKERS = 11, // signposts 0..10 (1..10 are drawn)
    MG_RACE_FINISH_Y = 112, // a runner crosses the line above this screen y
    MG_RACE_GONE_Y = -100,  // a runner this far past the top is out of the race
    MG_RACE_NO_RUNNER = 99, // a finish order's empty place
    MG_RACE_START_Y = 226,  // a runner's screen y at the start
    MG_RACE_LANE_X = 100,   // lane x of seat 0; seat s's is 120 s further
    MG_RACE_LANE_STEP = 120,
    MG_RACE_WOBBLE = 30, // the sideways wobble stays within this
};

// The tile number 0..4 of each row of the course, row 0 at the top (the finish in row 1); both
// games run on it.
extern const uint8_t g_CourseTiles[MG_COURSE_ROWS];

// A runner as the race sees it.
class MGRACER {
public:
    virtual ~MGRACER() = default;
    virtual int32_t GetScreenY() const = 0;
    virtual int32_t GetCourseY() const = 0;
    virtual int32_t GetPoints() const = 0;
    // Frames left at the finish (and what else the game adds to it).
    virtual int32_t GetTimeBonus() const = 0;
    virtual void SetSoundOff(int32_t flag) = 0;
};

// Where a race's signposts stand: on the rows whose number mod 8 is `rowRemainder`, the left
// set's at x 0 and the right set's at `rightX` (one set may serve for both). Game 2 puts its one
// set on rows 7 mod 8 at 0 and 580; game 4 its left and right sets on rows 0 mod 8, the right one
// at 640 less the width of left signpost 0.
struct MGCOURSEMARKS {
    int32_t rowRemainder;
    PICTURE* const* left;
    PICTURE* const* right;
    int32_t rightX;
};

class MGCLOCK;
class MGPANEL;
class RESPACK;

class MGRACE {
public:
    MGRACE();

    // The view as the course's scroll position gives it: first row, row offset, rows shown.
    void Frame();
    // The tiles and signposts of the rows in view (as Frame left them) into the top of `target`.
    void DrawCourse(PICTURE* target, PICTURE* const* tiles, const MGCOURSEMARKS& marks) const;
    // Places by screen y (a seat without a runner last, equal heights in seat order), the leader
    // and the scroll that follows it. The places stay for GetPlace.
    void Follow(MGRACER* const* runners);
    // Appends the runners over the line to the finish order, in seat order; 1 when every runner
    // is out of the race (also when there is none).
    int NoteFinishers(MGRACER* const* runners);
    // The race's money, once: points x 6 x the inflation, the time bonus / 10 x the inflation,
    // 300, 200, 100 x the inflation for the first three over the line; 0 for a seat out of it.
    // Every runner's sounds go off.
    void Pay(MGRACER* const* runners, const int32_t* takesPart, int32_t* prize, int32_t* bonus);
    // The end of a frame of play: each runner's points and time bonus as its seat's prize and
    // bonus, the points on its panel, the clock's tick and the finish order; when the time is up
    // or every runner is out of the race, the money (Pay) and 1: the race is over.
    int Score(MGRACER* const* runners, MGCLOCK* clock, MGPANEL* const* panels,
              const int32_t* takesPart, int32_t* prize, int32_t* bonus);

    // The runners made afresh at the scroll position: one for each seat that takes part, null
    // for the others.
    template <typename RUNNER>
    void MakeRunners(RUNNER** runners, const int32_t* takesPart, RESPACK* pictures,
                     RESPACK* animations) const {
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            delete runners[seat];
            runners[seat] = takesPart[seat]
                                ? new RUNNER((uint8_t)seat, pictures, animations, m_Scroll)
                                : nullptr;
        }
    }

    int32_t GetScroll() const { return m_Scroll; }
    void SetScroll(int32_t scroll) { m_Scroll = scroll; }
    int32_t GetFirstRow() const { return m_FirstRow; }
    int32_t GetRowOffset() const { return m_RowOffset; }
    int32_t GetVisibleRows() const { return m_RowOffset ? 4 : 3; }
    // The seat in place k (0 the frontmost) after Follow.
    uint32_t GetPlace(uint32_t k) const { return m_Order[SeatIndex(k)]; }
    uint32_t GetLeader() const { return m_Leader; }
    int32_t GetFinishCount() const { return m_FinishCount; }
    int32_t GetFinisher(uint32_t k) const { return m_FinishOrder[SeatIndex(k)]; }

private:
    int32_t m_RowOffset = 0;
    int32_t m_Scroll = MG_COURSE_START;
    int32_t m_FirstRow = MG_COURSE_START / MG_COURSE_ROW_HEIGHT;
    int32_t m_FinishCount = 0;
    int32_t m_FinishOrder[SEAT_COUNT];
    uint32_t m_Order[SEAT_COUNT] = {0, 1, 2, 3};
    uint32_t m_Leader = 0;
};
