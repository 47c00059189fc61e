// The controller set-up's sample data rules, each found once a fault is planted: a hand
// animation too short to rest on frame 13, and a device entry of another size than the first.
#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/sample_set_cache.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_set_checker.h"

namespace {
std::vector<uint8_t> ShortHand() {
    ANIMWRITEENTRY entry;
    entry.frameCount = 13;
    entry.imageIds = {0};
    for (uint16_t f = 0; f < 13; ++f)
        entry.records.push_back(AnimPart(f, 0, 0, 0));
    return AnimWriteEntry(entry);
}

TEST(SampleSettings, EachPlantedFaultIsFound) {
    const struct {
        const char* rule;
        const char* pack;
        std::function<void(SAMPLEPACK*)> plant;
        const char* expected;
    } kCases[] = {
        {"the hand has no frame 13", "interface.dat",
         [](SAMPLEPACK* p) { p->members[32] = ShortHand(); },
         "interface.dat entry 32: controller hand: 13 frames, no frame 13 to rest on"},
        {"a device entry of another size", "sprite2.dat",
         [](SAMPLEPACK* p) {
             p->members[419] = BuildImageEntry(NewImage(100, 88, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 419: device entry 100 x 88, not the first one's 104 x 88"},
    };
    for (const auto& c : kCases) {
        SAMPLESET set;
        set.packs.emplace_back();
        ASSERT_TRUE(SharedSamplePack(c.pack, &set.packs[0])) << c.rule;
        EXPECT_FALSE(AnyFaultHas(CleanSampleFaults({c.pack}), c.expected))
            << c.rule << ": found before it was planted";
        c.plant(&set.packs[0]);
        EXPECT_TRUE(AnyFaultHas(CheckSampleFiles(LayOutSampleSet(set)), c.expected)) << c.rule;
    }
}
} // namespace
