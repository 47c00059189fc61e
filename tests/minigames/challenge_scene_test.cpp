// The challenge in the scene machine, reached from player select as the mini-game menu's
// challenge reaches it, over games of the test's own: each game's prize and bonus, 15 times
// over through the real frame, summed into the totals; a game that is not made counts 0 and
// its board follows; the board's panels slide in, take the rows of the totals (ties by seat)
// and stand after 24 frames; left and right in one frame switch the choice; leaving after the
// first or the eighth game ranks nothing and resumes the menu on its backdrop; the best seat
// ties low and may be a computer; the ranking is written with the persons' seats, or, when the
// record does not open, made on the scores the scene holds, and the records follow all the same;
// and a scene closed mid-game or mid-question leaves nothing behind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/anim_seq.h"
#include "engine/reg_record.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_backdrop.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/state_machine.h"
#include "minigames/challenge_board.h"
#include "minigames/challenge_ranking.h"
#include "minigames/challenge_scene.h"
#include "minigames/minigame.h"
#include "minigames/minigame_maker.h"
#include "players/game_choices.h"
#include "players/lead_controller.h"
#include "tests/minigames/minigame_fixture.h"
#include "tests/minigames/seat_scene_fixture.h"

namespace {
int32_t s_prizes[CHALLENGE_GAMES][SEAT_COUNT];
int32_t s_bonuses[CHALLENGE_GAMES][SEAT_COUNT];
uint32_t s_missing = ~0u; // a game index the maker does not make
int s_made = 0, s_deleted = 0;
bool s_realFrame = false;

// A game over at its third frame: the closing's callback at the second, its results at the
// third; it never touches the screen.
class QUICKGAME : public MINIGAME {
public:
    QUICKGAME(uint32_t index, int32_t fromScenes) : MINIGAME(fromScenes), m_Index(index) {
        ++s_made;
    }
    ~QUICKGAME() override { ++s_deleted; }
    void Start() override {}
    int Run() override {
        ++m_Frames;
        if (m_Frames == 2 && m_FinishCallback) m_FinishCallback(1, m_FinishArg);
        if (m_Frames != 3) return 0;
        for (int s = 0; s < SEAT_COUNT; ++s) {
            m_Prize[s] = s_prizes[m_Index][s];
            m_Bonus[s] = s_bonuses[m_Index][s];
        }
        return 1;
    }

protected:
    uint32_t OnSetup(STATEMACHINE*) override { return 1; }
    uint32_t OnPlay(STATEMACHINE*) override { return 1; }
    uint32_t OnWindup(STATEMACHINE*) override { return 1; }

private:
    uint32_t m_Index;
    int m_Frames = 0;
};

MINIGAME* MakeTestGame(uint32_t index, int32_t fromScenes) {
    if (index == s_missing) return nullptr;
    if (s_realFrame) return new TESTMINIGAME(fromScenes, s_prizes[index], s_bonuses[index]);
    return new QUICKGAME(index, fromScenes);
}

class Challenge : public SeatSceneTest {
protected:
    void SetUp() override {
        SeatSceneTest::SetUp();
        memset(s_prizes, 0, sizeof s_prizes);
        memset(s_bonuses, 0, sizeof s_bonuses);
        s_missing = ~0u;
        s_made = s_deleted = 0;
        s_realFrame = false;
        g_ChallengeMaker = MakeTestGame;
    }
    void TearDown() override {
        if (machine_) machine_->Stop();
        g_ChallengeMaker = MakeMiniGame;
        DropMenuObjects();
        SeatSceneTest::TearDown();
    }
    void OpenChallenge() {
        ASSERT_GT(JoinSeatZero(GAMEMODE_CHALLENGE, SCENE_CHALLENGE), 0);
        // The question is answered with any seat's controller, as the program's is made.
        CONTROLLER* all[SEAT_COUNT] = {seats_[0], seats_[1], seats_[2], seats_[3]};
        g_AnyController->SetControllers(all);
        ASSERT_EQ(g_ChallengePlayers[0].place & CHALLENGE_PLACE_COMPUTER, 0);
        for (int seat = 1; seat < SEAT_COUNT; ++seat)
            ASSERT_NE(g_ChallengePlayers[seat].place & CHALLENGE_PLACE_COMPUTER, 0);
    }
    // Frames until the step is `step` (at most `limit`); the frames run, or -1.
    int RunUntilStep(uint8_t step, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            Frame();
            if (g_ChallengeStep == step) return n;
        }
        return -1;
    }
    // Through the board of the current game to its question, then button 1 on the choice.
    void Answer(uint32_t choice) {
        ASSERT_GT(RunUntilStep(CHALLENGE_STEP_CHOOSE, 600), 0);
        Frame(); // the first poll finds the last press let go: the next one is new
        if (choice == CHALLENGE_LEAVE) SeatPress(0, PAD_RIGHT);
        ASSERT_EQ(g_ChallengeChoice, choice);
        SeatPress(PAD_BUTTON1);
    }
    int OccupiedLayers() const {
        int n = 0;
        for (int slot = 0; slot < g_Screen->LayerCount(); ++slot)
            n += g_Screen->GetLayerObject(slot) != nullptr;
        return n;
    }
};

