// The load slots' sample pictures against the scene's layout: the set passes, and each rule
// finds its planted fault (a slot too low for its line of date and time, one whose time wraps
// to the left of its date, a face too big for four above the band or for a records row).
#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/sample_set_cache.h"
#include "tools/image_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_load_slots.h"

namespace {
// sprite2.dat with `change` made to it, and the set's system font.
std::vector<SAMPLEFILE> Planted(const std::function<void(SAMPLEPACK*)>& change) {
    SAMPLESET set;
    SAMPLEPACK sprite2;
    EXPECT_TRUE(SharedSamplePack("sprite2.dat", &sprite2));
    change(&sprite2);
    set.packs.push_back(sprite2);
    for (const SAMPLEFILE& f : SharedSampleSet().files)
        if (f.name == "sysfont.dat") set.files.push_back(f);
    return LayOutSampleSet(set);
}

std::vector<uint8_t> Picture(int width, int height) {
    return BuildImageEntry(NewImage(width, height, 1), IMAGE_ENTRY_KEYED);
}

TEST(SampleLoadSlots, EachRuleFindsItsPlantedFault) {
    struct CASE {
        const char* what;
        std::function<void(SAMPLEPACK*)> plant;
        const char* expected; // empty: no fault
    };
    const CASE kCases[] = {
        {"the set as built", [](SAMPLEPACK*) {}, ""},
        {"a slot too low for the time's line",
         [](SAMPLEPACK* p) { p->members[483] = Picture(290, 110); },
         "sprite2.dat entry 483: picture: a slot of 290 x 110 shows 10 of the 15 characters"},
        {"a slot too narrow for the date",
         [](SAMPLEPACK* p) { p->members[476] = Picture(150, 120); },
         "sprite2.dat entry 476: picture: a slot of 150 x 120 shows"},
        {"a slot whose time wraps to below and left of the date",
         [](SAMPLEPACK* p) { p->members[480] = Picture(290, 126); },
         "sprite2.dat entry 480: picture: a slot of 290 x 126 lays its time out at (97, 103), "
         "left of its date from (129, 87)"},
        {"a face too high for the band below it",
         [](SAMPLEPACK* p) { p->members[494] = Picture(44, 50); },
         "sprite2.dat entry 494: picture: a face of 44 x 50 does not fit"},
        {"a face too wide for four in a slot",
         [](SAMPLEPACK* p) { p->members[491] = Picture(60, 40); },
         "sprite2.dat entry 491: picture: a face of 60 x 40 does not fit"},
    };
    for (const CASE& c : kCases) {
        const std::vector<std::string> faults = CheckLoadSlotPictures(Planted(c.plant));
        if (!*c.expected) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << faults.front();
            continue;
        }
        bool found = false;
        for (const std::string& fault : faults)
            found |= fault.rfind(c.expected, 0) == 0;
        EXPECT_TRUE(found) << c.what << ": " << (faults.empty() ? "no fault" : faults[0]);
    }
}
} // namespace
