// The symbol duel: the rule of the symbols, the computer's choice from its three draws and the
// levels by character, and whole games on the frame with the seats' pads scripted and the
// rivals' symbols set by the test: a throw judged as it lands against what the rival shows
// then, the pause of a loss, the lamps' and the pieces' states, the prizes, and a game deleted
// before its wind-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/anim_seq.h"
#include "minigames/mg05_piece.h"
#include "minigames/mgame05.h"
#include "minigames/minigame_maker.h"
#include "platform/files.h"
#include "tests/minigames/minigame_fixture.h"
#include "tools/sample_mgame05.h"

namespace {
// The game with its pieces in view.
class DUEL : public MGAME05 {
public:
    explicit DUEL(int32_t fromScenes) : MGAME05(fromScenes) {}
    MG05FIGURE* Figure(int s) const { return m_Figures[s]; }
    MG05RIVAL* Rival(int s) const { return m_Rivals[s]; }
    MG05SIGN* Sign(int s) const { return m_Signs[s]; }
    MG05CHOICE* Choice(int s) const { return m_Choices[s]; }
    int32_t PlayStep() const { return m_PlayStep; }
    int32_t ClockSeconds() const { return m_Clock->ShownSeconds(); }
};

int AnimOf(const MG05PIECE* piece) {
    return piece->GetAnimation() ? (int)piece->GetAnimation()->GetAnimIndex() : -1;
}

TEST(Mgame05Rule, BeatsIsTheRingOfThreeSymbols) {
    // Rows: a; columns: b. 1 beats 0, 2 beats 1, 0 beats 2; nothing beats its equal.
    const int kTable[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(Beats(a, b), kTable[a][b]) << a << " against " << b;
}

TEST(Mgame05Rule, TheComputerActsOnItsThreeDraws) {
    // Choice 1 beats a rival's 0; choice 2 does not.
    const struct {
        int32_t choice;
        int r1, r2, r3;
        uint32_t input;
    } kCases[] = {
        {2, 0, 0, 0, PAD_BUTTON2}, {2, 0, 5, 1, PAD_BUTTON2}, // looks: a loser is stepped on
        {1, 0, 0, 1, PAD_BUTTON1},                            // looks and throws a winner
        {1, 0, 4, 0, 0},           {1, 0, 4, 1, PAD_BUTTON2}, // looks, no throw: r3 decides
        {1, 3, 0, 1, PAD_BUTTON1}, {2, 3, 0, 1, 0},           // only throws, and only a winner
        {1, 3, 2, 0, 0},           {2, 7, 7, 1, 0},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(ChooseDuelInput(c.choice, 0, c.r1, c.r2, c.r3), c.input)
            << c.choice << " " << c.r1 << " " << c.r2 << " " << c.r3;
}

class Mgame05 : public MiniGameTest {
protected:
    // The game's data from a folder of the test's own: links to the build's, with the duel's
    // animation pack left out, or written with its throws' animations empty.
    void UseDuelData(bool withAnimations) {
        const std::string folder = dir_ + "/data";
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::directory_iterator(PELMUTTO_BUILD_DIR "/data"))
            if (entry.path().filename() != "MGAME05.DAT")
                std::filesystem::create_symlink(entry.path(),
                                                folder + "/" + entry.path().filename().string());
        if (withAnimations) {
            SAMPLESET set;
            AddSampleMgame05Packs(&set.packs);
            for (SAMPLEPACK& pack : set.packs)
                for (int s = 0; s < 3 && pack.name == "MGAME05.DAT"; ++s)
                    pack.members[(size_t)(MG05_ANIM_FIGURE + 1 + 2 * s)].clear();
            for (const SAMPLEFILE& file : LayOutSampleSet(set))
                if (file.name == "MGAME05.DAT")
                    std::ofstream(folder + "/" + file.name, std::ios::binary)
                        .write((const char*)file.bytes.data(), (std::streamsize)file.bytes.size());
        }
        PlatSetDirs(folder.c_str(), (dir_ + "/home").c_str());
    }
    void TearDown() override {
        delete game;
        MiniGameTest::TearDown();
    }
    // A new game (every seat but those made computers a person's) played into its third
    // step of play, where the lanes run.
    void StartPlay(int32_t fromScenes = 0) {
        game = new DUEL(fromScenes);
        ASSERT_TRUE(game->IsMade());
        game->Start();
        HoldButtons(PAD_BUTTON1);
        for (int n = 0; n < 3000 && game->GetStateId() != MG_STATE_PLAY; ++n)
            Frame(game);
        HoldButtons(0);
        ASSERT_EQ(game->GetStateId(), MG_STATE_PLAY);
        for (int n = 0; n < 5 && game->PlayStep() != 2; ++n)
            Frame(game);
        ASSERT_EQ(game->PlayStep(), 2);
    }
    // One frame with seat 0's buttons held as given (the others let go).
    void Press(uint32_t buttons) {
        pads[0].Set(0, buttons);
        Frame(game);
    }
    // Frames, seat 0 pressing nothing, until `done` or `limit`; the frames run.
    int RunUntil(const std::function<bool()>& done, int limit = 600) {
        int n = 0;
        while (n < limit && !done()) {
            Press(0);
            ++n;
        }
        return n;
    }
    // Seat 0 throws its choice at a rival that shows `rival` (and holds it up for long
    // enough); the frames until the throw was judged.
    int Throw(int32_t rival) {
        game->Rival(0)->SetSymbol(rival);
        game->Rival(0)->ResetCounter();
        Press(PAD_BUTTON1);
        EXPECT_EQ(game->Figure(0)->GetState(), 1) << "thrown";
        return RunUntil([&] { return game->Figure(0)->GetState() != 1; });
    }

    DUEL* game = nullptr;
};

TEST_F(Mgame05, BeforePlayOnlyTheChoiceShows) {
    game = new DUEL(0);
    game->Start();
    HoldButtons(PAD_BUTTON1);
    int checked = 0;
    for (int n = 0; n < 3000 && game->GetStateId() != MG_STATE_PLAY; ++n) {
        Frame(game);
        if (!game->Figure(0)) continue;
        for (int s = 0; s < SEAT_COUNT; ++s) {
            EXPECT_EQ(AnimOf(game->Figure(s)), -1);
            EXPECT_EQ(AnimOf(game->Rival(s)), -1);
            EXPECT_EQ(AnimOf(game->Sign(s)), -1);
            EXPECT_EQ(game->Choice(s)->GetSymbol(), 2);
            EXPECT_EQ(AnimOf(game->Choice(s)), 12 + s);
        }
        ++checked;
    }
    EXPECT_GT(checked, 50);
    EXPECT_EQ(game->ClockSeconds(), 45) << "as play begins";
}

TEST_F(Mgame05, AWinScoresAndTheLampWalksTickHeldUnlit) {
    StartPlay();
    ASSERT_EQ(game->Choice(0)->GetSymbol(), 2);
    Throw(1); // 2 beats 1
    EXPECT_EQ(game->Figure(0)->GetPoints(), 1);
    EXPECT_EQ(game->Sign(0)->GetState(), 0);
    EXPECT_EQ(AnimOf(game->Sign(0)), MG05_ANIM_SIGN_WIN);
    EXPECT_EQ(game->Rival(0)->GetState(), 0) << "the rival lowers its symbol";
    EXPECT_EQ(AnimOf(game->Rival(0)), MG05_ANIM_RIVAL + 2);
    EXPECT_EQ(game->Figure(0)->GetState(), 0);
    EXPECT_EQ(AnimOf(game->Figure(0)), MG05_ANIM_FIGURE + 4);
    RunUntil([&] { return game->Sign(0)->GetState() != 0; });
    EXPECT_EQ(game->Sign(0)->GetState(), 3) << "the tick is held";
    EXPECT_EQ(RunUntil([&] { return game->Sign(0)->GetState() != 3; }), 29);
    EXPECT_EQ(game->Sign(0)->GetState(), 2);
    EXPECT_EQ(AnimOf(game->Sign(0)), MG05_ANIM_SIGN_UNLIT);
    RunUntil([&] { return game->Figure(0)->GetState() == 2; });
    EXPECT_EQ(game->Figure(0)->GetState(), 2) << "ready again";
    EXPECT_EQ(game->GetPrize(0), 1);
}

TEST_F(Mgame05, AnEqualThrowLosesAndThePauseSwallowsButtonOne) {
    StartPlay();
    Throw(2); // 2 against 2
    EXPECT_EQ(game->Figure(0)->GetPoints(), 0);
    EXPECT_EQ(game->Sign(0)->GetState(), 1);
    EXPECT_EQ(AnimOf(game->Sign(0)), MG05_ANIM_SIGN_LOSS);
    EXPECT_EQ(game->Rival(0)->GetState(), 3);
    EXPECT_EQ(game->Figure(0)->GetState(), 3);
    EXPECT_EQ(AnimOf(game->Figure(0)), MG05_ANIM_FIGURE + 1 + 4) << "the throw stands";
    // Button 1 pressed again and again through the pause: 60 frames, then it is forgotten.
    int frames = 0;
    while (frames < 200 && game->Figure(0)->GetState() == 3) {
        Press(frames % 2 ? 0u : (uint32_t)PAD_BUTTON1);
        ++frames;
    }
    EXPECT_EQ(frames, MG05_LOSS_PAUSE);
    EXPECT_EQ(game->Sign(0)->GetState(), 2);
    EXPECT_EQ(AnimOf(game->Sign(0)), MG05_ANIM_SIGN_CLEAR);
    EXPECT_EQ(game->Rival(0)->GetState(), 0);
    EXPECT_EQ(AnimOf(game->Figure(0)), MG05_ANIM_FIGURE + 4) << "stepping back";
    RunUntil([&] { return game->Figure(0)->GetState() != 0; });
    EXPECT_EQ(game->Figure(0)->GetState(), 2);
    for (int n = 0; n < 5; ++n)
        Press(0);
    EXPECT_EQ(game->Figure(0)->GetState(), 2) << "no throw was kept from the pause";
}

TEST_F(Mgame05, TheThrowIsJudgedAgainstWhatTheRivalShowsAsItLands) {
    StartPlay();
    game->Rival(0)->SetSymbol(0); // 2 would lose against 0
    game->Rival(0)->ResetCounter();
    Press(PAD_BUTTON1);
    for (int n = 0; n < 3; ++n)
        Press(0);
    // Button 2 mid-throw steps the choice; the symbol in flight stays.
    Press(PAD_BUTTON2);
    EXPECT_EQ(game->Choice(0)->GetSymbol(), 0);
    EXPECT_EQ(AnimOf(game->Choice(0)), 4);
    EXPECT_EQ(game->Figure(0)->GetSymbol(), 2);
    game->Rival(0)->SetSymbol(1); // now 2 wins
    RunUntil([&] { return game->Figure(0)->GetState() != 1; });
    EXPECT_EQ(game->Figure(0)->GetPoints(), 1);
    EXPECT_EQ(game->Sign(0)->GetState(), 0);
}

TEST_F(Mgame05, ButtonsTogetherDoNothing) {
    StartPlay();
    Press(PAD_BUTTON1 | PAD_BUTTON2);
    EXPECT_EQ(game->Figure(0)->GetState(), 2);
    EXPECT_EQ(game->Choice(0)->GetSymbol(), 2);
}

TEST_F(Mgame05, ComputerLevelsByCharacterSetTheRangesOfItsDraws) {
    const int32_t kLevels[CHARACTER_COUNT][2] = {{3, 4}, {5, 5}, {1, 1}, {4, 2},
                                                 {3, 3}, {2, 4}, {3, 4}};
    for (uint32_t c = 0; c < CHARACTER_COUNT; ++c) {
        SCOPED_TRACE(c);
        delete g_Players[2];
        Seat(2, c, CONTROL_COMPUTER);
        MG05FIGURE figure(2, nullptr, nullptr, nullptr);
        EXPECT_EQ(figure.IsComputer(), 1);
        EXPECT_EQ(figure.GetLookLevel(), kLevels[c][0]);
        EXPECT_EQ(figure.GetThrowLevel(), kLevels[c][1]);
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            const int32_t choice = (int32_t)(seed % 3), rival = (int32_t)(seed / 3 % 3);
            SeedRandom(seed);
            const uint32_t input = figure.ChooseComputerInput(choice, rival);
            const int after = RandomRaw();
            SeedRandom(seed);
            const int r1 = Random(5 * (kLevels[c][0] + 3));
            const int r2 = Random(5 * (kLevels[c][1] + 3));
            const int r3 = Random(2);
            ASSERT_EQ(input, ChooseDuelInput(choice, rival, r1, r2, r3)) << "seed " << seed;
            ASSERT_EQ(after, RandomRaw()) << "three draws a frame";
        }
    }
}

TEST_F(Mgame05, PrizesAre25TimesThePointsAndNothingForASeatOut) {
    g_Players[3]->SetFlags(PF_OUT_OF_GAME);
    const struct {
        float inflation;
        int32_t fromScenes;
    } kCases[] = {{1.0f, 0}, {1.5f, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.inflation) + (c.fromScenes ? " from the scenes" : ""));
        g_Inflation = c.inflation;
        delete game;
        StartPlay(c.fromScenes);
        EXPECT_EQ(game->Figure(3), nullptr) << "a seat out has no pieces";
        // Seat 0 throws whenever it can, always with the symbol that beats the rival's.
        int32_t points[SEAT_COUNT] = {};
        for (int n = 0; n < 3000 && game->GetStateId() == MG_STATE_PLAY; ++n) {
            for (int s = 0; s < 3; ++s)
                points[s] = game->Figure(s)->GetPoints();
            if (game->Figure(0)->GetState() == 2)
                game->Choice(0)->SetChoice((game->Rival(0)->GetSymbol() + 1) % 3);
            Press(n % 2 ? 0u : (uint32_t)PAD_BUTTON1);
        }
        EXPECT_GT(points[0], 3);
        EXPECT_GT(points[2], 0) << "the computer seat scores too";
        HoldButtons(PAD_BUTTON1);
        EXPECT_GT(RunToEnd(game), 0);
        const int32_t factor = c.fromScenes ? MG_SCENES_FACTOR : 1;
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(game->GetPrize(s),
                      factor * (int32_t)(points[s] * (25.0 * (double)c.inflation)))
                << "seat " << s;
        EXPECT_EQ(game->GetPrize(3), 0);
        EXPECT_EQ(game->GetBonus(0), 0);
    }
}

