// The high bounce's sample packs against their checker: the built packs pass, and each rule
// finds the one fault planted for it.
#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/sample_pieces.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_mgame07.h"
#include "tools/sample_palette.h"

namespace {
// The pack names are the ones the checker's messages begin with. Passing false for withDat leaves
// out MGame07.DAT but keeps the pictures intact.
std::vector<std::string> Check(const MGAME07PACKS& packs, bool withDat = true) {
    SAMPLESET set;
    set.packs.push_back({"MGame07.SPR", true, packs.spr, {}});
    if (withDat) set.packs.push_back({"MGame07.DAT", true, packs.dat, {}});
    return CheckSampleMGame07Files(LayOutSampleSet(set));
}

TEST(SampleMGame07, TheBuiltPacksPass) {
    std::vector<std::string> faults = Check(BuildSampleMGame07Packs());
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(SampleMGame07, EachRuleFindsItsPlantedFault) {
    // Each plant keeps to the other rules, as exactly one fault is allowed. The segment of 100 x
    // 336 has the right height, so only its width differs from entry 49. The one of 120 x 300
    // differs from entry 49 too, yet must be reported once, for its height.
    const struct {
        const char* name;
        std::function<void(MGAME07PACKS*)> plant;
        const char* fault;
    } cases[] = {
        {"a segment 300 high",
         [](MGAME07PACKS* p) { p->spr[MG07_SPR_SEGMENT + 2] = Pcx(120, 300, 40); },
         "MGame07.SPR entry 51: segment: 300 high, a segment is 336"},
        {"a segment of another size",
         [](MGAME07PACKS* p) { p->spr[MG07_SPR_SEGMENT + 1] = Pcx(100, 336, 40); },
         "MGame07.SPR entry 50: segment: 100 x 336, not the size of entry 49"},
        {"a 12-frame landing", [](MGAME07PACKS* p) { p->dat[MG07_DAT_LANDING + 1] = Frames(12); },
         "MGame07.DAT entry 17: landing: 12 frames, a landing is 16"},
        {"a landing whose board stands with a jumper while the body flies",
         [](MGAME07PACKS* p) {
             ANIMWRITEENTRY e; // the board and a jumper on it in every frame
             // The right length, 16 frames, keeps the landing's frame count rule quiet.
             e.frameCount = MG07_SAMPLE_LANDING_FRAMES;
             e.imageIds = {0, 1};
             // Two records a frame, 32 in all: index 0 of imageIds at the origin and index 1 at y
             // -44. Every frame thus draws two pictures, but the checker must name frame 1 and
             // report the entry only once.
             for (uint16_t f = 0; f < MG07_SAMPLE_LANDING_FRAMES; ++f) {
                 e.records.push_back(AnimPart(f, 0, 0, 0));
                 e.records.push_back(AnimPart(f, 1, 0, -44));
             }
             p->dat[MG07_DAT_LANDING + 2] = AnimWriteEntry(e);
         },
         "MGame07.DAT entry 18: springboard: frame 1, shown while the jumper flies, draws 2 "
         "pictures, the board alone is one"},
        {"a 9-frame action", [](MGAME07PACKS* p) { p->dat[MG07_DAT_ACTION + 3] = Frames(9); },
         "MGame07.DAT entry 15: action: 9 frames"},
        {"a wide label", [](MGAME07PACKS* p) { p->spr[MG07_SPR_LABEL + 4] = Pcx(130, 34, 1); },
         "MGame07.SPR entry 98: label: 130 x 34 does not fit a segment 120 x 336"},
        {"a mark reaching past its segment",
         [](MGAME07PACKS* p) { p->spr[MG07_SPR_MARK] = Pcx(120, 300, 1); },
         "MGame07.SPR entry 53: mark: 120 x 300 does not fit"},
        {"a field of the wrong size",
         [](MGAME07PACKS* p) { p->spr[MG07_SPR_FIELD] = Pcx(640, 480, 40); },
         "MGame07.SPR entry 48: field: 640 x 480"},
        {"a colour of the cycling band",
         [](MGAME07PACKS* p) { p->spr[MG07_SPR_LABEL] = Pcx(60, 20, 230); },
         "MGame07.SPR entry 94: picture: colour 230 of the cycling band"},
        {"an animation image at a picture's id",
         [](MGAME07PACKS* p) {
             ANIMWRITEENTRY e;
             e.frameCount = 1;
             // imageIds holds entry numbers of the picture pack, while a record holds an index
             // into imageIds. The 0 in the record below therefore draws entry 53, the mark, which
             // is a PCX.
             e.imageIds.push_back(MG07_SPR_MARK);
             e.records.push_back(AnimPart(0, 0, 0, 0));
             p->dat[2] = AnimWriteEntry(e);
         },
         "MGame07.DAT entry 2: animation: image 53 is no run-length image"},
        {"a picture that is no PCX",
         [](MGAME07PACKS* p) {
             // At 40 x 20 the mark still fits its segment, so only its format is at fault.
             p->spr[MG07_SPR_MARK] = BuildImageEntry(NewImage(40, 20, 1), IMAGE_ENTRY_RLE);
         },
         "MGame07.SPR entry 53: picture: not pcx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MGAME07PACKS packs = BuildSampleMGame07Packs();
        c.plant(&packs);
        std::vector<std::string> faults = Check(packs);
        // The list may be empty when this fails, and front() needs an element, hence the "none".
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "none" : faults.front());
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
    // The text is compared whole, so the missing pack must be named without any entry or detail
    // after it.
    std::vector<std::string> faults = Check(BuildSampleMGame07Packs(), false);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "MGame07.DAT: missing");
}
} // namespace
