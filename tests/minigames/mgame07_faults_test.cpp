// The high bounce over damaged packs: without one of its two packs, or without a segment
// picture 0 that has a height (the lanes are laid out by it), it is not made and a line names
// the file; jumpers whose animations do not load still bounce and land, their waits ending
// after 450 frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "minigames/mgame07.h"
#include "minigames/minigame_maker.h"
#include "platform/files.h"
#include "tests/minigames/minigame_fixture.h"
#include "tools/pack_writer.h"
#include "tools/sample_mgame07.h"
#include "tools/sample_minigame_damage.h"

namespace {
enum DAMAGE { NO_SPR, NO_DAT, NO_SEGMENT, FLAT_SEGMENT, ANIMATIONS_GONE };

class Mg07Faults : public MiniGameTest {
protected:
    // A data folder of the test's own: the sample set, the high bounce's packs damaged.
    void WriteData(DAMAGE damage) {
        const std::string data = dir_ + "/data" + std::to_string((int)damage);
        std::filesystem::create_directories(data);
        std::string error;
        ASSERT_TRUE(
            MakeDamagedMiniGameData(PELMUTTO_BUILD_DIR "/data", data, MG_DAMAGE_NONE, &error))
            << error;
        MGAME07PACKS packs = BuildSampleMGame07Packs();
        if (damage == NO_SEGMENT) packs.spr[MG07_SPR_SEGMENT].clear();
        if (damage == FLAT_SEGMENT) { // the PCX header's last row above its first
            std::vector<uint8_t>& pcx = packs.spr[MG07_SPR_SEGMENT];
            pcx[10] = pcx[6];
            pcx[11] = pcx[7];
            pcx[6] = 1;
        }
        if (damage == ANIMATIONS_GONE)
            for (auto& animation : packs.dat)
                animation.clear();
        const struct {
            const char* name;
            const std::vector<std::vector<uint8_t>>* members;
            bool gone;
        } files[] = {{"MGame07.SPR", &packs.spr, damage == NO_SPR},
                     {"MGame07.DAT", &packs.dat, damage == NO_DAT}};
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

TEST_F(Mg07Faults, WithoutItsPacksOrItsSegmentHeightTheGameIsNotMade) {
    const struct {
        DAMAGE damage;
        const char* named;
    } cases[] = {{NO_SPR, "MGame07.SPR"},
                 {NO_DAT, "MGame07.DAT"},
                 {NO_SEGMENT, "MGame07.SPR: segment picture 49 is missing or 0 high"},
                 {FLAT_SEGMENT, "MGame07.SPR: segment picture 49 is missing or 0 high"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        WriteData(c.damage);
        testing::internal::CaptureStderr();
        EXPECT_EQ(MakeMiniGame(MG07_GAME_INDEX, 0), nullptr);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.named), std::string::npos) << said;
        EXPECT_NE(said.find("Mini-game 7 is not made"), std::string::npos) << said;
    }
}

TEST_F(Mg07Faults, JumpersWithoutAnimationsStillBounceToTheEnd) {
    HoldButtons(PAD_BUTTON1);
    WriteData(ANIMATIONS_GONE);
    MGAME07* game = static_cast<MGAME07*>(MakeMiniGame(MG07_GAME_INDEX, 0));
    ASSERT_NE(game, nullptr);
    game->Start();
    int landings = 0, frames = 0;
    for (uint8_t was = 0; frames < 8000; ++frames) {
        if (Frame(game)) break;
        const uint8_t now = game->GetJumper(2)->GetState();
        landings += now == JUMPER_LAND && was != JUMPER_LAND && game->GetStateId() == MG_STATE_PLAY;
        was = now;
    }
    ASSERT_LT(frames, 8000);
    EXPECT_GE(landings, 2) << "after the first landing the apex's and the landing's waits end";
    delete game;
}
} // namespace