TEST_F(Challenge, TotalsSumFifteenTimesEachGamesPrizeAndBonus) {
    const int32_t prizes[SEAT_COUNT] = {3, 0, 7, 1}, bonuses[SEAT_COUNT] = {1, 2, 0, 0};
    memcpy(s_prizes[0], prizes, sizeof prizes);
    memcpy(s_bonuses[0], bonuses, sizeof bonuses);
    s_realFrame = true;
    OpenChallenge();
    // Seat 0's button now and then: its marker's confirm and the results' wait.
    int frames = 0;
    for (; frames < 6000 && g_ChallengeStep == CHALLENGE_STEP_PLAY; ++frames) {
        seats_[0]->Hold((frames / 10) % 2 ? (uint32_t)PAD_BUTTON1 : 0u);
        Frame();
    }
    seats_[0]->Hold(0);
    ASSERT_EQ(g_ChallengeStep, CHALLENGE_STEP_SLIDE_IN) << frames << " frames";
    EXPECT_EQ(g_ChallengeGame, nullptr);
    for (int s = 0; s < SEAT_COUNT; ++s) {
        const uint32_t expected = 15u * (uint32_t)(prizes[s] + bonuses[s]);
        EXPECT_EQ(g_ChallengePlayers[s].total, expected) << "seat " << s;
        EXPECT_EQ(g_ChallengeBaseTotals[s], expected);
    }
    // The second game adds to them.
    s_realFrame = false;
    s_prizes[1][2] = 100;
    s_bonuses[1][3] = 20;
    Answer(CHALLENGE_GO_ON);
    ASSERT_GT(RunUntilStep(CHALLENGE_STEP_SLIDE_IN), 0);
    EXPECT_EQ(g_ChallengeIndex, 1u);
    EXPECT_EQ(g_ChallengePlayers[2].total, 105u + 100u);
    EXPECT_EQ(g_ChallengePlayers[3].total, 15u + 20u);
}

TEST_F(Challenge, AGameThatIsNotMadeCountsNothingAndItsBoardFollows) {
    s_prizes[0][1] = 40;
    s_missing = 1;
    OpenChallenge();
    Answer(CHALLENGE_GO_ON);
    ASSERT_EQ(g_ChallengeIndex, 1u);
    Frame(); // the game is not made: its board at once
    EXPECT_EQ(g_ChallengeStep, CHALLENGE_STEP_SLIDE_IN);
    EXPECT_EQ(g_ChallengeGame, nullptr);
    EXPECT_EQ(g_ChallengePlayers[1].total, 40u);
    EXPECT_EQ(g_ChallengeBaseTotals[1], 40u);
    Answer(CHALLENGE_GO_ON);
    EXPECT_EQ(g_ChallengeIndex, 2u);
    EXPECT_EQ(s_made, 2) << "games 0 and 2: game 1 is not tried again";
}

