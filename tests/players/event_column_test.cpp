// The player's event column: the cap's entry with the first badge, fetching the only badge of
// a side, the wait that runs the column through the screen and gives up, and a removal at once
// that leaves the rows below as they are.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/marker_wait.h"
#include "engine/screen.h"
#include "engine/tick_timer.h"
#include "players/event_column.h"
#include "rules/event_obj.h"
#include "tests/players/frame_counter.h"
#include "tests/rules/event_fixture.h"

namespace {
// Steps the column frame by frame and checks where caps and badges stand; only the wait test lets
// a real screen do the stepping. Good events are on side 0 and bad ones on side 1. The last
// argument works in opposite ways: Add with 1 animates and with 0 places the badge at once, while
// Remove with 1 acts at once and with 0 animates. The badges come from events held by the fixture,
// which must outlive their stay in the column.
class EventColumnTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        picture = CreatePicture(640, 480, 0);
        column = std::make_unique<EVENTCOLUMN>(g_EventsPack, g_Sprite1Pack, picture);
    }
    void TearDown() override {
        // The column goes first, while the badges and the picture it was given still exist.
        column.reset();
        events.clear();
        FreePicture(picture);
        EventTest::TearDown();
    }
    EVENTINDICATOR* Badge(uint32_t kind) {
        // When the vector grows it moves the pointers and not the events, so badges handed out
        // earlier stay valid.
        events.emplace_back(CreateEvent(kind));
        return events.back()->GetIndicator();
    }
    void Frame() {
        column->Advance();
        column->BuildFrame(1);
    }
    int32_t CapY(int side) {
        int32_t x = 0, y = 0;
        column->GetCap(side)->GetPosition(&x, &y);
        return y;
    }
    int32_t BadgeY(EVENTINDICATOR* badge) {
        int32_t x = 0, y = 0;
        badge->GetPosition(&x, &y);
        return y;
    }
    PICTURE* picture = nullptr;
    std::unique_ptr<EVENTCOLUMN> column;
    std::vector<std::unique_ptr<EVENTOBJ>> events;
};

TEST_F(EventColumnTest, TheFirstGoodBadgeBringsItsCapDownIn24Frames) {
    EVENTINDICATOR* badge = Badge(1);
    column->Add(EVENT_GROUP_GOOD, badge, 1);
    EXPECT_EQ(2, column->IsBusy());
    EXPECT_EQ(1u, column->GetCapState());
    EXPECT_EQ(CAP_HIDDEN_Y, CapY(0));
    // The cap moves 2 pixels a frame: after 23 frames it is 46 below its start, and the 24th puts
    // it at 0. The column has to stay busy until that last step.
    for (int frame = 1; frame < 24; ++frame) {
        Frame();
        ASSERT_EQ(CAP_HIDDEN_Y + 2 * frame, CapY(0)) << frame;
        ASSERT_NE(0, column->IsBusy()) << frame;
    }
    Frame();
    EXPECT_EQ(0, CapY(0));
    EXPECT_EQ(0, column->IsBusy());
    EXPECT_EQ(0u, column->GetCapState());
    EXPECT_EQ(1u, badge->IsHighlighted());
    EXPECT_EQ(0u, column->IsCapShown(1));
}

TEST_F(EventColumnTest, RemovingTheOnlyBadgeOfASideTakesItAndTheCapLeaves) {
    EVENTINDICATOR* badge = Badge(16);
    column->Add(EVENT_GROUP_BAD, badge, 0);
    EXPECT_EQ(0, column->IsBusy());
    EXPECT_EQ(0, CapY(1));
    column->Remove(EVENT_GROUP_BAD, badge, 0);
    EXPECT_EQ(2, column->IsBusy());
    int32_t highest = 0;
    int frames = 0;
    // The limit keeps a column that never becomes idle from hanging the test; the check after the
    // loop then fails.
    while (column->IsBusy() && frames < 200) {
        Frame();
        ++frames;
        // Up is negative, so the smallest y is the highest point. It is read only while the cap is
        // shown, and the cap is no longer shown once it arrives, so the last value seen is one
        // pixel short of CAP_HIDDEN_Y.
        if (column->IsCapShown(1)) highest = std::min(highest, CapY(1));
    }
    EXPECT_EQ(0, column->IsBusy());
    EXPECT_EQ(0u, column->GetCapState());
    EXPECT_EQ(0u, column->CountOn(1));
    EXPECT_EQ(0u, column->IsCapShown(1));
    EXPECT_EQ(CAP_HIDDEN_Y + 1, highest); // it rose out of sight
}

TEST_F(EventColumnTest, TheWaitRunsTheScreenUntilIdleAndGivesUpAfter450Frames) {
    g_FullScreen = 0;
    g_Screen = new SCREENOBJ();
    ASSERT_EQ(1, g_Screen->Init(0, 40, 0));
    ASSERT_EQ(1, TimerStart());
    FRAMECOUNTER counter;
    g_Screen->SetLayer(0, &counter, LAYER_SPRITE | LAYER_ADVANCE_BEFORE);
    g_Screen->SetLayer(4, column.get(), LAYER_SPRITE | LAYER_ADVANCE_BEFORE);
    column->Add(EVENT_GROUP_GOOD, Badge(1), 1);
    // WaitIdle returns 0 when the column came to rest and 1 when it gave up. The 24 frames counted
    // are those of the cap's way down.
    EXPECT_EQ(0, column->WaitIdle());
    EXPECT_EQ(24, counter.frames);
    // Off the screen nothing advances the column, so the alert never ends.
    g_Screen->ClearLayer(4);
    column->ShowAlert(EVENT_GROUP_GOOD, events.back()->GetIndicator());
    counter.frames = 0;
    EXPECT_EQ(1, column->WaitIdle());
    EXPECT_EQ(MARKER_WAIT_FRAMES, counter.frames);
    TimerStop();
    // The screen goes while the counter and the column on its layers are still alive.
    delete g_Screen;
    g_Screen = nullptr;
    g_FullScreen = 1;
}

TEST_F(EventColumnTest, RemovingAtOnceKeepsTheRowsBelow) {
    EVENTINDICATOR* badges[3] = {Badge(14), Badge(15), Badge(17)};
    for (EVENTINDICATOR* badge : badges)
        column->Add(EVENT_GROUP_BAD, badge, 0);
    column->Remove(EVENT_GROUP_BAD, badges[0], 1);
    EXPECT_EQ(2u, column->CountOn(1));
    // Rows are 32 pixels apart. These frames give the two badges left time to move, so finding
    // them still at 32 and 64 shows that the gap at 0 stays open.
    for (int frame = 0; frame < 70; ++frame)
        Frame();
    EXPECT_EQ(32, BadgeY(badges[1]));
    EXPECT_EQ(64, BadgeY(badges[2]));
    // Removed with its animation, a badge's place is closed up.
    column->Remove(EVENT_GROUP_BAD, badges[1], 0);
    for (int frame = 0; frame < 200 && column->IsBusy(); ++frame)
        Frame();
    EXPECT_EQ(1u, column->CountOn(1));
    // The remaining badge goes from 64 to 0, not to 32: closing up also fills the gap left by the
    // earlier removal.
    EXPECT_EQ(0, badges[2]->GetRowY()); // the place of the first of the stack now
    EXPECT_EQ(1u, column->IsCapShown(1));
}
} // namespace
