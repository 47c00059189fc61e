// The symbol ladder's sample packs against their checker: the built packs pass, and each rule
// finds the one fault planted for it.
#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/sample_pieces.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_mgame06.h"
#include "tools/sample_palette.h"

namespace {
// Puts the two member lists into named packs and runs the checker on the files laid out from them.
// The lists are copied, so the caller's packs stay as they were. Without withDat the set holds
// MGame06.SPR alone, for the missing pack at the end.
std::vector<std::string> Check(const MGAME06PACKS& packs, bool withDat = true) {
    SAMPLESET set;
    set.packs.push_back({"MGame06.SPR", true, packs.spr, {}});
    if (withDat) set.packs.push_back({"MGame06.DAT", true, packs.dat, {}});
    return CheckSampleMGame06Files(LayOutSampleSet(set));
}

// A jump of `frames` frames over the runner's first image.
std::vector<uint8_t> LongJump(uint32_t frames) {
    ANIMWRITEENTRY e;
    e.frameCount = frames;
    e.imageIds.push_back(MG06_SPR_FIRST_IMAGE);
    // One record a frame, each drawing index 0 of imageIds, so the animation is whole and just its
    // length is wrong. The same helper makes the 4-frame miss, which falls below the 8 to 30
    // allowed.
    for (uint32_t f = 0; f < frames; ++f)
        e.records.push_back(AnimPart((uint16_t)f, 0, 0, 0));
    return AnimWriteEntry(e);
}

TEST(SampleMGame06, TheBuiltPacksPass) {
    std::vector<std::string> faults = Check(BuildSampleMGame06Packs());
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(SampleMGame06, EachRuleFindsItsPlantedFault) {
    // The offsets follow the lanes, three entries apart: MG06_SPR_HIT_TILE + 3 is entry 4, in the
    // second lane, while MG06_SPR_TILE + 9 and MG06_SPR_BOX + 9 are entries 11 and 12, in the
    // fourth. Widths are judged for two tiles side by side, so a tile of 80 is reported as 160
    // across.
    const struct {
        const char* name;
        std::function<void(MGAME06PACKS*)> plant;
        const char* fault;
    } cases[] = {
        {"a tile 56 high", [](MGAME06PACKS* p) { p->spr[MG06_SPR_TILE] = Pcx(79, 56, 40); },
         "MGame06.SPR entry 2: tile: 56 high"},
        {"a tile too wide for two in a lane",
         [](MGAME06PACKS* p) { p->spr[MG06_SPR_HIT_TILE + 3] = Pcx(80, 54, 40); },
         "MGame06.SPR entry 4: tile: 160 across"},
        {"the fourth lane's tiles past the screen's edge",
         [](MGAME06PACKS* p) { p->spr[MG06_SPR_TILE + 9] = Pcx(79, 54, 40); },
         "MGame06.SPR entry 11: lane 4 runs off the screen: its tiles end at x 646"},
        {"the fourth lane's question box past the screen's edge",
         [](MGAME06PACKS* p) { p->spr[MG06_SPR_BOX + 9] = Pcx(150, 54, 40); },
         "MGame06.SPR entry 12: lane 4 runs off the screen: its question box ends at x 645"},
        {"a symbol too wide", [](MGAME06PACKS* p) { p->spr[MG06_SPR_SYMBOL + 7] = Pcx(70, 34, 1); },
         "MGame06.SPR entry 20: symbol: 70 x 34 does not fit"},
        {"two symbols alike",
         [](MGAME06PACKS* p) { p->spr[MG06_SPR_SYMBOL + 2] = p->spr[MG06_SPR_SYMBOL]; },
         "MGame06.SPR entry 15: symbol: alike to entry 13"},
        {"a 500-frame jump", [](MGAME06PACKS* p) { p->dat[5] = LongJump(500); },
         "MGame06.DAT entry 5: animation: 500 frames, a jump ends within 30"},
        {"a miss too short to flash", [](MGAME06PACKS* p) { p->dat[26] = LongJump(4); },
         "MGame06.DAT entry 26: animation: 4 frames, a miss runs 8 to 30"},
        {"a colour of the cycling band",
         [](MGAME06PACKS* p) { p->spr[MG06_SPR_FIELD] = Pcx(640, 336, 230); },
         "MGame06.SPR entry 0: picture: colour 230 of the cycling band"},
        {"a runner image at a picture's id",
         [](MGAME06PACKS* p) {
             ANIMWRITEENTRY e;
             e.frameCount = 1;
             // Entry 13 is a symbol's picture, a PCX, which an animation cannot draw.
             e.imageIds.push_back(MG06_SPR_SYMBOL);
             e.records.push_back(AnimPart(0, 0, 0, 0));
             p->dat[17] = AnimWriteEntry(e);
         },
         "MGame06.DAT entry 17: animation: image 13 is no run-length image"},
        {"a picture that is no PCX",
         [](MGAME06PACKS* p) {
             // Only the encoding is wrong here: the size has to pass, since a second fault would
             // fail the case.
             p->spr[MG06_SPR_BOX] = BuildImageEntry(NewImage(124, 54, 1), IMAGE_ENTRY_RLE);
         },
         "MGame06.SPR entry 3: picture: not pcx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that the plant is the only fault and the count below can be
        // exactly one.
        MGAME06PACKS packs = BuildSampleMGame06Packs();
        c.plant(&packs);
        std::vector<std::string> faults = Check(packs);
        // Stops the test here on any other count, so faults[0] below exists.
        ASSERT_EQ(faults.size(), 1u) << faults.front();
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
    // The packs are otherwise as built, so the absent MGame06.DAT must give this one message and
    // no follow-up faults about its entries.
    std::vector<std::string> faults = Check(BuildSampleMGame06Packs(), false);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "MGame06.DAT: missing");
}
} // namespace
