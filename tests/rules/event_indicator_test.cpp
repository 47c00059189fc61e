// The days-left badge: its digit, the move to its row, where the icon and digit are drawn for
// good and bad events, and the end marker it keeps for the column.
#include <gtest/gtest.h>

#include <memory>

#include "rules/event_indicator.h"
#include "rules/event_obj.h"
#include "tests/rules/event_fixture.h"

namespace {
using namespace eventfixture;

class EventIndicatorTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        good.reset(CreateEvent(1)); // icon 328, 5 days
        bad.reset(CreateEvent(16)); // icon 335, 5 days
        ASSERT_NE(nullptr, good->GetIndicator());
        ASSERT_NE(nullptr, bad->GetIndicator());
    }
    // One frame as a screen layer runs it: a step, then the drawing.
    static void Frame(EVENTINDICATOR* badge) {
        badge->Advance();
        badge->BuildFrame(1);
    }
    std::unique_ptr<EVENTOBJ> good, bad;
};

TEST_F(EventIndicatorTest, DaysBelowTenShowTheirDigitAndTenOrMoreNone) {
    EVENTINDICATOR* badge = good->GetIndicator();
    for (uint32_t n : {0u, 5u, 9u, 10u, 12u}) {
        badge->SetDays(n);
        BYTES pixels = Pixels(badge->GetDigit());
        ASSERT_EQ((size_t)INDICATOR_DIGIT_WIDTH * INDICATOR_DIGIT_HEIGHT, pixels.size());
        EXPECT_EQ(n < 10 ? DigitColour(n) : (uint8_t)PIC_TRANSPARENT, pixels[0]) << n;
        EXPECT_EQ(PIC_TRANSPARENT, pixels[GLYPH_WIDTH]) << n;
    }
}

TEST_F(EventIndicatorTest, ABadgeMovesToItsRowOnePixelAStep) {
    EVENTINDICATOR* badge = good->GetIndicator();
    badge->SetPosition(5, 0);
    badge->SetRowY(64);
    int32_t x = 0, y = 0;
    for (int step = 1; step <= 70; ++step) {
        badge->Advance();
        badge->GetPosition(&x, &y);
        ASSERT_EQ(step < 64 ? step : 64, y) << step;
    }
}

TEST_F(EventIndicatorTest, TheDigitOfABadEventStands34PixelsRight) {
    PICTURE* target = CreatePicture(120, 60, 0);
    for (EVENTOBJ* e : {good.get(), bad.get()}) {
        FillPicture(target, 0);
        EVENTINDICATOR* badge = e->GetIndicator();
        badge->SetPosition(10, 20);
        badge->SetHighlight(1);
        badge->SetTarget(target);
        badge->BuildFrame(1);
        BYTES p = Pixels(target);
        auto at = [&](int x, int y) { return p[(size_t)y * 120 + x]; };
        // The bob is 0 at the first two steps: icon at (x + 12, y + 17), digit at y + 16.
        EXPECT_EQ(IconColour(e->GetIcon()), at(22, 37));
        const bool isBad = e->GetGroup() == EVENT_GROUP_BAD;
        EXPECT_EQ(isBad ? 0 : DigitColour(5), at(10, 36));
        EXPECT_EQ(isBad ? DigitColour(5) : 0, at(44, 36));
    }
    FreePicture(target);
}

TEST_F(EventIndicatorTest, TheEndOfItsAnimationStaysOnTheBadgeUntilTaken) {
    EVENTINDICATOR* badge = good->GetIndicator();
    badge->ShowAppear();
    for (int frame = 0; frame < APPEAR_FRAMES - 1; ++frame) {
        EXPECT_FALSE(badge->HasMarker());
        Frame(badge);
    }
    EXPECT_EQ(nullptr, badge->GetCurrent());
    EXPECT_EQ(1u, badge->IsHighlighted()); // marker 111 showed the icon
    for (int frame = 0; frame < 10; ++frame)
        Frame(badge);
    ASSERT_TRUE(badge->HasMarker());
    EXPECT_EQ((uint32_t)ANIM_MARKER_END, badge->TakeMarker());
    EXPECT_FALSE(badge->HasMarker());
    // Each alert plays from its start and blinks the icon off and on again.
    for (int alert = 0; alert < 2; ++alert) {
        badge->ShowAlert();
        for (int frame = 0; frame < ALERT_FRAMES - 1; ++frame)
            Frame(badge);
        EXPECT_EQ((uint32_t)ANIM_MARKER_END, badge->TakeMarker()) << alert;
        EXPECT_EQ(1u, badge->IsHighlighted()) << alert;
    }
}
} // namespace
