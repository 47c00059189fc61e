// The catching game's sample packs and their checker: the sound packs pass, and each planted
// fault is found, alone, where it was planted.
#include "tools/sample_mgame00.h"

#include <gtest/gtest.h>

namespace {
TEST(SampleMGame00, EachPlantedFaultIsFoundWhereItIs) {
    const struct {
        MGAME00DAMAGE damage;
        const char* fault; // null: sound
    } cases[] = {
        {MG00_DAMAGE_NONE, nullptr},
        {MG00_DAMAGE_NO_BG, "MGame00.BG: missing"},
        {MG00_DAMAGE_NO_SPR, "MGame00.SPR: missing"},
        {MG00_DAMAGE_NO_DAT, "MGame00.DAT: missing"},
        {MG00_DAMAGE_BG_NOT_PACK, "MGame00.BG: not a pack"},
        {MG00_DAMAGE_BIG_ENTRY, "MGame00.BG entry 1: pool: stored size 99304 does not fit"},
        {MG00_DAMAGE_LONG_HIT, "MGame00.DAT entry 8: animation: 500 frames, more than 40"},
        {MG00_DAMAGE_TURN_MARKER, "MGame00.DAT entry 15: marker:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        SAMPLESET set;
        AddSampleMGame00Packs(&set.packs);
        DamageSampleMGame00(&set, c.damage);
        std::vector<std::string> faults = CheckSampleMGame00Files(LayOutSampleSet(set));
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << faults.front();
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
}
} // namespace
