// The catching game on the frame: the makers give every index its own game, the
// play lasts the frame after the clock's 1350th, points pay 22 times the inflation (nothing
// without a catcher), a landing or a hit whose end never comes is waited for 450 frames, a game
// deleted during play leaves nothing linked, and a game whose packs do not open is not made.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <typeindex>
#include <typeinfo>

#include "minigames/minigame_maker.h"
#include "tests/minigames/mgame00_fixture.h"
#include "tools/sample_mgame00.h"

namespace {
class MGame00Game : public MGame00Test {};

// A board square and the scenes make each index's own game: eight games, no two alike.
TEST_F(MGame00Game, EveryIndexMakesItsOwnGameOnABoardSquareAndInTheScenes) {
    std::set<std::type_index> kinds;
    for (uint32_t index = 0; index < MINIGAME_KINDS; ++index) {
        SCOPED_TRACE(index);
        MINIGAME* scenes = MakeMiniGame(index, 1);
        ASSERT_NE(scenes, nullptr);
        EXPECT_EQ(dynamic_cast<MGAME00*>(scenes) != nullptr, index == 0);
        MINIGAMELINK* board = MakeBoardMiniGame(index);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(typeid(*board), typeid(*scenes));
        kinds.insert(typeid(*scenes));
        delete board;
        delete scenes;
    }
    EXPECT_EQ(kinds.size(), (size_t)MINIGAME_KINDS);
    EXPECT_EQ(MakeBoardMiniGame(MINIGAME_KINDS), nullptr);
}

TEST_F(MGame00Game, PlayEndsTheFrameAfterTheClocksLastAndPaysThePoints) {
    g_Players[3]->SetFlags(PF_OUT_OF_GAME);
    HoldButtons(1);
    MINIGAME* game = MakeMiniGame(0, 0);
    ASSERT_NE(game, nullptr);
    game->Start();
    int playFrames = 0, frames = 0;
    for (; frames < 4000; ++frames) {
        playFrames += game->GetStateId() == MG_STATE_PLAY;
        if (Frame(game)) break;
    }
    ASSERT_LT(frames, 4000);
    EXPECT_EQ(playFrames, MG00_CLOCK + 1);
    for (uint32_t seat = 0; seat < 3; ++seat) {
        EXPECT_GE(game->GetPrize(seat), 0) << seat;
        EXPECT_EQ(game->GetPrize(seat) % 22, 0) << seat;
    }
    EXPECT_GT(game->GetPrize(2) + game->GetPrize(1) + game->GetPrize(0), 0)
        << "somebody catches a coin in 40 seconds";
    EXPECT_EQ(game->GetPrize(3), 0) << "no catcher";
    delete game;
}

TEST_F(MGame00Game, PointsPay22TimesTheInflation) {
    const struct {
        float inflation;
        int points, prize;
    } cases[] = {{1.0f, 10, 220}, {1.5f, 10, 330}, {1.0f, 0, 0}, {1.13f, 3, 74}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inflation);
        g_Inflation = c.inflation;
        TESTMGAME00 game;
        game.Catcher(0) = new MG00CATCHER(0, game.Sprites(), game.Animations(), &game.Objects());
        for (int p = 0; p < c.points; ++p)
            game.Catcher(0)->AddPoint();
        game.ShowPoints();
        game.EndPlay();
        EXPECT_EQ(game.GetPrize(0), c.prize);
        EXPECT_EQ(game.GetPrize(1), 0) << "a seat without a catcher";
    }
}

