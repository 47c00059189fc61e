// The race under the flyer on the frame over the sample packs: computer runners race up the
// course under the airship's waves, stunned by its balls and paid for its coins, with their
// footsteps heard during play and none from the finish on; the money the board pays and 15
// times it from the mini-game scenes; a game whose own pack does not open is not made, and one
// whose airship and items do not decode names them and plays to its end.
#include "minigames/mgame04.h"

#include <filesystem>
#include <string>

#include "engine/sound.h"
#include "minigames/minigame_maker.h"
#include "platform/audio_headless.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/minigames/minigame_fixture.h"
#include "tests/program/run_logs.h"
#include "tests/support/program_runner.h"
#include "tools/pack_writer.h"
#include "tools/sample_mgame04.h"

namespace {
// Whole games of the race are played here through the mini-game frame with four computer seats.
// The fixture readies the sound bank and hands each seat to the computer; the tests then make a
// game, step it until it stops and read its money, runners and log lines before deleting it. The
// tests lean on global state: the random seed, the headless audio event list and the data folder.
// Seed and folder therefore have to be set before the game is made.
enum : int { FOOTSTEP_EFFECT = 42 };

class MGame04Play : public MiniGameTest {
protected:
    // A bank that does not open is a fatal failure here, and a fatal failure in SetUp keeps the
    // test body from running.
    void SetUp() override {
        MiniGameTest::SetUp();
        ASSERT_EQ(g_Sound->OpenBank("sfx.dat", 409600), 1);
        for (PLAYER* p : g_Players)
            p->SetControlType(CONTROL_COMPUTER);
    }
    // Clearing the list makes each call cover only the events since the last one. Three matching
    // plays give 3, and a second call straight after gives 0. It has to be called in every frame,
    // or steps heard in play would be counted after the finish.
    int NewSteps(uint32_t hash) {
        int n = 0;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            n += e.kind == PLAT_AUDIO_EV_PLAY && e.hash == hash;
        PlatHeadlessClearAudioEvents();
        return n;
    }
};

TEST_F(MGame04Play, ComputersRaceUnderTheFlyerHeardUntilTheFinishAndTheScenesPay15Times) {
    const uint32_t step = EffectHash(FOOTSTEP_EFFECT, "MGame04Play.Sounds");
    // With no valid hash, the later check that no footstep is heard could pass without proving
    // anything.
    ASSERT_NE(step, 0u);
    int32_t board[SEAT_COUNT] = {}, scenes[SEAT_COUNT] = {};
    for (int32_t fromScenes : {0, 1}) {
        SCOPED_TRACE(fromScenes);
        // Seeded again for each run, so that both games draw the same random numbers and their
        // prizes can be compared seat by seat.
        SeedRandom(8);
        MINIGAME* game =
            fromScenes ? MakeMiniGame(4, 1) : static_cast<MINIGAME*>(MakeBoardMiniGame(4));
        ASSERT_NE(game, nullptr);
        // An unchecked cast: it relies on number 4 being this class from both makers.
        MGAME04* race = static_cast<MGAME04*>(game);
        game->Start();
        int playSteps = 0, laterSteps = 0, stuns = 0, drops = 0;
        int32_t flyerState = 0;
        // The limit turns a game that never ends into a failed assertion below instead of a hang.
        for (int n = 0; n < 6000 && game->IsRunning(); ++n) {
            const uint8_t before = game->GetStateId();
            // The state is taken before the frame, so a footstep made in the frame that leaves
            // play still counts as play. The range test relies on the numeric order of the states.
            const bool finishing = before >= MG_STATE_FINISH && before <= MG_STATE_REOPEN;
            Frame(game);
            PlatHeadlessAdvance(30);
            (finishing ? laterSteps : playSteps) += NewSteps(step);
            if (game->GetStateId() != MG_STATE_PLAY) continue;
            // This adds one for each seat and frame, not for each blow: a stun lasting 10 frames
            // adds 10. Hence only more than 0 is asked for.
            for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
                stuns += race->GetRunner(seat)->GetAnimState() == MG04_STUNNED;
            const int32_t now = race->GetFlyer()->GetState();
            // Only the change into dropping counts: flying, dropping, dropping, new wave, dropping
            // gives 2.
            drops += now == MG04_FLYER_DROPPING && flyerState != now;
            flyerState = now;
        }
        ASSERT_FALSE(game->IsRunning());
        EXPECT_GT(playSteps, 20) << "the runners' footsteps";
        EXPECT_EQ(laterSteps, 0) << "no footstep from the finish on";
        EXPECT_GT(drops, 1) << "waves of items";
        EXPECT_GT(stuns, 0) << "a ball struck";
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            MG04RUNNER* runner = race->GetRunner(seat);
            ASSERT_NE(runner, nullptr) << "runners live until the game goes";
            (fromScenes ? scenes : board)[seat] = game->GetPrize(seat);
        }
        const int32_t first = race->GetRace().GetFinisher(0);
        // The finisher is used as a seat index below, so a missing one has to stop the test here.
        ASSERT_GE(first, 0);
        ASSERT_LE(first, 3);
        const int32_t factor = fromScenes ? MG_SCENES_FACTOR : 1;
        const MG04RUNNER* winner = race->GetRunner((uint32_t)first);
        EXPECT_EQ(game->GetPrize((uint32_t)first), factor * (winner->GetPoints() * 6 + 300));
        // The division comes before the factor: a bonus of 345 gives 34, and 510 from the scenes,
        // not 517.
        EXPECT_EQ(game->GetBonus((uint32_t)first), factor * (winner->GetBonus() / 10));
        delete game;
    }
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        // Without this, a board prize of 0 would satisfy the comparison below for any factor.
        EXPECT_GT(board[seat], 0) << seat;
        EXPECT_EQ(scenes[seat], MG_SCENES_FACTOR * board[seat]) << "the same race, seeded alike";
    }
}

