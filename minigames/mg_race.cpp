// The race core: the course's tile pass, places, leader and scroll, the finish order and the
// money of a race.
#include "minigames/mg_race.h"

#include <cstdio>

#include "engine/picture.h"
#include "engine/res_pack.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_panel.h"
#include "minigames/minigame.h"
#include "players/game_settings.h"

const uint8_t g_CourseTiles[MG_COURSE_ROWS] = {
    1, 0, 2, 3, 4, 1, 2, 3, 4, 1, 4, 1, 3, 1, 2, 4, 3, 2, 1, 3, 4, 3, 1, 2, 4, 2, 3,
    1, 4, 1, 3, 2, 3, 4, 2, 1, 2, 3, 4, 1, 2, 3, 1, 4, 1, 3, 2, 3, 4, 2, 4, 1, 3, 1,
    2, 4, 3, 2, 1, 3, 4, 3, 1, 2, 4, 2, 3, 1, 4, 1, 3, 2, 3, 4, 2, 1, 3, 4, 1, 2,
};

namespace {
// Larger than a real screen y, so a seat without a runner sorts behind the others.
enum : int32_t { NO_HEIGHT = 999999 };
const double kPointRate = 6.0;

int32_t HeightOf(const MGRACER* runner) {
    return runner ? runner->GetScreenY() : NO_HEIGHT;
}

// The signpost number a row carries: 1 near the start up to 10 near the finish.
int32_t MarkerOf(int32_t row) {
    // Rows 0 to 7 give 10 and rows 72 to 79 give 10 - 9 = 1, so 0 does not come up on the 80 rows.
    return 10 - row / 8 % MG_COURSE_MARKERS;
}

int32_t Truncated(double value) {
    return (int32_t)value;
}
} // namespace

// The filler is no valid seat number, so it cannot be mistaken for seat 0.
MGRACE::MGRACE() {
    for (int32_t& seat : m_FinishOrder)
        seat = MG_RACE_NO_RUNNER;
}

void MGRACE::Frame() {
    // Scroll 8624 gives row 77 at offset 0 and three visible rows. Scroll 8600 gives row 76 at
    // offset -88, so a fourth row is needed to fill the bottom.
    m_FirstRow = m_Scroll / MG_COURSE_ROW_HEIGHT;
    m_RowOffset = -(m_Scroll % MG_COURSE_ROW_HEIGHT);
}

void MGRACE::DrawCourse(PICTURE* target, PICTURE* const* tiles, const MGCOURSEMARKS& marks) const {
    const PICTURE* first = tiles[0];
    // The size of tile 0 serves for all tiles.
    int16_t w = first ? first->width : 0, h = first ? first->height : 0;
    int32_t y = m_RowOffset;
    for (int32_t i = 0; i < GetVisibleRows(); ++i) {
        const int32_t row = m_FirstRow + i;
        if (row < 0 || row >= MG_COURSE_ROWS) break;
        // The last row is cut where the play area ends, so that it does not run into what lies
        // below.
        if (y > (int32_t)MG_PLAY_HEIGHT - MG_COURSE_ROW_HEIGHT) h = (int16_t)(MG_PLAY_HEIGHT - y);
        BLITRECT r = {0, 0, 0, (int16_t)y, w, h};
        BlitPicture(tiles[g_CourseTiles[row] % MG_COURSE_TILES], target, &r);
        if (row % 8 == marks.rowRemainder) {
            const int32_t k = MarkerOf(row);
            BlitPictureAt(marks.left[k], target, 0, y);
            BlitPictureAt(marks.right[k], target, marks.rightX, y);
        }
        y += h;
    }
}

