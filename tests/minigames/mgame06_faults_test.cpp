// The symbol ladder over damaged packs: without one of its two packs it is not made (the file
// named); a picture that does not decode is named once and draws nothing; runners whose
// animations do not load still land and recover, their waits ending after 450 frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "minigames/mgame06.h"
#include "minigames/minigame_maker.h"
#include "platform/files.h"
#include "tests/minigames/minigame_fixture.h"
#include "tools/pack_writer.h"
#include "tools/sample_mgame06.h"
#include "tools/sample_minigame_damage.h"

namespace {
enum DAMAGE { NO_SPR, NO_DAT, SYMBOL_AND_BOX_BROKEN, RUNNERS_GONE };

class Mg06Faults : public MiniGameTest {
protected:
    // A data folder of the test's own: the sample set, the ladder's packs damaged.
    void WriteData(DAMAGE damage) {
        const std::string data = dir_ + "/data" + std::to_string((int)damage);
        std::filesystem::create_directories(data);
        std::string error;
        ASSERT_TRUE(
            MakeDamagedMiniGameData(PELMUTTO_BUILD_DIR "/data", data, MG_DAMAGE_NONE, &error))
            << error;
        MGAME06PACKS packs = BuildSampleMGame06Packs();
        if (damage == SYMBOL_AND_BOX_BROKEN) {
            packs.spr[MG06_SPR_SYMBOL + 5] = {1, 2, 3};
            packs.spr[MG06_SPR_BOX].clear();
        }
        if (damage == RUNNERS_GONE)
            for (auto& runner : packs.dat)
                runner.clear();
        const struct {
            const char* name;
            const std::vector<std::vector<uint8_t>>* members;
            bool gone;
        } files[] = {{"MGame06.SPR", &packs.spr, damage == NO_SPR},
                     {"MGame06.DAT", &packs.dat, damage == NO_DAT}};
        for (const auto& f : files) {
            const std::string path = data + "/" + f.name;
            ASSERT_EQ(remove(path.c_str()), 0) << path;
            if (!f.gone) {
                ASSERT_TRUE(WriteBytesFile(path, BuildPack(*f.members, {})));
            }
        }
        PlatSetDirs(data.c_str(), (dir_ + "/home").c_str());
    }
};

TEST_F(Mg06Faults, WithoutItsPacksTheGameIsNotMade) {
    for (DAMAGE damage : {NO_SPR, NO_DAT}) {
        WriteData(damage);
        testing::internal::CaptureStderr();
        EXPECT_EQ(MakeMiniGame(MG06_GAME_INDEX, 0), nullptr);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(damage == NO_SPR ? "MGame06.SPR" : "MGame06.DAT"), std::string::npos)
            << said;
    }
}

TEST_F(Mg06Faults, BrokenPicturesAndRunnersStillPlayToTheEnd) {
    HoldButtons(1);
    for (DAMAGE damage : {SYMBOL_AND_BOX_BROKEN, RUNNERS_GONE}) {
        SCOPED_TRACE((int)damage);
        WriteData(damage);
        testing::internal::CaptureStderr();
        MGAME06* game = static_cast<MGAME06*>(MakeMiniGame(MG06_GAME_INDEX, 0));
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_NE(game, nullptr);
        if (damage == SYMBOL_AND_BOX_BROKEN) {
            EXPECT_NE(said.find("MGame06.SPR: picture 18 cannot be decoded"), std::string::npos);
            EXPECT_NE(said.find("MGame06.SPR: picture 3 cannot be decoded"), std::string::npos);
        }
        game->Start();
        EXPECT_GT(RunToEnd(game), 0);
        // Seat 2 answers whenever it may: without its runner each jump lands after the wait.
        const int32_t points = game->GetLane(2)->GetScore();
        EXPECT_EQ(game->GetPrize(2), 25 * points);
        if (damage == RUNNERS_GONE) {
            EXPECT_LE(points, 2);
        }
        delete game;
    }
}
} // namespace
