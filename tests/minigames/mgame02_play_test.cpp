// The mashing race on the frame over the sample packs: computer runners race up the course
// with their footsteps heard during play and none from the finish on, the money the board pays
// and 15 times it from the mini-game scenes, the worked example in the results' rows, a race
// without runners over in its first frame, and a game whose own pack does not open not made.
#include "minigames/mgame02.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/memory.h"
#include "engine/res_pack.h"
#include "engine/sound.h"
#include "minigames/minigame_maker.h"
#include "platform/audio_headless.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/minigames/minigame_fixture.h"
#include "tests/program/run_logs.h"
#include "tests/support/program_runner.h"

namespace {
// Runs whole mini-games frame by frame and checks what they pay, play as sound and draw. The race
// tests get a game from a maker, start it, step it until it stops running, and read prizes and
// runners before deleting it. The results test gives a test game fixed prizes instead and compares
// screen pixels with the font's digit glyphs. The last test points the platform at a data
// directory lacking one pack and reads what is printed while the game is being made.
enum : int { FOOTSTEP_EFFECT = 42, PRIZE_X = 183, BONUS_X = 436, BEST_ROW_X = 2, BEST_ROW_Y = 89 };

class MGame02Play : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        // A fatal failure here also skips the test body, so no footstep count runs without the
        // effects bank.
        ASSERT_EQ(g_Sound->OpenBank("sfx.dat", 409600), 1);
    }
    void AllComputers() {
        for (PLAYER* p : g_Players)
            p->SetControlType(CONTROL_COMPUTER);
    }
    // The footsteps started since the audio log was last read.
    int NewSteps(uint32_t hash) {
        int n = 0;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            n += e.kind == PLAT_AUDIO_EV_PLAY && e.hash == hash;
        // Emptying the log after each count keeps one footstep from being counted again in the
        // next frame, where it could land in the wrong total.
        PlatHeadlessClearAudioEvents();
        return n;
    }
};

TEST_F(MGame02Play, ComputersRaceToTheLineHeardUntilTheFinishAndTheScenesPay15Times) {
    AllComputers();
    const uint32_t step = EffectHash(FOOTSTEP_EFFECT, "MGame02Play.Sounds");
    ASSERT_NE(step, 0u);
    int32_t board[SEAT_COUNT] = {}, scenes[SEAT_COUNT] = {}, scenesBonus[SEAT_COUNT] = {};
    for (int32_t fromScenes : {0, 1}) {
        SCOPED_TRACE(fromScenes);
        // The same seed before each making lets both races draw the same random numbers, so their
        // prizes can be compared exactly below.
        SeedRandom(8);
        MINIGAME* game =
            fromScenes ? MakeMiniGame(2, 1) : static_cast<MINIGAME*>(MakeBoardMiniGame(2));
        ASSERT_NE(game, nullptr);
        MGAME02* race = static_cast<MGAME02*>(game);
        game->Start();
        int playSteps = 0, laterSteps = 0, playFrames = 0;
        for (int n = 0; n < 6000 && game->IsRunning(); ++n) {
            // From the finish animation on: finish, results, close, wind-up and reopen.
            const uint8_t before = game->GetStateId();
            // Taken from the state before the update, so the frame that moves from play to finish
            // still counts its footsteps as play.
            const bool finishing = before >= MG_STATE_FINISH && before <= MG_STATE_REOPEN;
            Frame(game);
            PlatHeadlessAdvance(30); // the frame's time: sounds end and free their channels
            (finishing ? laterSteps : playSteps) += NewSteps(step);
            playFrames += game->GetStateId() == MG_STATE_PLAY;
        }
        ASSERT_FALSE(game->IsRunning());
        EXPECT_GT(playSteps, 20) << "the runners' footsteps";
        EXPECT_EQ(laterSteps, 0) << "no footstep from the finish on";
        EXPECT_LE(playFrames, MG02_TIME_LIMIT);
        EXPECT_GT(race->GetRace().GetFinishCount(), 0);
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            MG02RUNNER* runner = race->GetRunner(seat);
            ASSERT_NE(runner, nullptr) << "runners live until the game goes";
            (fromScenes ? scenes : board)[seat] = game->GetPrize(seat);
            if (fromScenes) scenesBonus[seat] = game->GetBonus(seat);
            if (!runner->IsFinished()) {
                EXPECT_EQ(runner->GetFinishTime(), 0);
            }
        }
        const int32_t first = race->GetRace().GetFinisher(0);
        const int32_t factor = fromScenes ? MG_SCENES_FACTOR : 1;
        // Six for each point plus 300 for first place: 5 points would pay 330 on the board and
        // 4950 from the scenes.
        EXPECT_EQ(game->GetPrize((uint32_t)first),
                  factor * (race->GetRunner((uint32_t)first)->GetPoints() * 6 + 300));
        // The division drops its remainder before the factor applies: 407 frames left give 40,
        // then 600 from the scenes, not 610.
        EXPECT_EQ(game->GetBonus((uint32_t)first),
                  factor * (race->GetRunner((uint32_t)first)->GetFinishTime() / 10));
        delete game;
    }
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        EXPECT_GT(board[seat], 0) << seat;
        EXPECT_EQ(scenes[seat], MG_SCENES_FACTOR * board[seat]) << "the same race, seeded alike";
        // A remainder here would mean the factor was applied before the division by 10.
        EXPECT_EQ(scenesBonus[seat] % MG_SCENES_FACTOR, 0);
    }
}

