// The damaged mini-game packs the builder writes for the game's tests: each damage lands where it
// is named (and only there), as the sample set's checker sees it, in a data folder of its own
// linked to the sound one, which stays sound; a missing pack's file is gone.
#include "tools/sample_minigame_damage.h"

#include <gtest/gtest.h>

#include "tests/support/program_runner.h"
#include "tools/pack_writer.h"
#include "tools/sample_minigame_checker.h"

namespace {
struct DAMAGECASE {
    const char* name;
    MINIGAMEDAMAGE damage;
    const char* fault; // null: the packs are sound
};

const DAMAGECASE kCases[] = {
    {"None", MG_DAMAGE_NONE, nullptr},
    {"NoSpr", MG_DAMAGE_NO_SPR, "MiniGame.Spr: missing"},
    {"NoDat", MG_DAMAGE_NO_DAT, "MiniGame.Dat: missing"},
    {"PanelNotPcx", MG_DAMAGE_PANEL_NOT_PCX, "MiniGame.Spr entry 64: picture: not pcx"},
    {"PortraitGone", MG_DAMAGE_PORTRAIT_GONE, "MiniGame.Spr entry 155: picture: not pcx"},
    {"StartGone", MG_DAMAGE_START_GONE, "MiniGame.Dat entry 0: animation: not an animation"},
};

// The mini-game packs of a data folder, as far as they are there.
std::vector<SAMPLEFILE> MiniGameFiles(const std::string& folder) {
    std::vector<SAMPLEFILE> files;
    for (const char* name : {"MiniGame.Spr", "MiniGame.Dat"}) {
        SAMPLEFILE file{name, {}};
        if (ReadBytesFile(folder + "/" + name, &file.bytes)) files.push_back(file);
    }
    return files;
}

void PrintTo(const DAMAGECASE& c, std::ostream* os) {
    *os << c.name;
}

class EachMiniGameDamage : public ::testing::TestWithParam<DAMAGECASE> {};

TEST_P(EachMiniGameDamage, LandsWhereItIsNamed) {
    const DAMAGECASE& c = GetParam();
    const std::string test = std::string("SampleMiniGameDamage.") + c.name;
    const std::string sound = MakeTestDir(test + ".sound"), data = MakeTestDir(test + ".data");
    std::string error;
    ASSERT_TRUE(WriteDamagedMiniGamePacks(sound, MG_DAMAGE_NONE, &error)) << error;
    ASSERT_TRUE(WriteBytesFile(sound + "/sfx.dat", {1, 2, 3}));
    ASSERT_TRUE(MakeDamagedMiniGameData(sound, data, c.damage, &error)) << error;
    std::vector<uint8_t> linked;
    EXPECT_TRUE(ReadBytesFile(data + "/sfx.dat", &linked) && linked.size() == 3);
    std::vector<std::string> faults = CheckSampleMiniGameFiles(MiniGameFiles(data));
    EXPECT_TRUE(CheckSampleMiniGameFiles(MiniGameFiles(sound)).empty()) << "the sound packs";
    if (!c.fault) {
        EXPECT_TRUE(faults.empty()) << faults.front();
        return;
    }
    ASSERT_EQ(1u, faults.size()) << faults.front();
    EXPECT_NE(std::string::npos, faults[0].find(c.fault)) << faults[0];
}

INSTANTIATE_TEST_SUITE_P(SampleMiniGameDamage, EachMiniGameDamage, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DAMAGECASE>& info) {
                             return std::string(info.param.name);
                         });
} // namespace
