// The mashing race's sample packs and their checker: the packs pass, and one planted fault of
// each rule is found, alone: a pack missing, an entry past its pool, a tile of the wrong size or
// with writing on a track, a signpost too wide, a roadside picture that is no run-length entry
// or that covers its row's signpost, an animation drawing a PCX.
#include "tools/sample_mgame02.h"

#include <gtest/gtest.h>

#include <functional>

#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"

namespace {
struct PLANT {
    const char* rule;
    std::function<void(std::vector<SAMPLEPACK>*)> plant;
    const char* fault;
};

std::vector<std::vector<uint8_t>>& Members(std::vector<SAMPLEPACK>* packs, size_t pack) {
    return (*packs)[pack].members;
}

const PLANT kPlants[] = {
    {"sound", [](std::vector<SAMPLEPACK>*) {}, nullptr},
    {"a pack missing", [](std::vector<SAMPLEPACK>* p) { p->erase(p->begin()); },
     "MGame02.SPR: missing"},
    {"an animation past its pool",
     [](std::vector<SAMPLEPACK>* p) {
         (*p)[1].compressed = false;
         Members(p, 1)[2] = std::vector<uint8_t>(0x2000 - 10, 1);
     },
     "MGame02.DAT entry 2: pool"},
    {"a tile 110 high",
     [](std::vector<SAMPLEPACK>* p) {
         Members(p, 0)[3] = BuildPcx(NewImage(640, 110, 2), SamplePalette());
     },
     "MGame02.SPR entry 3: picture: a tile of 640 x 110"},
    {"a word on the finish tile's first lane",
     [](std::vector<SAMPLEPACK>* p) {
         IMAGE8 tile = NewImage(640, 112, 2);
         FillRect(&tile, 100, 40, 30, 8, 1); // a word's stroke
         Members(p, 0)[0] = BuildPcx(tile, SamplePalette());
     },
     "MGame02.SPR entry 0: picture: writing on lane 1's track at (100, 40)"},
    {"a signpost 70 wide",
     [](std::vector<SAMPLEPACK>* p) {
         Members(p, 0)[9] = BuildPcx(NewImage(70, 112, 2), SamplePalette());
     },
     "MGame02.SPR entry 9: picture: a signpost 70 wide"},
    {"a roadside picture a PCX",
     [](std::vector<SAMPLEPACK>* p) {
         Members(p, 0)[75] = BuildPcx(NewImage(40, 40, 2), SamplePalette());
     },
     "MGame02.SPR entry 75: picture: not a run-length entry"},
    {"a roadside bush as tall as its row's signpost",
     [](std::vector<SAMPLEPACK>* p) {
         Members(p, 0)[75] = BuildImageEntry(NewImage(90, 64, 3), IMAGE_ENTRY_RLE);
     },
     "MGame02.SPR entry 75: picture: the roadside covers its row's signpost at (2, 6)"},
    {"an animation drawing a face",
     [](std::vector<SAMPLEPACK>* p) {
         ANIMWRITEENTRY entry;
         entry.frameCount = 1;
         entry.imageIds = {20};
         entry.records.push_back(AnimPart(0, 0, 0, 0));
         Members(p, 1)[3] = AnimWriteEntry(entry);
     },
     "MGame02.DAT entry 3: animation: image 20 is no run-length image"},
};

TEST(SampleMGame02, EachPlantedFaultIsFoundAlone) {
    for (const PLANT& c : kPlants) {
        SCOPED_TRACE(c.rule);
        SAMPLESET set;
        AddSampleMGame02Packs(&set.packs);
        ASSERT_EQ(set.packs.size(), 2u);
        c.plant(&set.packs);
        const std::vector<std::string> faults = CheckSampleMGame02Files(LayOutSampleSet(set));
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        ASSERT_FALSE(faults.empty());
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        // Every fault is the planted entry's.
        const std::string entry = std::string(c.fault).substr(0, std::string(c.fault).find(':'));
        for (const std::string& fault : faults)
            EXPECT_EQ(fault.rfind(entry, 0), 0u) << fault;
    }
}
} // namespace
