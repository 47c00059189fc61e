// The race under the flyer's sample packs and their checker: the packs pass, and one planted
// fault of each rule is found, alone: a pack missing, an entry past its pool, a tile of the wrong
// size, a signpost of either side too wide, a coin larger than the ball it is drawn with, an
// animation drawing the coin's PCX entry.
#include "tools/sample_mgame04.h"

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

void SetPcx(std::vector<SAMPLEPACK>* p, size_t id, int w, int h) {
    Members(p, 0)[id] = BuildPcx(NewImage(w, h, 2), SamplePalette());
}

const PLANT kPlants[] = {
    {"sound", [](std::vector<SAMPLEPACK>*) {}, nullptr},
    {"a pack missing", [](std::vector<SAMPLEPACK>* p) { p->erase(p->begin() + 1); },
     "MGame04.DAT: missing"},
    {"a picture past its pool",
     [](std::vector<SAMPLEPACK>* p) {
         (*p)[0].compressed = false;
         Members(p, 0)[30] = std::vector<uint8_t>(0x32000 - 10, 1);
     },
     "MGame04.SPR entry 30: pool"},
    {"a tile 110 high", [](std::vector<SAMPLEPACK>* p) { SetPcx(p, 3, 640, 110); },
     "MGame04.SPR entry 3: picture: a tile of 640 x 110"},
    {"a left signpost 70 wide", [](std::vector<SAMPLEPACK>* p) { SetPcx(p, 9, 70, 112); },
     "MGame04.SPR entry 9: picture: a signpost 70 wide"},
    {"a right signpost 70 wide", [](std::vector<SAMPLEPACK>* p) { SetPcx(p, 33, 70, 112); },
     "MGame04.SPR entry 33: picture: a signpost 70 wide"},
    {"a larger coin", [](std::vector<SAMPLEPACK>* p) { SetPcx(p, 24, 40, 30); },
     "MGame04.SPR entry 24: picture: a good item of 40 x 30, larger than the bad item's 36 x 36"},
    {"an animation drawing the coin",
     [](std::vector<SAMPLEPACK>* p) {
         ANIMWRITEENTRY entry;
         entry.frameCount = 1;
         entry.imageIds = {24};
         entry.records.push_back(AnimPart(0, 0, 0, 0));
         Members(p, 1)[5] = AnimWriteEntry(entry);
     },
     "MGame04.DAT entry 5: animation: image 24 is no run-length image of MGame04.SPR"},
};

TEST(SampleMGame04, EachPlantedFaultIsFoundAlone) {
    for (const PLANT& c : kPlants) {
        SCOPED_TRACE(c.rule);
        SAMPLESET set;
        AddSampleMGame04Packs(&set.packs);
        ASSERT_EQ(set.packs.size(), 2u);
        c.plant(&set.packs);
        const std::vector<std::string> faults = CheckSampleMGame04Files(LayOutSampleSet(set));
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        ASSERT_FALSE(faults.empty());
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        const std::string entry = std::string(c.fault).substr(0, std::string(c.fault).find(':'));
        for (const std::string& fault : faults)
            EXPECT_EQ(fault.rfind(entry, 0), 0u) << fault;
    }
}
} // namespace
