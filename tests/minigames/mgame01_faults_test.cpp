// Faults of the copy-the-leader game: deleted in play (the window closed), it leaves none of its
// sprites behind; a pack of its own that does not open makes no game, with the file named; a
// stage that does not decode draws nothing, with one line, and the game plays to its end.
#include <gtest/gtest.h>

#include <filesystem>

#include "minigames/minigame_maker.h"
#include "platform/files.h"
#include "tests/minigames/mgame01_fixture.h"
#include "tests/support/program_runner.h"
#include "tools/pack_writer.h"

namespace {
class MGame01Faults : public MGame01Test {
protected:
    // A data folder of links to the build's, without `left`, or with `left` written as `bytes`.
    void DataWithout(const std::string& test, const std::string& left,
                     const std::vector<uint8_t>* bytes = nullptr) {
        const std::string data = MakeTestDir(test + ".data"), home = MakeTestDir(test + ".home");
        for (const auto& entry : std::filesystem::directory_iterator(PELMUTTO_BUILD_DIR "/data")) {
            const std::string name = entry.path().filename().string();
            if (name != left) std::filesystem::create_symlink(entry.path(), data + "/" + name);
        }
        if (bytes) {
            ASSERT_TRUE(WriteBytesFile(data + "/" + left, *bytes));
        }
        PlatSetDirs(data.c_str(), home.c_str());
    }
};

TEST_F(MGame01Faults, AGameDeletedInPlayLeavesNoSpriteBehind) {
    AllPeople();
    HoldButtons(PAD_BUTTON1);
    for (int frames : {1, 60, 200}) {
        SCOPED_TRACE(frames);
        TESTMGAME01* game = new TESTMGAME01(0);
        game->Start();
        ASSERT_TRUE(RunToPlay(game));
        for (int n = 0; n < frames; ++n)
            Frame(game);
        EXPECT_GT(game->ObjectCount(), 4u);
        delete game; // the leak checker finds any sprite left
    }
}

TEST_F(MGame01Faults, APackOfItsOwnThatDoesNotOpenMakesNoGame) {
    for (const char* name : {MGAME01_BG_NAME, MGAME01_SPR_NAME, MGAME01_DAT_NAME}) {
        SCOPED_TRACE(name);
        DataWithout(std::string("MGame01Faults.NoPack.") + name, name);
        testing::internal::CaptureStderr();
        MINIGAME* game = MakeMiniGame(1, 0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(game, nullptr);
        EXPECT_NE(said.find(std::string(name) + " does not open"), std::string::npos) << said;
        delete game;
    }
}

TEST_F(MGame01Faults, AStageThatDoesNotDecodeDrawsNothingAndTheGamePlaysOn) {
    const std::vector<uint8_t> pack = BuildPack({{1, 2, 3, 4}}, PACKOPTIONS{});
    DataWithout("MGame01Faults.BadStage", MGAME01_BG_NAME, &pack);
    AllPeople();
    HoldButtons(PAD_BUTTON1);
    g_Mg01Script.real = {1};
    MINIGAME* game = MakeMiniGame(1, 0);
    ASSERT_NE(game, nullptr);
    game->Start();
    testing::internal::CaptureStderr();
    EXPECT_GT(RunToEnd(game), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string line = "MGAME01.bg: picture 0 cannot be decoded\n";
    const size_t at = said.find(line);
    EXPECT_NE(at, std::string::npos) << said;
    EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "once";
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        EXPECT_EQ(game->GetPrize(seat), 0);
    delete game;
}
} // namespace