TEST_F(Challenge, BoardPanelsSlideInTakeTheRowsTiesBySeatAndStandAfter24Frames) {
    const int32_t prizes[SEAT_COUNT] = {10, 30, 30, 20}; // rows 3, 0, 1, 2
    memcpy(s_prizes[0], prizes, sizeof prizes);
    OpenChallenge();
    ASSERT_GT(RunUntilStep(CHALLENGE_STEP_SLIDE_IN), 0);
    const CHALLENGEBOARD& b = g_ChallengeBoard;
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        ASSERT_NE(b.panels[s], nullptr);
        EXPECT_EQ(b.x[s], s % 2 ? 643 : -637);
        EXPECT_EQ(b.y[s], ChallengeRowY(s));
    }
    EXPECT_EQ(RunUntilStep(CHALLENGE_STEP_REORDER), 32);
    const uint8_t rows[SEAT_COUNT] = {3, 0, 1, 2};
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        EXPECT_EQ(b.x[s], 3);
        EXPECT_EQ(g_ChallengePlayers[s].rank, rows[s]);
    }
    const uint32_t sorted[SEAT_COUNT] = {30, 30, 20, 10};
    for (int k = 0; k < SEAT_COUNT; ++k)
        EXPECT_EQ(g_ChallengeSorted[k], sorted[k]);
    Frames(18); // the longest move, row 0 to row 3, takes 18 frames
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        EXPECT_EQ(b.y[s], ChallengeRowY(rows[s])) << "seat " << s;
        EXPECT_EQ(b.panels[s]->y, ChallengeRowY(rows[s]));
    }
    Frames(5);
    EXPECT_EQ(g_ChallengeStep, CHALLENGE_STEP_REORDER);
    Frames(1); // the 24th
    EXPECT_EQ(g_ChallengeStep, CHALLENGE_STEP_REORDER);
    Frame();
    EXPECT_EQ(g_ChallengeStep, CHALLENGE_STEP_ASK);
    for (PICTURE* p : b.panels)
        EXPECT_EQ(p, nullptr) << "drawn into the backdrop and freed";
    EXPECT_EQ(g_ChallengeChoice, CHALLENGE_GO_ON);
}

TEST_F(Challenge, LeftAndRightInOneFrameSwitchTheChoiceEitherWay) {
    OpenChallenge();
    ASSERT_GT(RunUntilStep(CHALLENGE_STEP_CHOOSE, 600), 0);
    Frame();
    const int layers = OccupiedLayers();
    for (uint32_t expected : {CHALLENGE_LEAVE, CHALLENGE_GO_ON, CHALLENGE_LEAVE}) {
        SeatPress(0, PAD_LEFT | PAD_RIGHT);
        EXPECT_EQ(g_ChallengeChoice, expected);
        EXPECT_EQ(OccupiedLayers(), layers) << "each option replaced in its place";
    }
    SeatPress(0, PAD_RIGHT);
    EXPECT_EQ(g_ChallengeChoice, CHALLENGE_LEAVE) << "right on the right option stays";
    EXPECT_EQ(g_ChallengeStep, CHALLENGE_STEP_CHOOSE);
}

TEST_F(Challenge, LeavingAfterTheFirstOrTheEighthGameRanksNothingAndResumesTheMenu) {
    for (uint32_t last : {0u, 7u}) {
        SCOPED_TRACE(last);
        for (uint32_t g = 0; g < CHALLENGE_GAMES; ++g)
            s_prizes[g][0] = 90000; // a total that would top the table
        OpenChallenge();
        for (uint32_t g = 0; g < last; ++g)
            Answer(CHALLENGE_GO_ON);
        Answer(CHALLENGE_LEAVE);
        EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_MINIGAME_MENU);
        EXPECT_EQ(SmGetArgWord(machine_, 0), 0u);
        ASSERT_NE(g_MenuSprite, nullptr) << "the menu's backdrop drawn again";
        EXPECT_NE(g_MenuPicture, nullptr);
        EXPECT_EQ(g_ChallengePlayers[0].total, 90000u * (last + 1));
        for (const CHALLENGEPLAYER& p : g_ChallengePlayers)
            EXPECT_LT(p.rank, 4) << "still the board's rows";
        REGRECORD stored;
        ASSERT_EQ(LoadRegRecord(&stored), 1);
        EXPECT_EQ(stored.topTen[0].score, 50000u) << "nothing ranked";
        machine_->Stop();
        DeletePlayers();
        DropMenuObjects();
    }
}

