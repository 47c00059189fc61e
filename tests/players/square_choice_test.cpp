// A human user's square choices, played with the pad: tool 13's chooser refuses what its filter
// refuses and carries its user to the free road square confirmed, facing a way on; tool 21's
// chooser marks the first built lot, refuses it and anything unbuilt as the second, has no way
// back, and exchanges the two lots confirmed.
#include <gtest/gtest.h>

#include "board/map_obj.h"
#include "rules/lot_tools.h"
#include "rules/move_tools.h"
#include "tests/players/lot_fixture.h"
#include "tests/players/square_cursor.h"

namespace {
enum : uint32_t { SOUND_CONFIRMED = 73, SOUND_REFUSED = 75, CAUGHT_VOICE = 54 };

class SquareChoiceTest : public LotToolTest {
protected:
    // A human user whose pad plays what the test presses.
    PLAYER* Human(uint32_t seat, uint32_t character, uint32_t x) {
        PLAYER* p = Place(seat, character, CONTROL_HUMAN, x);
        p->SetController(&pad);
        return p;
    }
    void TearDown() override {
        for (PLAYER* p : g_Players)
            if (p) p->SetController(nullptr);
        LotToolTest::TearDown();
    }
    static uint32_t StateOf(TOOLOBJ* tool) {
        STATEMACHINE* m = tool->GetMachine();
        return m && m->current ? m->current->id : 0xFFFFFFFFu;
    }
    // One frame as the turn runs it: the pad polled, the tool stepped, the board and the screen.
    int Frame(TOOLOBJ* tool) {
        pad.Poll();
        int done = tool->Step();
        g_Map->Update(0);
        g_Screen->Present();
        return done;
    }
    bool MoveTo(TOOLOBJ* tool, int32_t x, int32_t y) {
        return SteerCursor(
            pad, [&] { Frame(tool); }, x, y);
    }
    // Button 1 over the square under the cursor, and a few frames for the answer.
    void Confirm(TOOLOBJ* tool) {
        pad.Press(0, PAD_BUTTON1);
        for (int i = 0; i < 4; ++i)
            Frame(tool);
    }
    // Frames until the tool is in the state, at most `limit`; whether it got there.
    bool RunTo(TOOLOBJ* tool, uint32_t state, int limit = 600) {
        for (int i = 0; i < limit && StateOf(tool) != state; ++i)
            Frame(tool);
        return StateOf(tool) == state;
    }
    // The choice opened with the view where the whole road and its lots are on the screen.
    bool OpenChoice(TOOLOBJ* tool) {
        if (!RunTo(tool, TOOL_STATE_HUMAN_CHOICE)) return false;
        g_Map->SetViewOrigin(VIEW_X, VIEW_Y);
        g_Map->RedrawTerrain(1);
        return true;
    }
    enum : int32_t { VIEW_X = -4, VIEW_Y = 4 };
    int RunToEnd(TOOLOBJ* tool, int limit = 3000) {
        for (int n = 1; n <= limit; ++n)
            if (Frame(tool)) return n;
        return -1;
    }
    // The board animation standing on the square, if any.
    MAPOBJ* ObjectOn(int32_t x, int32_t y) {
        for (NODEOBJ* e = (NODEOBJ*)board->GetDisplayList().head; e; e = (NODEOBJ*)e->link.next) {
            MAPOBJ* o = static_cast<MAPOBJ*>(e);
            uint32_t at[3];
            o->GetSquare(at);
            if ((int32_t)at[0] == x && (int32_t)at[1] == y) return o;
        }
        return nullptr;
    }

