// The script's wait: the lines after an await line run only once the wait is released, their
// frames counted from the release; and the date a run may set for the clock.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/video.h"

namespace {
// Drives the script parser and runner by presenting blank frames on the headless backend and
// checking on which frame each line ran. Two test verbs log into the shared s_marks and s_awaited,
// which SetUp empties before each test. Lines run after a frame is presented, so a line numbered n
// is logged with n + 1 frames presented. The date tests work apart from this, on the date parser
// and the wall clock.
std::vector<std::pair<std::string, uint32_t>> s_marks; // (label, frames presented when it ran)
std::string s_awaited;

int VerbMark(const char* args) {
    s_marks.push_back({args, PlatHeadlessFramesPresented()});
    return 1;
}

// Only records its arguments. Nothing here ends the wait, so each test must call PlatScriptRelease
// itself.
int VerbAwait(const char* args) {
    s_awaited = args;
    return 1;
}

class ScriptAwait : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        PlatScriptClear();
        // Verbs are added once per process, and later tests count on them outliving
        // PlatScriptClear.
        static bool added = false;
        if (!added) {
            PlatScriptAddVerb("mark", VerbMark);
            PlatScriptAddVerb("await", VerbAwait);
            added = true;
        }
        s_marks.clear();
        s_awaited.clear();
    }
    void TearDown() override { PlatScriptClear(); }
    void Present(int n = 1) {
        static uint8_t pixels[PLAT_SCREEN_WIDTH * PLAT_SCREEN_HEIGHT];
        static PLATRGB palette[256];
        for (int i = 0; i < n; ++i)
            PlatVideoPresent8(pixels, PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT, PLAT_SCREEN_WIDTH,
                              palette);
    }
};

TEST_F(ScriptAwait, LinesAfterAnAwaitCountFromItsRelease) {
    ASSERT_TRUE(PlatScriptLoadText("1 mark a\n2 await 260 270\n0 mark b\n3 mark c\n"
                                   "5 await 100\n0 mark d\n"));
    Present(10);
    ASSERT_EQ(s_marks.size(), 1u) << "b and c wait, whatever their numbers";
    EXPECT_EQ(s_awaited, "260 270");
    EXPECT_TRUE(PlatScriptWaiting());
    PlatScriptRelease(PlatHeadlessFramesPresented()); // the scene came on frame 10
    Present(4);
    EXPECT_FALSE(PlatScriptWaiting());
    std::vector<std::pair<std::string, uint32_t>> want = {{"a", 2}, {"b", 11}, {"c", 14}};
    EXPECT_EQ(s_marks, want);
    Present(20);
    EXPECT_EQ(s_awaited, "100") << "the second await ran 5 frames after the release";
    EXPECT_EQ(s_marks.size(), 3u);
    // Only 34 frames are presented so far, so the release lies ahead: d waits for frame 40 and is
    // logged as 41.
    PlatScriptRelease(40);
    Present(30);
    ASSERT_EQ(s_marks.size(), 4u);
    EXPECT_EQ(s_marks[3], std::make_pair(std::string("d"), 41u));
}

TEST_F(ScriptAwait, AReleaseWithoutAWaitChangesNothing) {
    ASSERT_TRUE(PlatScriptLoadText("3 mark a\n"));
    PlatScriptRelease(0);
    Present(5);
    ASSERT_EQ(s_marks.size(), 1u);
    // Still 3 + 1, as the stray release neither shifts the count nor is kept for later.
    EXPECT_EQ(s_marks[0].second, 4u);
}

// A click that runs after an await lets its button go two frames later, as a press does, and
// no line of the script is held by the await it came after.
TEST_F(ScriptAwait, AClickAfterAnAwaitGoesUpTwoFramesLater) {
    static bool added = false;
    if (!added) PlatInputAddScriptVerbs();
    added = true;
    PlatResetKeys();
    ASSERT_TRUE(PlatScriptLoadText("0 await 10\n2 click right\n3 mark a\n"));
    Present(1);
    PlatScriptRelease(PlatHeadlessFramesPresented());
    const PLATKEY* right = PlatFindKey("Right Button");
    std::vector<bool> down;
    for (int i = 0; i < 6; ++i) {
        Present(1);
        // The high bit means held now; the low bit is masked off because it reports an earlier
        // press.
        down.push_back((PlatGetAsyncKeyState(right->vk) & 0x8000) != 0);
    }
    // Released at 1, the click runs on frame 3, the third present of this loop, and the button is
    // up again two presents later.
    EXPECT_EQ(down, (std::vector<bool>{false, false, true, true, false, false}));
    ASSERT_EQ(s_marks.size(), 1u);
    EXPECT_EQ(s_marks[0].second, 5u);
    PlatResetKeys();
}

// The refused rows cover a leap day in 2100, which is no leap year, a day past the month's end, a
// two-digit year, trailing text and a year before 1970.
TEST(PlatformDate, DatesReadAsNoonOfThatDayAndBadOnesAreRefused) {
    const struct {
        const char* text;
        int ok, year, month, day;
    } kCases[] = {
        {"2031-03-28", 1, 2031, 3, 28}, {"2028-02-29", 1, 2028, 2, 29},
        {"2100-02-29", 0, 0, 0, 0},     {"2031-04-31", 0, 0, 0, 0},
        {"2031-13-01", 0, 0, 0, 0},     {"31-03-28", 0, 0, 0, 0},
        {"2031-03-28x", 0, 0, 0, 0},    {"", 0, 0, 0, 0},
        {"1969-12-31", 0, 0, 0, 0},
    };
    for (const auto& c : kCases) {
        int64_t seconds = 0;
        ASSERT_EQ(PlatParseDate(c.text, &seconds), c.ok) << c.text;
        if (!c.ok) continue;
        time_t t = (time_t)seconds;
        struct tm local;
        localtime_r(&t, &local);
        EXPECT_EQ(local.tm_year + 1900, c.year) << c.text;
        EXPECT_EQ(local.tm_mon + 1, c.month) << c.text;
        EXPECT_EQ(local.tm_mday, c.day) << c.text;
        EXPECT_EQ(local.tm_hour, 12) << c.text;
    }
}

TEST(PlatformDate, TheDateVariableSetsTheClock) {
    // The variable must be set before PlatInitBackend, since each change here takes effect through
    // a new call of it.
    setenv("PELMUTTO_DATE", "2030-12-31", 1);
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    time_t t = (time_t)PlatWallClockSeconds();
    struct tm local;
    localtime_r(&t, &local);
    EXPECT_EQ(local.tm_year + 1900, 2030);
    EXPECT_EQ(local.tm_mon + 1, 12);
    EXPECT_EQ(local.tm_mday, 31);
    setenv("PELMUTTO_DATE", "not a date", 1);
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    EXPECT_GT(PlatWallClockSeconds(), (int64_t)1700000000) << "the real clock again";
    // Puts the real clock back for tests that run later in this process.
    unsetenv("PELMUTTO_DATE");
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
}
} // namespace