TEST_F(Mgame05, TheClockRuns1350FramesAndTheMakerBuildsTheDuel) {
    MINIGAMELINK* made = MakeBoardMiniGame(5);
    ASSERT_NE(dynamic_cast<MGAME05*>(made), nullptr);
    delete made;
    StartPlay();
    int frames = 2; // the steps before the lanes run
    while (frames < 3000 && game->GetStateId() == MG_STATE_PLAY) {
        Press(0);
        ++frames;
    }
    EXPECT_EQ(frames, MG05_CLOCK_LENGTH + 1) << "and one more frame pays";
}

TEST_F(Mgame05, WithoutItsAnimationPackTheDuelIsNotMade) {
    UseDuelData(false);
    testing::internal::CaptureStderr();
    EXPECT_EQ(MakeMiniGame(5, 0), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("MGAME05.DAT"), std::string::npos);
}

TEST_F(Mgame05, AThrowWhoseAnimationDoesNotLoadLandsAfterTheWaitLimit) {
    UseDuelData(true);
    StartPlay();
    EXPECT_EQ(Throw(1), MARKER_WAIT_FRAMES);
    EXPECT_NE(game->Figure(0)->GetState(), 1) << "judged";
}

TEST_F(Mgame05, AGameClosedBeforeItsWindUpDeletesItsPieces) {
    // The sanitizers' leak check fails this test when the pieces are left behind.
    StartPlay();
    Throw(1);
    for (int n = 0; n < 20; ++n)
        Press(0);
    delete game;
    game = nullptr;
    g_Screen->Present();
}
} // namespace
