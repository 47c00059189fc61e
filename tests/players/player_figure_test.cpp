// A player's figure on a small board: its rows (a locked action stays, idle fidgets by chance,
// poses return to idle), the small figure, the square's four player slots, and the operations
// that need a figure refusing without one.
#include <gtest/gtest.h>

#include "board/map_walker.h"
#include "engine/random.h"
#include "engine/tick_timer.h"
#include "players/player.h"
#include "rules/placed_tool.h"
#include "tests/board/board_fixture.h"

namespace {
class PlayerFigureTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        MAPWGRID grid = PlainGrid(8, 8);
        for (uint32_t y = 0; y < 8; ++y)
            grid.At(3, y, 0).flags = CELL_WALKWAY;
        Load(grid, PlainHeader(8, 8));
        g_Map = board;
        OpenAnimPacks();
        g_AnimePack = anims;
        g_Sprite1Pack = images;
        // Every row of both sets: the fixture's animations 0..3, one per facing.
        for (uint32_t s = 0; s < 2; ++s)
            for (uint32_t r = 0; r < PLAYER_FRAME_ROWS; ++r)
                for (uint32_t d = 0; d < 4; ++d)
                    player->GetFrameIds()[s][r][d] = d;
    }
    void TearDown() override {
        delete player;
        player = nullptr;
        g_AnimePack = g_Sprite1Pack = nullptr;
        g_Map = nullptr;
        BoardTest::TearDown();
    }
    PLAYER* Placed(uint32_t x, uint32_t y) {
        const float p[2] = {(float)x, (float)y};
        player->SetPosition(p);
        player->SetFacing(DIR_DOWN);
        player->CreateWalker();
        return player;
    }
    PLAYER* player = new PLAYER(CONTROL_HUMAN, 0);
};

TEST_F(PlayerFigureTest, ALockedActionStaysAndPosesGoBackToIdle) {
    Placed(3, 3);
    ASSERT_NE(player->GetWalker(), nullptr);
    MAPWALKER* walker = player->GetWalker();
    player->CreateWalker();
    EXPECT_EQ(player->GetWalker(), walker) << "a second call changes nothing";
    EXPECT_EQ(player->SetAction(5), 3u);
    EXPECT_EQ(player->GetAction(), 5u);
    player->SetFlags(PF_ACTION_LOCKED);
    EXPECT_EQ(player->SetAction(6), 5u);
    EXPECT_EQ(player->GetAction(), 5u) << "locked";
    player->ClearFlags(PF_ACTION_LOCKED);
    // At an animation's end a pose returns to idle; codes other than the end change nothing.
    player->OnWalkerEvent(walker, MAPWALKER_CB_REPLACED, 0, 0);
    EXPECT_EQ(player->GetAction(), 5u);
    player->OnWalkerEvent(walker, MAPWALKER_CB_ANIM_END, 2, 0);
    EXPECT_EQ(player->GetAction(), 3u);
    // Idle fidgets only when the draw is above 900 (seeds found for both draws).
    const struct {
        uint32_t seed;
        uint32_t action;
    } draws[] = {{1, 3}, {0, 8}};
    for (const auto& d : draws) {
        uint32_t seed = 0;
        for (; seed < 1000000; seed += 97) {
            SeedRandom(seed);
            if ((Random(1000) > 900) == (d.action == 8)) break;
        }
        player->SetAction(3);
        SeedRandom(seed);
        player->OnWalkerEvent(walker, MAPWALKER_CB_ANIM_END, 2, 0);
        EXPECT_EQ(player->GetAction(), d.action);
    }
    player->SetAction(2);
    player->OnWalkerEvent(walker, MAPWALKER_CB_ANIM_END, 2, 0);
    EXPECT_EQ(player->GetAction(), 2u) << "the pose of tool 38 stays";
    player->SetDisabled();
    EXPECT_EQ(player->GetAction(), 4u);
    player->OnWalkerEvent(walker, MAPWALKER_CB_ANIM_END, 2, 0);
    EXPECT_EQ(player->GetAction(), 4u) << "out of action: no change";
    player->ClearDisabled();
    EXPECT_EQ(player->GetAction(), 3u);
    EXPECT_EQ(player->IsDisabled(), 0u);
}

TEST_F(PlayerFigureTest, ThePlayerTakesOneOfItsSquaresFourSlots) {
    PLAYER* others[SEAT_COUNT];
    for (int i = 0; i < SEAT_COUNT; ++i)
        others[i] = new PLAYER(CONTROL_COMPUTER, 1);
    Placed(3, 5);
    SQUARESLOTS* slots = board->GetSquareSlots(3, 5);
    EXPECT_EQ(slots->players[0], player);
    player->SetOnBoard(1);
    EXPECT_EQ(slots->players[1], nullptr) << "registered once";
    player->SetOnBoard(0);
    EXPECT_EQ(slots->players[0], nullptr);
    for (int i = 0; i < SEAT_COUNT; ++i)
        slots->players[i] = others[i];
    player->SetOnBoard(1);
    player->SetOnBoard(0);
    for (int i = 0; i < SEAT_COUNT; ++i)
        EXPECT_EQ(slots->players[i], others[i]) << "all four taken: not registered";
    for (PLAYER*& p : slots->players)
        p = nullptr;
    for (PLAYER* p : others)
        delete p;
    const float off[2] = {-3, 20};
    testing::internal::CaptureStderr();
    player->SetPosition(off);
    player->SetOnBoard(1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("off the board"), std::string::npos);
}

