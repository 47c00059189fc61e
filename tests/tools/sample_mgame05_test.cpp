// The symbol duel's sample packs: sound as built, and each rule of their checker finding its
// fault once it is planted: a play field of the wrong size, a colour of the cycling band, an
// animation image that is a PCX, a throw too long for the wait, a tray's shape in the lane's
// colour.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim_entry.h"
#include "tests/tools/sample_pieces.h"
#include "tests/tools/sample_set_cache.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_mgame05.h"
#include "tools/sample_palette.h"

namespace {
TEST(SampleMgame05, EachPlantedFaultIsFound) {
    const struct {
        const char* rule;
        const char* pack;
        std::function<void(SAMPLEPACK*)> plant;
        const char* expected;
    } kCases[] = {
        {"a play field too narrow", "MGAME05.BG",
         [](SAMPLEPACK* p) { p->members[0] = BuildPcx(NewImage(600, 336, 3), SamplePalette()); },
         "MGAME05.BG entry 0: picture: 600 x 336, the play field is 640 wide"},
        {"a colour of the cycling band", "MGAME05.BG",
         [](SAMPLEPACK* p) { p->members[0] = BuildPcx(NewImage(640, 336, 230), SamplePalette()); },
         "MGAME05.BG entry 0: picture: colour 230 of the cycling band"},
        {"an animation image that is a PCX", "MGAME05.SPR",
         [](SAMPLEPACK* p) { p->members[0] = BuildPcx(NewImage(8, 8, 3), SamplePalette()); },
         "MGAME05.SPR entry 0: picture: no run-length image entry"},
        {"a throw of 500 frames", "MGAME05.DAT",
         [](SAMPLEPACK* p) { p->members[23] = Frames(500); },
         "MGAME05.DAT entry 23: animation: 500 frames, the wait ends after 450"},
    };
    SAMPLESET sound;
    for (const char* name : {"MGAME05.BG", "MGAME05.SPR", "MGAME05.DAT"}) {
        sound.packs.emplace_back();
        ASSERT_TRUE(SharedSamplePack(name, &sound.packs.back())) << name;
    }
    EXPECT_EQ(CheckSampleMgame05Files(LayOutSampleSet(sound)), std::vector<std::string>{});
    for (const auto& c : kCases) {
        SAMPLESET set = sound;
        for (SAMPLEPACK& pack : set.packs)
            if (pack.name == c.pack) c.plant(&pack);
        EXPECT_TRUE(AnyFaultHas(CheckSampleMgame05Files(LayOutSampleSet(set)), c.expected))
            << c.rule;
    }
}

// Seat 0's square in its tray painted in the lane's red, as the red circle of the rivals.
TEST(SampleMgame05, AShapeInTheLanesColourIsFound) {
    SAMPLESET set;
    for (const char* name : {"MGAME05.BG", "MGAME05.SPR", "MGAME05.DAT"}) {
        set.packs.emplace_back();
        ASSERT_TRUE(SharedSamplePack(name, &set.packs.back())) << name;
    }
    const std::vector<uint8_t>& square = set.packs[2].members[MG05_CHOICE + 4];
    ANIMENTRYINFO info;
    ASSERT_TRUE(ParseAnimEntry(square.data(), (uint32_t)square.size(), &info));
    ASSERT_GT(info.imageCount, 0u);
    const uint32_t image = info.imageIds[0];
    FreeAnimEntryInfo(&info);
    IMAGE8 red = NewImage(30, 30, SampleColour(230, 40, 40));
    FrameRect(&red, 0, 0, 30, 30, COLOUR_BLACK, 2);
    set.packs[1].members[image] = BuildImageEntry(red, IMAGE_ENTRY_RLE);
    EXPECT_TRUE(AnyFaultHas(CheckSampleMgame05Files(LayOutSampleSet(set)),
                            "MGAME05.DAT entry 8: shape: the square in colour " +
                                std::to_string(SampleColour(230, 40, 40)) + ", its legend's is " +
                                std::to_string(SampleColour(40, 200, 60))));
}
} // namespace