    SEATPAD pad;
};

TEST_F(SquareChoiceTest, ToolThirteensCursorRefusesWhatItsFilterRefusesAndCarriesToTheSquareTaken) {
    PLAYER* user = Human(0, 2, 2);
    user->SetFacing(DIR_UP); // across the road: it arrives facing a way on
    Place(1, 1, CONTROL_COMPUTER, 7);
    TOOL13* tool = static_cast<TOOL13*>(CreateTool(13));
    tool->SetUser(user);
    tool->Start(TOOL_MODE_USE);
    ASSERT_TRUE(OpenChoice(tool));
    struct REFUSED {
        const char* what;
        int32_t x, y;
    } refused[] = {{"another player's square", 7, ROAD_Y},
                   {"a lot", 6, ROAD_Y - 1},
                   {"inside site 3", SITE3_X, ROAD_Y}};
    for (const REFUSED& r : refused) {
        SCOPED_TRACE(r.what);
        ASSERT_TRUE(MoveTo(tool, r.x, r.y));
        PlatHeadlessClearAudioEvents();
        Confirm(tool);
        EXPECT_EQ(EffectCount(SOUND_REFUSED), 1);
        EXPECT_EQ(EffectCount(SOUND_CONFIRMED), 0);
        EXPECT_EQ(StateOf(tool), (uint32_t)TOOL_STATE_HUMAN_CHOICE) << "the chooser stays open";
    }
    ASSERT_TRUE(MoveTo(tool, 9, ROAD_Y));
    PlatHeadlessClearAudioEvents();
    Confirm(tool);
    EXPECT_EQ(EffectCount(SOUND_CONFIRMED), 1);
    int32_t dest[2];
    tool->GetDestination(dest);
    EXPECT_EQ(dest[0], 9);
    EXPECT_EQ(dest[1], (int32_t)ROAD_Y);
    EXPECT_GT(RunToEnd(tool), 0);
    EXPECT_EQ(VoiceCount(2, 0, CAUGHT_VOICE), 1) << "the carried player's voice";
    tool->DeletingDtor(1);
    int32_t cell[2];
    user->GetCell(cell);
    EXPECT_EQ(cell[0], 9);
    EXPECT_EQ(cell[1], (int32_t)ROAD_Y);
    EXPECT_EQ(board->GetSquareSlots(9, ROAD_Y)->players[0], user);
    EXPECT_TRUE(user->GetFacing() == DIR_LEFT || user->GetFacing() == DIR_RIGHT)
        << "facing " << user->GetFacing();
}

TEST_F(SquareChoiceTest, ToolTwentyOnesChooserMarksTheFirstLotRefusesItAsTheSecondAndSwapsTwo) {
    PLAYER* user = Human(0, 4, 2);
    PLAYER* other = Place(1, 1, CONTROL_COMPUTER, 13);
    const int32_t first[2] = {4, ROAD_Y - 1}, second[2] = {6, ROAD_Y + 1},
                  bare[2] = {7, ROAD_Y - 1};
    Own(user, (uint32_t)first[0], (uint32_t)first[1], 1, 2);
    Own(other, (uint32_t)second[0], (uint32_t)second[1], 1, 3);
    Own(other, (uint32_t)bare[0], (uint32_t)bare[1], 0, 0);
    TOOL21* tool = static_cast<TOOL21*>(CreateTool(21));
    tool->SetUser(user);
    ASSERT_EQ(tool->CanUse(user), 1);
    tool->Start(TOOL_MODE_USE);
    ASSERT_TRUE(OpenChoice(tool));
    const uint32_t shownBefore = board->GetDisplayList().Count();

    // An owned lot with nothing built, then a bare road square: refused, nothing marked.
    for (const int32_t* square : {bare, (const int32_t*)nullptr}) {
        const int32_t x = square ? square[0] : 9, y = square ? square[1] : (int32_t)ROAD_Y;
        ASSERT_TRUE(MoveTo(tool, x, y));
        PlatHeadlessClearAudioEvents();
        Confirm(tool);
        EXPECT_EQ(EffectCount(SOUND_REFUSED), 1) << x << " " << y;
    }
    EXPECT_EQ(board->GetDisplayList().Count(), shownBefore);

    // The first lot: marked, the chooser stays open.
    ASSERT_TRUE(MoveTo(tool, first[0], first[1]));
    PlatHeadlessClearAudioEvents();
    Confirm(tool);
    EXPECT_EQ(EffectCount(SOUND_CONFIRMED), 1);
    EXPECT_EQ(StateOf(tool), (uint32_t)TOOL_STATE_HUMAN_CHOICE);
    EXPECT_EQ(board->GetDisplayList().Count(), shownBefore + 1);
    EXPECT_NE(ObjectOn(first[0], first[1]), nullptr) << "the first lot's mark";

    // The second choice has no way back: button 2 alone changes nothing, and the first lot
    // again is refused with its mark kept.
    pad.Press(0, PAD_BUTTON2);
    for (int i = 0; i < 6; ++i)
        Frame(tool);
    EXPECT_EQ(StateOf(tool), (uint32_t)TOOL_STATE_HUMAN_CHOICE);
    PlatHeadlessClearAudioEvents();
    Confirm(tool);
    EXPECT_EQ(EffectCount(SOUND_REFUSED), 1);
    EXPECT_NE(ObjectOn(first[0], first[1]), nullptr);
    int32_t squares[4];
    tool->GetSquares(squares);
    EXPECT_EQ(squares[0], first[0]);
    EXPECT_EQ(squares[1], first[1]);

    // Another's built lot as the second: the exchange.
    ASSERT_TRUE(MoveTo(tool, second[0], second[1]));
    PlatHeadlessClearAudioEvents();
    Confirm(tool);
    EXPECT_EQ(EffectCount(SOUND_CONFIRMED), 1);
    EXPECT_NE(StateOf(tool), (uint32_t)TOOL_STATE_HUMAN_CHOICE);
    EXPECT_EQ(ObjectOn(first[0], first[1]), nullptr) << "the mark leaves with the chooser";
    EXPECT_GT(RunToEnd(tool), 0);
    tool->DeletingDtor(1);
    const LOTSTATE* a = board->GetLot((uint32_t)first[0], (uint32_t)first[1]);
    const LOTSTATE* b = board->GetLot((uint32_t)second[0], (uint32_t)second[1]);
    EXPECT_EQ(a->owner, other);
    EXPECT_EQ(a->level, 3u);
    EXPECT_EQ(b->owner, user);
    EXPECT_EQ(b->level, 2u);
    EXPECT_EQ(board->GetLot((uint32_t)bare[0], (uint32_t)bare[1])->owner, other);
    EXPECT_EQ(board->GetDisplayList().Count(), shownBefore) << "the swap shows are gone";
}
} // namespace