TEST_F(MGame04Play, AGameWhoseOwnPackDoesNotOpenIsNotMadeAndTheLineNamesIt) {
    namespace fs = std::filesystem;
    for (const char* missing : {MG04_SPRITE_PACK_NAME, MG04_ANIM_PACK_NAME}) {
        SCOPED_TRACE(missing);
        const std::string data = MakeTestDir(std::string("MGame04Play.NotMade.") + missing);
        // The folder links to all the sample data except one pack, so that pack alone can be the
        // cause of the refusal.
        for (const fs::directory_entry& e : fs::directory_iterator(PELMUTTO_BUILD_DIR "/data"))
            if (e.path().filename() != missing)
                fs::create_symlink(e.path(), fs::path(data) / e.path().filename());
        PlatSetDirs(data.c_str(), (data + "/home").c_str());
        testing::internal::CaptureStderr();
        MINIGAME* game = MakeMiniGame(4, 1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(game, nullptr);
        // Deleting null does nothing; this frees a game that was made against expectation.
        delete game;
        EXPECT_NE(said.find("Mini-game 4 is not made: " + std::string(missing)), std::string::npos)
            << said;
    }
}

TEST_F(MGame04Play, AnAirshipAndItemsThatDoNotDecodeAreNamedAndTheRaceRunsToItsEnd) {
    namespace fs = std::filesystem;
    const std::string data = MakeTestDir("MGame04Play.Broken");
    // The sprite pack's name is left free for the damaged copy. Writing through a link of that
    // name could change the shared sample pack.
    for (const fs::directory_entry& e : fs::directory_iterator(PELMUTTO_BUILD_DIR "/data"))
        if (e.path().filename() != MG04_SPRITE_PACK_NAME)
            fs::create_symlink(e.path(), fs::path(data) / e.path().filename());
    MGAME04PACKS packs = BuildSampleMGame04Packs();
    // Three bytes take the place of four pictures, while the pack itself stays well formed and
    // opens. The casts give the enumerators and the plain 2 one type for the list.
    for (int id : {(int)MG04_SPR_BAD, (int)MG04_SPR_GOOD, (int)MG04_SPR_FLYER, 2})
        packs.spr[(size_t)id] = {1, 2, 3};
    ASSERT_TRUE(WriteBytesFile(data + "/" + MG04_SPRITE_PACK_NAME, BuildPack(packs.spr, {})));
    PlatSetDirs(data.c_str(), (data + "/home").c_str());
    // Capturing spans making and playing, so a complaint is caught whether it comes on loading or
    // on drawing.
    testing::internal::CaptureStderr();
    MINIGAME* game = MakeMiniGame(4, 1);
    ASSERT_NE(game, nullptr);
    game->Start();
    const int frames = RunToEnd(game);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_GT(frames, 0);
    for (const char* line :
         {"MGame04.SPR: picture 23 cannot be decoded", "MGame04.SPR: picture 24 cannot be decoded",
          "MGame04.SPR: picture 25 cannot be decoded", "MGame04.SPR: picture 2 cannot be decoded"})
        EXPECT_NE(said.find(line), std::string::npos) << line << "\n" << said;
    delete game;
}
} // namespace
