// The rule that keeps the tool shop, the system menu and the overview maps clear of the HUD drawn
// over them: the sample set passes it, and a panel drawn to its corners is found under the portrait
// and plate.
#include <gtest/gtest.h>

#include "tests/tools/sample_set_cache.h"
#include "tools/image_writer.h"
#include "tools/picture_decode.h"
#include "tools/sample_hud_clearance_checker.h"
#include "tools/sample_palette.h"
#include "tools/sample_set.h"

namespace {
// The panel at `id` with every pixel drawn.
std::vector<uint8_t> Solid(const std::vector<uint8_t>& panel) {
    DECODEDPICTURE picture;
    std::string error;
    EXPECT_TRUE(DecodePicture(panel, &picture, &error)) << error;
    for (uint8_t& p : picture.image.pixels)
        p = 1;
    return BuildPcx(picture.image, SamplePalette());
}

TEST(SampleHudClearance, APanelDrawnToItsCornersIsFound) {
    const struct {
        int id;
        const char* expected;
    } kCases[] = {
        {134, "bitmaps.dat entry 134: the tool shop landed at (-7, -120): "},
        {7, "bitmaps.dat entry 7: the system menu landed at (52, 25): "},
        {136, "bitmaps.dat entry 136: seat 1's overview map landed at (46, 40): "},
        {139, "bitmaps.dat entry 139: seat 4's overview map landed at (46, 40): "},
    };
    for (const auto& c : kCases) {
        SAMPLESET set = SmallSampleSet({"bitmaps.dat", "sprite2.dat"});
        const std::vector<SAMPLEFILE> files = LayOutSampleSet(set);
        EXPECT_EQ(CheckHudClearance(files), std::vector<std::string>{}) << c.id;
        for (SAMPLEPACK& pack : set.packs)
            if (pack.name == "bitmaps.dat") pack.members[c.id] = Solid(pack.members[c.id]);
        EXPECT_TRUE(AnyFaultHas(CheckHudClearance(LayOutSampleSet(set)), c.expected)) << c.id;
    }
}
} // namespace