void MGRACE::Follow(MGRACER* const* runners) {
    for (uint32_t k = 0; k < SEAT_COUNT; ++k)
        m_Order[k] = k;
    // A bubble sort with as many passes as seats. The strict comparison leaves equal heights
    // unswapped, which keeps them in seat order.
    for (int pass = 0; pass < SEAT_COUNT; ++pass)
        for (int j = 1; j < SEAT_COUNT; ++j)
            if (HeightOf(runners[m_Order[j]]) < HeightOf(runners[m_Order[j - 1]])) {
                uint32_t seat = m_Order[j];
                m_Order[j] = m_Order[j - 1];
                m_Order[j - 1] = seat;
            }
    // The leader is the frontmost runner still below the top edge; those that have run off the top
    // are passed over. If none qualifies, seat 0 stands in, even when it has no runner.
    m_Leader = 0;
    for (uint32_t seat : m_Order)
        if (runners[seat] && runners[seat]->GetScreenY() > 0) {
            m_Leader = seat;
            break;
        }
    const MGRACER* leader = runners[m_Leader];
    const int32_t target = leader ? leader->GetCourseY() - MG_COURSE_HOLD : 0;
    // Also the way out when the leader's seat is empty: the scroll stays where it was.
    if (target <= 0) return;
    // Upwards the view jumps straight to the target, downwards it drifts and stops at the start
    // position. With a leader at course y 5000 the target is 4776: scroll 4800 becomes 4776, 4700
    // becomes 4732, and 4750 stays, being within one drift step.
    if (m_Scroll > target)
        m_Scroll = target;
    else if (m_Scroll + MG_COURSE_DRIFT < target)
        m_Scroll = m_Scroll + MG_COURSE_DRIFT < MG_COURSE_START ? m_Scroll + MG_COURSE_DRIFT
                                                                : MG_COURSE_START;
}

int MGRACE::NoteFinishers(MGRACER* const* runners) {
    int over = 1;
    for (int32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const MGRACER* runner = runners[seat];
        if (!runner) continue;
        // Crossing the line is not enough to end the race: a runner holds it open until it is at
        // -100 or higher up.
        if (runner->GetScreenY() > MG_RACE_GONE_Y) over = 0;
        if (runner->GetScreenY() >= MG_RACE_FINISH_Y) continue;
        // A runner stays above the line in later frames too, so without this search it would be
        // entered again each time.
        bool listed = false;
        for (int32_t k = 0; k < m_FinishCount; ++k)
            listed = listed || m_FinishOrder[k] == seat;
        if (!listed && m_FinishCount < SEAT_COUNT) m_FinishOrder[m_FinishCount++] = seat;
    }
    return over;
}

// The arrays come in holding points and frames and go out holding money, so a second call on the
// same arrays would convert the money again.
void MGRACE::Pay(MGRACER* const* runners, const int32_t* takesPart, int32_t* prize,
                 int32_t* bonus) {
    const double inflation = (double)g_Inflation;
    const double rate = kPointRate * inflation;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!takesPart[seat] || !runners[seat]) {
            prize[seat] = 0;
            bonus[seat] = 0;
            continue;
        }
        prize[seat] = Truncated(prize[seat] * rate);
        // The division by 10 is done in integers before the inflation applies: a bonus of 57
        // counts as 5.
        bonus[seat] = Truncated(bonus[seat] / 10 * inflation);
        runners[seat]->SetSoundOff(1);
    }
    // Added after the conversion above, so the place money is not multiplied by the point rate. At
    // inflation 1, 20 points and second place pay 120 + 200 = 320.
    for (int32_t k = 0; k < 3 && k < m_FinishCount; ++k) {
        const int32_t seat = m_FinishOrder[k];
        if (seat < 0 || seat >= SEAT_COUNT) continue;
        prize[seat] = Truncated(prize[seat] + (300 - 100 * k) * inflation);
    }
}

int MGRACE::Score(MGRACER* const* runners, MGCLOCK* clock, MGPANEL* const* panels,
                  const int32_t* takesPart, int32_t* prize, int32_t* bonus) {
    // Raw points and bonuses are written afresh each frame, so Pay starts from unconverted values
    // in the last one.
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!runners[seat]) continue;
        prize[seat] = runners[seat]->GetPoints();
        bonus[seat] = runners[seat]->GetTimeBonus();
        if (panels[seat]) panels[seat]->SetScore(prize[seat]);
    }
    clock->Tick();
    // Runs before the time check, so a runner that crosses in the very frame the time runs out is
    // still listed when Pay hands out the place money.
    const int over = NoteFinishers(runners);
    if (!clock->IsTimeUp() && !over) return 0;
    Pay(runners, takesPart, prize, bonus);
    return 1;
}