TEST_F(MGame02Play, WithoutRunnersTheRaceEndsInItsFirstFrameAndPaysNothing) {
    for (PLAYER* p : g_Players)
        p->SetFlags(PF_OUT_OF_GAME);
    MINIGAME* game = MakeMiniGame(2, 0);
    ASSERT_NE(game, nullptr);
    game->Start();
    int playFrames = 0;
    for (int n = 0; n < 6000 && game->IsRunning(); ++n) {
        // Counted before the update, unlike in the race above, so this is the number of frames
        // that begin in play; counting afterwards would miss a play state left within its own
        // frame.
        playFrames += game->GetStateId() == MG_STATE_PLAY;
        Frame(game);
    }
    EXPECT_EQ(playFrames, 1);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        EXPECT_EQ(game->GetPrize(seat), 0) << seat;
        EXPECT_EQ(game->GetBonus(seat), 0) << seat;
    }
    delete game;
}

// 1 when the glyph's drawn pixels lie at (x, y) of the screen picture.
bool GlyphAt(PICTURE* glyph, int x, int y) {
    PICTURE* a = LockPicture(glyph);
    PICTURE* b = LockPicture(g_Backdrop1);
    // If either lock fails, same starts at 0, the loops are skipped and the answer is false, while
    // the cleanup below still runs.
    int same = a && b, drawn = 0;
    for (int row = 0; same && row < glyph->height; ++row)
        for (int col = 0; col < glyph->width; ++col) {
            // Rows are stepped by the locked record's own width, while the loops are bounded by
            // the glyph's size.
            const uint8_t want = a->pixels[row * a->width + col];
            // 255 marks a pixel the glyph leaves undrawn, so whatever the screen holds there is
            // accepted.
            if (want == 255) continue;
            ++drawn;
            same = same && b->pixels[(y + row) * b->width + x + col] == want;
        }
    if (b) UnlockPicture(g_Backdrop1);
    if (a) UnlockPicture(glyph);
    MemFree(a);
    MemFree(b);
    // Without the drawn count, a glyph with no drawn pixels would match anywhere.
    return same && drawn > 0;
}

// The six digits of `value` in the best results row from x.
bool RowShows(int x, const char* digits) {
    x += BEST_ROW_X;
    for (const char* d = digits; *d; ++d) {
        // The digit glyphs follow one another from 560, so '4' loads 564.
        PICTURE* glyph = LoadPackPicture(g_FontsPack, 560 + (uint32_t)(*d - '0'));
        if (!glyph) return false;
        const bool there = GlyphAt(glyph, x, BEST_ROW_Y + 3);
        // The next digit starts where this one ends, so the width must be read before the glyph is
        // freed.
        x += glyph->width;
        FreePicture(glyph);
        if (!there) return false;
    }
    return true;
}

TEST_F(MGame02Play, TheWorkedExampleShowsFifteenTimesInTheResultsRows) {
    // 83 pushes, second over the line with 400 frames left, at inflation 1.0: 320 and 40.
    const int32_t prizes[SEAT_COUNT] = {320, 150, 0, 60}, bonuses[SEAT_COUNT] = {40, 10, 0, 0};
    TESTMINIGAME game(1, prizes, bonuses);
    HoldButtons(1);
    game.Start();
    bool seen = false;
    for (int n = 0; n < 6000 && game.IsRunning() && !seen; ++n) {
        Frame(&game);
        // The pixels are compared only once the results reach step 4. The rows hold six digits
        // with leading zeros: 320 * 15 = 4800 and 40 * 15 = 600.
        seen = game.GetStateId() == MG_STATE_RESULTS && game.ResultStep() == 4 &&
               RowShows(PRIZE_X, "004800") && RowShows(BONUS_X, "000600");
    }
    EXPECT_TRUE(seen) << "004800 and 000600 in the best row";
    EXPECT_EQ(game.GetPrize(0), 4800);
    EXPECT_EQ(game.GetBonus(0), 600);
}
TEST_F(MGame02Play, AGameWhoseOwnPackDoesNotOpenIsNotMadeAndTheLineNamesIt) {
    namespace fs = std::filesystem;
    for (const char* missing : {MG02_SPRITE_PACK_NAME, MG02_ANIM_PACK_NAME}) {
        SCOPED_TRACE(missing);
        const std::string data = MakeTestDir(std::string("MGame02Play.NotMade.") + missing);
        // Every other data file is linked in, so the one left out is the only reason for the
        // making to fail.
        for (const fs::directory_entry& e : fs::directory_iterator(PELMUTTO_BUILD_DIR "/data"))
            if (e.path().filename() != missing)
                fs::create_symlink(e.path(), fs::path(data) / e.path().filename());
        PlatSetDirs(data.c_str(), (data + "/home").c_str());
        // Capturing starts just before the making and ends right after it, so the text checked
        // below comes from that call alone.
        testing::internal::CaptureStderr();
        MINIGAME* game = MakeMiniGame(2, 1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(game, nullptr);
        // Does nothing for the expected null; it frees the game if one was made after all, since
        // the check above does not stop the test.
        delete game;
        EXPECT_NE(said.find(std::string(missing) + " does not open"), std::string::npos) << said;
        EXPECT_NE(said.find("Mini-game 2 is not made: " + std::string(missing)), std::string::npos)
            << said;
    }
}
} // namespace