TEST_F(MGame00Game, AnItemOverTwoCatchersGoesToTheLongerStill) {
    // Seat 0 at x 100 facing left and seat 1 at x 200 turned right both catch centre x 224.
    const struct {
        bool seat0Walked;
        uint32_t winner;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seat0Walked);
        TESTMGAME00 game;
        for (uint32_t seat = 0; seat < 2; ++seat)
            game.Catcher(seat) =
                new MG00CATCHER(seat, game.Sprites(), game.Animations(), &game.Objects());
        auto frame = [&](uint32_t dirs0, uint32_t dirs1) {
            pads[0].Set(dirs0, 0);
            pads[1].Set(dirs1, 0);
            game.StepCatchers();
            for (NODEOBJ* n = game.Objects().First(); n; n = game.Objects().Next())
                static_cast<ANIMSEQ*>(n)->Advance();
        };
        frame(0, PAD_RIGHT);
        for (int f = 0; f < 60; ++f)
            frame(0, 0);
        ASSERT_EQ(game.Catcher(1)->GetFacing(), MG00_FACING_RIGHT);
        if (c.seat0Walked) {
            frame(PAD_LEFT, 0);
            frame(0, 0);
        }
        ASSERT_EQ(game.Catcher(0)->GetX(), 100);
        game.Item(0) = new MG00ITEM(game.Sprites(), game.Animations(), &game.Objects(), 0);
        game.Item(0)->SetKind(MG00_ITEM_GOOD);
        game.Item(0)->Place(224 - 28, 250 - 28);
        frame(0, 0);
        EXPECT_EQ(game.Catcher(c.winner)->GetPoints(), 1);
        EXPECT_EQ(game.Catcher(1 - c.winner)->GetPoints(), 0);
    }
}

TEST_F(MGame00Game, AGameDeletedDuringPlayLeavesNothingLinked) {
    HoldButtons(1);
    MINIGAME* game = MakeMiniGame(0, 1);
    ASSERT_NE(game, nullptr);
    game->Start();
    for (int f = 0; f < 4000 && game->GetStateId() != MG_STATE_PLAY; ++f)
        Frame(game);
    ASSERT_EQ(game->GetStateId(), MG_STATE_PLAY);
    for (int f = 0; f < 100; ++f)
        Frame(game);
    delete game; // the sanitizer reports what is left
    EXPECT_EQ(g_FramePeriod, 0u);
}

TEST_F(MGame00Game, AnAnimationThatNeverEndsIsWaitedFor450Frames) {
    // Without their animations neither a landing nor a hit ever reports its end.
    MG00ITEM item(&sprites, nullptr, &objects, 0);
    item.SetCounter(0);
    item.Place(100, MG00_ITEM_GROUND_Y - 6);
    item.Update();
    item.Update();
    ASSERT_EQ(item.GetState(), MG00_ITEM_LANDED);
    int frames = 0;
    while (item.GetState() == MG00_ITEM_LANDED && frames < 1000) {
        item.Update();
        ++frames;
    }
    EXPECT_EQ(frames, MARKER_WAIT_FRAMES);
    EXPECT_EQ(item.GetState(), MG00_ITEM_BLINKING);

    MG00CATCHER catcher(0, &sprites, nullptr, &objects);
    item.SetKind(MG00_ITEM_BAD);
    item.Place(166, 222);
    MG00ITEM* row[MG00_ITEMS] = {&item};
    catcher.Step(0, row);
    ASSERT_EQ(catcher.GetState(), MG00_HIT);
    frames = 1; // the frame of the hit looks for the end too
    while (catcher.GetState() == MG00_HIT && frames < 1000) {
        catcher.Step(0, row);
        ++frames;
    }
    EXPECT_EQ(frames, MARKER_WAIT_FRAMES);
}

TEST_F(MGame00Game, APackThatDoesNotOpenMakesNoGameAndIsNamed) {
    const struct {
        MGAME00DAMAGE damage;
        const char* named;
    } cases[] = {
        {MG00_DAMAGE_NO_BG, "MGame00.BG"},
        {MG00_DAMAGE_NO_SPR, "MGame00.SPR"},
        {MG00_DAMAGE_NO_DAT, "MGame00.DAT"},
        {MG00_DAMAGE_BG_NOT_PACK, "MGame00.BG"},
    };
    const std::string base = dir_ + "/data";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        const std::string data = base + std::to_string((int)c.damage);
        std::filesystem::create_directories(data);
        std::string error;
        ASSERT_TRUE(MakeDamagedMGame00Data(PELMUTTO_BUILD_DIR "/data", data, c.damage, &error))
            << error;
        PlatSetDirs(data.c_str(), (dir_ + "/home").c_str());
        testing::internal::CaptureStderr();
        EXPECT_EQ(MakeBoardMiniGame(0), nullptr);
        EXPECT_EQ(MakeMiniGame(0, 1), nullptr);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.named), std::string::npos) << said;
    }
}
} // namespace
