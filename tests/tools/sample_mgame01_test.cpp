// The copy-the-leader game's sample packs pass their checker, and each rule of the checker
// finds the fault planted for it (and nothing before it is planted).
#include <gtest/gtest.h>

#include "tools/sample_mgame01.h"

namespace {
// Builds new packs on each call and plants the damage in their members before the layout, so the
// checker reads files that already carry it.
std::vector<SAMPLEFILE> Files(MGAME01DAMAGE damage) {
    SAMPLESET set;
    AddSampleMGame01Packs(&set.packs);
    DamageMGame01Packs(&set.packs, damage);
    return LayOutSampleSet(set);
}

// Ends each fault with a newline, so no faults give "" and a single comparison covers the whole
// list and prints it on failure.
std::string All(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults)
        all += f + "\n";
    return all;
}

TEST(SampleMGame01, TheSoundPacksPass) {
    EXPECT_EQ(All(CheckSampleMGame01Files(Files(MG01_DAMAGE_NONE))), "");
}

TEST(SampleMGame01, EachPlantedFaultIsFound) {
    const struct {
        MGAME01DAMAGE damage;
        const char* fault;
    } cases[] = {
        {MG01_DAMAGE_OVER_POOL, "MGAME01.DAT entry 3: pool:"},
        {MG01_DAMAGE_NO_FEINT_MARKER, "MGAME01.DAT entry 29: marker:"},
        {MG01_DAMAGE_SHORT_TRAPDOOR, "MGAME01.DAT entry 57: animation: a trapdoor of 3 frames"},
        {MG01_DAMAGE_OTHER_PALETTE, "MGAME01.bg entry 0: palette:"},
        {MG01_DAMAGE_CYCLING_COLOUR, "MGAME01.SPR entry 0: picture: colour 230"},
        {MG01_DAMAGE_PCX_IMAGE, "MGAME01.SPR entry 1: picture: not an image-bank entry"},
    };
    for (const auto& c : cases) {
        const std::string faults = All(CheckSampleMGame01Files(Files(c.damage)));
        // The expected text may stand anywhere in the list, so other faults that the same damage
        // causes do not fail the case.
        EXPECT_NE(faults.find(c.fault), std::string::npos) << c.fault << "\n" << faults;
    }
    std::vector<SAMPLEFILE> files = Files(MG01_DAMAGE_NONE);
    // Relies on MGAME01.DAT being laid out last. The whole text is compared, so a second fault
    // would fail.
    files.pop_back();
    EXPECT_EQ(All(CheckSampleMGame01Files(files)), "MGAME01.DAT: missing\n");
}
} // namespace
