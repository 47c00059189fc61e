// The challenge's sample data rules, each found once a fault is planted: a title of a quarter
// screen, an option of another size, a label that reaches into the figure after it, a question
// stored to loop, and a heading that reaches into the board's first row.
#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/sample_set_cache.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_set_checker.h"

namespace {
// A plain white picture; the cases that use it break rules on width and height, not on what is
// drawn.
std::vector<uint8_t> Keyed(int width, int height) {
    return BuildImageEntry(NewImage(width, height, COLOUR_WHITE), IMAGE_ENTRY_KEYED);
}

std::vector<uint8_t> LoopingQuestion() {
    ANIMWRITEENTRY entry;
    entry.frameCount = 3;
    // Mode 0 is what the checker reports as stored to loop; the frames themselves are plain, one
    // part each at (0, 0).
    entry.mode = 0;
    entry.imageIds = {0};
    for (uint16_t f = 0; f < 3; ++f)
        entry.records.push_back(AnimPart(f, 0, 0, 0));
    return AnimWriteEntry(entry);
}

TEST(SampleChallenge, EachPlantedFaultIsFound) {
    const struct {
        const char* rule;
        const char* pack;
        std::function<void(SAMPLEPACK*)> plant;
        // The limits in the messages follow from place plus size. The label at (80, 14) is 120
        // wide and ends at x 200, past 171, while its bottom at 38 stays within 62. The heading at
        // (165, 16) is 100 high and ends at y 116, past 112, while its right edge at 475 stays
        // within 640.
        const char* expected;
    } kCases[] = {
        {"a small title", "bitmaps.dat",
         [](SAMPLEPACK* p) {
             // Half the screen's width and half its height.
             p->members[130] = BuildPcx(NewImage(320, 240, COLOUR_WHITE), SamplePalette());
         },
         "bitmaps.dat entry 130: challenge title: 320 x 240, and it fills the screen"},
        {"an option of another size", "sprite2.dat",
         [](SAMPLEPACK* p) { p->members[722] = Keyed(60, 30); },
         "sprite2.dat entry 722: challenge option: 60 x 30, and every option is 66 x 36"},
        {"a wide label", "sprite2.dat", [](SAMPLEPACK* p) { p->members[627] = Keyed(120, 24); },
         "sprite2.dat entry 627: board label: 120 x 24 at (80, 14), past (171, 62)"},
        {"a looping question", "interface.dat",
         [](SAMPLEPACK* p) { p->members[65] = LoopingQuestion(); },
         "interface.dat entry 65: the challenge's question: stored to loop (mode 0)"},
        {"a tall heading", "sprite2.dat", [](SAMPLEPACK* p) { p->members[626] = Keyed(310, 100); },
         "sprite2.dat entry 626: board heading: 310 x 100 at (165, 16), past (640, 112)"},
    };
    for (const auto& c : kCases) {
        // Each case fills a new set with just the pack it changes, so that one case's fault does
        // not reach the next.
        SAMPLESET set;
        set.packs.emplace_back();
        ASSERT_TRUE(SharedSamplePack(c.pack, &set.packs[0])) << c.rule;
        const std::vector<std::string> before = CleanSampleFaults({c.pack});
        EXPECT_FALSE(AnyFaultHas(before, "challenge")) << c.rule << ": found before it was planted";
        // The title, option and question messages contain "challenge", the label and heading ones
        // "board ", so the two checks cover all five cases.
        EXPECT_FALSE(AnyFaultHas(before, "board ")) << c.rule << ": found before it was planted";
        c.plant(&set.packs[0]);
        // Looks for the expected text among the faults, so other faults reported beside it do not
        // fail the case.
        EXPECT_TRUE(AnyFaultHas(CheckSampleFiles(LayOutSampleSet(set)), c.expected)) << c.rule;
    }
}
} // namespace