TEST_F(Challenge, TheBestSeatTiesLowMayBeAComputerAndThePersonsAreRanked) {
    const struct {
        const char* what;
        int32_t prizes[SEAT_COUNT];
        uint32_t best;
        uint8_t rank; // seat 0's
    } kCases[] = {
        {"two computers tie", {1000, 7000, 10, 7000}, 1, 9},    // seat 0: 9000
        {"a person ties a computer", {6000, 6125, 0, 0}, 0, 1}, // 49000 each
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        for (uint32_t g = 0; g < CHALLENGE_GAMES; ++g)
            memcpy(s_prizes[g], c.prizes, sizeof c.prizes);
        s_bonuses[7][0] = 1000; // seat 0: 8 x prize + 1000
        OpenChallenge();
        for (uint32_t g = 0; g < CHALLENGE_GAMES; ++g)
            Answer(CHALLENGE_GO_ON);
        EXPECT_EQ(g_ChallengeStep, CHALLENGE_STEP_FINAL);
        EXPECT_EQ(g_ChallengeBestSeat, c.best);
        EXPECT_EQ(g_ChallengeBestTotal, 8u * (uint32_t)c.prizes[c.best] + (c.best ? 0u : 1000u));
        for (int n = 0; n < 600 && CurrentScene() == SCENE_CHALLENGE; n += 2)
            SeatPress(PAD_BUTTON1);
        ASSERT_EQ(CurrentScene(), (uint32_t)SCENE_CHALLENGE_RECORDS);
        EXPECT_EQ(SmGetArgWord(machine_, 0), 0u);
        const uint32_t total = 8u * (uint32_t)c.prizes[0] + 1000u;
        EXPECT_EQ(g_ChallengePlayers[0].rank, c.rank);
        for (int seat = 1; seat < SEAT_COUNT; ++seat)
            EXPECT_EQ(g_ChallengePlayers[seat].rank, CHALLENGE_NOT_RANKED) << "a computer";
        REGRECORD stored;
        ASSERT_EQ(LoadRegRecord(&stored), 1);
        const SCOREENTRY& e = stored.topTen[c.rank];
        EXPECT_EQ(e.score, total);
        EXPECT_EQ(std::string((const char*)e.name, 3), "___");
        EXPECT_EQ(e.seat, 0u);
        EXPECT_EQ(e.character, ChallengePlaceCharacter(g_ChallengePlayers[0].place));
        EXPECT_EQ(g_ChallengeRankOwner[c.rank], 0u);
        machine_->Stop();
        DeletePlayers();
        remove((home_ + "/registry/Data").c_str());
    }
}

TEST_F(Challenge, LeavingTheSceneMidGameOrMidQuestionLeavesNothingBehind) {
    for (uint8_t step : {CHALLENGE_STEP_PLAY, CHALLENGE_STEP_CHOOSE, CHALLENGE_STEP_REORDER}) {
        SCOPED_TRACE((int)step);
        s_made = s_deleted = 0;
        OpenChallenge();
        const int before = OccupiedLayers();
        if (step == CHALLENGE_STEP_PLAY) {
            Frame();
            ASSERT_NE(g_ChallengeGame, nullptr);
        } else {
            ASSERT_GT(RunUntilStep(step, 600), 0);
        }
        machine_->Stop(); // the window closed
        EXPECT_EQ(g_ChallengeGame, nullptr);
        EXPECT_EQ(s_deleted, s_made);
        EXPECT_LE(OccupiedLayers(), before) << "no question, option or panel on a layer";
        DeletePlayers();
    }
}
TEST_F(Challenge, ARecordThatDoesNotOpenRanksTheOneHeldAndTheRecordsFollow) {
    for (uint32_t g = 0; g < CHALLENGE_GAMES; ++g)
        s_prizes[g][0] = 1000;
    OpenChallenge();
    for (uint32_t g = 0; g < CHALLENGE_GAMES; ++g)
        Answer(CHALLENGE_GO_ON);
    ASSERT_EQ(g_ChallengeStep, CHALLENGE_STEP_FINAL);
    ASSERT_EQ(system(("rm -rf '" + home_ + "/registry'").c_str()), 0); // the key does not open
    memset(&g_ChallengeRecord, 0, sizeof g_ChallengeRecord);
    g_ChallengeRecord.topTen[0].score = 9000; // what the scene holds from before
    for (int n = 0; n < 600 && CurrentScene() == SCENE_CHALLENGE; n += 2)
        SeatPress(PAD_BUTTON1);
    ASSERT_EQ(CurrentScene(), (uint32_t)SCENE_CHALLENGE_RECORDS) << "the scene goes on";
    EXPECT_EQ(g_ChallengeRecord.topTen[0].score, 9000u);
    EXPECT_EQ(g_ChallengeRecord.topTen[1].score, 8000u);
    EXPECT_EQ(g_ChallengeRecord.topTen[1].seat, 0u);
    EXPECT_EQ(g_ChallengePlayers[0].rank, 1) << "8000: below 9000, above the zero scores";
}
} // namespace
