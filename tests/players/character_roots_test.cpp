// The characters' turn roots: the opening line comes on the first update of a player's first
// turn and never again, and Marvela rests instead of playing on her weekday, in each round of
// the day, human or computer alike.
#include <gtest/gtest.h>

#include "board/map_walker.h"
#include "tests/players/turn_fixture.h"

namespace {
enum : uint32_t {
    GREETING_VOICE = 0, // line 1
    REST_VOICE = 19,
    RESTED_VOICE = 20, // line 21, reaction 13
    MARVELA = 3,
};

class CharacterRootTest : public TurnTest {
protected:
    // A player of a new game, not yet greeted.
    PLAYER* Newcomer(uint32_t character, uint32_t control) {
        PLAYER* p = Place(0, character, control, 4);
        p->ClearFlags(PF_GREETED);
        return p;
    }
    // The game's end for the seat: the turn stopped, the player off its square and gone.
    void Drop(PLAYER* p) {
        driver.End();
        p->SetOnBoard(0);
        delete p;
        g_Players[0] = nullptr;
    }
};

TEST_F(CharacterRootTest, TheOpeningLineComesOnTheFirstUpdateOnceAGame) {
    for (uint32_t control : {CONTROL_HUMAN, CONTROL_COMPUTER}) {
        SCOPED_TRACE(control);
        PLAYER* p = Newcomer(2, control);
        driver.pads[0].SetAnswering(true);
        PlatHeadlessClearAudioEvents();
        driver.Begin();
        EXPECT_EQ(VoiceCount(2, 0, GREETING_VOICE), 0) << "not in the entry";
        driver.Frame();
        EXPECT_EQ(VoiceCount(2, 0, GREETING_VOICE), 1);
        EXPECT_TRUE(p->GetFlags() & PF_GREETED);
        EXPECT_EQ(StateOf(p), TURN_ROOT) << "the greeting's frame is the root's";
        const uint32_t third = driver.turnsStarted[0] + 2;
        driver.RunUntil([&] { return driver.turnsStarted[0] == third; }, 20000);
        ASSERT_EQ(driver.turnsStarted[0], third);
        EXPECT_EQ(VoiceCount(2, 0, GREETING_VOICE), 1) << "once a game";
        Drop(p);
    }
}

TEST_F(CharacterRootTest, MarvelaRestsInEveryRoundOfHerWeekday) {
    const struct {
        uint32_t character, weekday;
        bool rests;
    } cases[] = {
        {MARVELA, 0, true},
        {MARVELA, 1, false},
        {2, 0, false},
    };
    g_RoundPerDay = 2;
    for (const auto& c : cases)
        for (uint32_t control : {CONTROL_HUMAN, CONTROL_COMPUTER}) {
            SCOPED_TRACE(testing::Message()
                         << c.character << " on " << c.weekday << ", control " << control);
            SetLiveCalendar({3, 11, 2001, c.weekday, 0});
            g_RoundPerDayCounter = 0;
            PLAYER* p = Newcomer(c.character, control);
            driver.pads[0].SetAnswering(true);
            int32_t x0, y0, x1, y1;
            p->GetCurrentSquare(&x0, &y0);
            PlatHeadlessClearAudioEvents();
            const uint32_t rounds0 = driver.rounds, days0 = driver.days;
            driver.Begin();
            bool rolled = false;
            driver.RunUntil(
                [&] {
                    rolled |= StateOf(p) == TURN_ROLL;
                    return driver.rounds == rounds0 + 2;
                },
                20000);
            ASSERT_EQ(driver.rounds, rounds0 + 2);
            EXPECT_EQ(driver.days, days0 + 1);
            EXPECT_EQ(rolled, !c.rests);
            p->GetCurrentSquare(&x1, &y1);
            EXPECT_EQ(x1 == x0 && y1 == y0, c.rests);
            const int rounds = c.rests ? 2 : 0;
            EXPECT_EQ(VoiceCount(c.character, 0, GREETING_VOICE), 1);
            EXPECT_EQ(VoiceCount(c.character, 0, REST_VOICE), rounds);
            EXPECT_EQ(VoiceCount(c.character, 0, RESTED_VOICE), rounds);
            EXPECT_FALSE(p->GetFlags() & PF_WEEKDAY_ACTION);
            // The figure stands in its own row again.
            uint32_t ids[4];
            p->GetWalker()->GetAnimationIds(ids);
            for (int d = 0; d < 4; ++d)
                EXPECT_EQ(ids[d], p->RowIds(p->GetAction())[d]) << d;
            Drop(p);
        }
}
} // namespace