TEST_F(PlayerFigureTest, TheSmallFigureWalksAtHalfSpeedAndCellsAreTruncated) {
    const float at[2] = {3.5f, 7.0f};
    player->SetPosition(at);
    int32_t cell[2];
    player->GetCell(cell);
    EXPECT_EQ(cell[0], 3);
    EXPECT_EQ(cell[1], 7);
    testing::internal::CaptureStderr();
    player->SetSmall(1); // no figure yet: refused
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no figure"), std::string::npos);
    Placed(3, 3);
    player->SetSmall(1);
    EXPECT_EQ(player->GetAnimSet(), 1u);
    EXPECT_EQ(player->GetWalker()->GetSpeed(), 0.5f);
    player->SetSmall(0);
    EXPECT_EQ(player->GetWalker()->GetSpeed(), 1.0f);
}
TEST_F(PlayerFigureTest, ToolFourteensFigureStandsInWhileThePlayerIsOutOfAction) {
    ASSERT_EQ(TimerStart(), 1);
    Placed(3, 3);
    MAPWALKER* own = player->GetWalker();
    const uint32_t ids[4] = {0, 1, 2, 3};
    MAPWALKER* standIn = new MAPWALKER(anims, images, ids, board, g_Backdrop1);
    const int32_t behind[2] = {3, 2};
    standIn->SetSquare(behind);
    standIn->SetFacing(DIR_DOWN);
    own->SetFollower(standIn);
    TOOLOBJ* effect = CreateTool(14);
    static_cast<PLACEDTOOL*>(effect)->SetAttached(standIn, 0); // the tool's own figure
    player->GetToolEffects().AddTail(effect);
    player->SetDisabled();
    EXPECT_EQ(player->GetWalker(), standIn);
    EXPECT_EQ(static_cast<PLACEDTOOL*>(effect)->GetAttached(), own);
    EXPECT_EQ(player->IsDisabled(), 0u) << "the stand-in acts for the player";
    EXPECT_EQ(player->GetFlags() & (PF_TRANSFORMED | PF_ACTION_LOCKED),
              PF_TRANSFORMED | PF_ACTION_LOCKED);
    EXPECT_EQ(player->GetAction(), 12u);
    EXPECT_EQ(player->GetWalkingRow(), 11u);
    EXPECT_EQ(player->GetFrameIds()[0][12][0], 0x71u);
    EXPECT_EQ(player->GetFrameIds()[0][11][3], 0x78u);
    int32_t cell[2];
    player->GetCell(cell);
    EXPECT_EQ(cell[1], 2) << "the position comes from the stand-in";
    // A turn's end puts the player on the square where the stand-in stands.
    for (PLAYER*& p : board->GetSquareSlots(3, 3)->players)
        if (p == player) p = nullptr;
    player->SetOnBoard(1);
    player->ClearDisabled();
    EXPECT_EQ(player->GetWalker(), own);
    EXPECT_EQ(player->FindToolEffect(14), nullptr) << "the effect ended and was deleted";
    EXPECT_EQ(player->GetFlags() & (PF_TRANSFORMED | PF_ACTION_LOCKED), 0u);
    EXPECT_EQ(player->GetWalkingRow(), 0u);
    int holding = 0;
    for (PLAYER* p : board->GetSquareSlots(3, 3)->players)
        holding += p == player;
    EXPECT_EQ(holding, 1) << "the player stands on its own figure's square again";
    for (PLAYER* p : board->GetSquareSlots(3, 2)->players)
        EXPECT_NE(p, player) << "and no longer where the stand-in was";
    TimerStop();
}

// Tool 14 taken off while its figure stands in, by its removal or by its player leaving the
// game: the player's own figure is its walker again, still out of action, and the tool goes with
// its own figure, so that no walker the player keeps calls into the deleted tool.
TEST_F(PlayerFigureTest, ToolFourteenTakenOffWhileItStandsInGivesThePlayerItsFigureBack) {
    ASSERT_EQ(TimerStart(), 1);
    Placed(3, 3);
    MAPWALKER* own = player->GetWalker();
    for (const bool leaving : {false, true}) {
        SCOPED_TRACE(leaving ? "leaving the game" : "removed");
        const uint32_t ids[4] = {0, 1, 2, 3};
        TOOLOBJ* effect = CreateTool(14);
        effect->SetUser(player);
        MAPWALKER* figure = new MAPWALKER(anims, images, ids, board, g_Backdrop1);
        figure->SetCallback(TOOLOBJ::FigureCallback, (uintptr_t)effect); // as the tool makes it
        const int32_t behind[2] = {3, 2};
        figure->SetSquare(behind);
        own->SetFollower(figure);
        static_cast<PLACEDTOOL*>(effect)->SetAttached(figure, 0);
        player->GetToolEffects().AddTail(effect);
        player->SetDisabled();
        ASSERT_EQ(player->GetWalker(), figure);
        if (leaving)
            player->LeaveGame();
        else
            player->RemoveToolEffect(effect);
        EXPECT_EQ(player->GetWalker(), own);
        EXPECT_EQ(player->FindToolEffect(14), nullptr);
        EXPECT_EQ(player->GetFlags() & (PF_TRANSFORMED | PF_ACTION_LOCKED), 0u);
        EXPECT_EQ(player->IsDisabled(), 1u) << "still out of action";
        player->ClearFlags(PF_ACTION_LOCKED);
        player->ResetAction(); // the walker's callbacks are the player's
        for (int frame = 0; frame < 10; ++frame)
            board->Update(0);
        player->ClearDisabled();
    }
    TimerStop();
}
} // namespace
