// The screen layout rules of the sample set's check: each one passes the set as built and finds
// its fault once it is planted (the print offer's printer in pieces round the card, a seam in the
// winner's backdrop, a tool card over the shop's note, a lone short word in a tool's note, the
// figure labels at two heights, tiny letters on the load slots' band, a lit slot's number as
// pale as its plate).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/result_looks.h"
#include "tests/tools/sample_set_cache.h"
#include "tools/image_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"

namespace sample_screen_layout_test {
struct LAYOUTFAULT {
    const char* rule;
    std::vector<std::string> packs;
    std::function<void(SAMPLESET*)> plant;
    const char* expected;
};

void PlantSprite(SAMPLESET* s, int id, const IMAGE8& image) {
    FindSamplePack(s, "sprite2.dat")->members[(size_t)id] =
        BuildImageEntry(image, IMAGE_ENTRY_KEYED);
}

// Stripes running down to the right, whose phase jumps at column `seam` as two tiles' do.
IMAGE8 SeamedStripes(int seam) {
    IMAGE8 image = NewImage(640, 480, COLOUR_BLACK);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if ((x + y + (x >= seam ? 8 : 0)) / 8 % 2) FillRect(&image, x, y, 1, 1, COLOUR_WHITE);
    return image;
}

std::vector<LAYOUTFAULT> LayoutFaults() {
    return {
        {"the printer's paper and body showing round the card",
         {"sprite2.dat", "bitmaps.dat"},
         [](SAMPLESET* s) {
             IMAGE8 printer = NewImage(120, 100, COLOUR_KEY);
             FillRect(&printer, 20, 0, 80, 40, COLOUR_WHITE);
             FillRect(&printer, 0, 40, 120, 50, COLOUR_DARK_GREY);
             PlantSprite(s, RESULT_PRINTER_PICTURE, printer);
         },
         "sprite2.dat entry 704: picture: the printer shows in pieces round the character's card "
         "(bitmaps.dat entry 88): 1040 of the 1560 pixels above the card are drawn"},
        {"a seam down the winner's backdrop",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "bitmaps.dat")->members[123] =
                 BuildPcx(SeamedStripes(320), SamplePalette());
         },
         "bitmaps.dat entry 123: picture: the winner's backdrop breaks along column 320"},
        {"a tool card down over the shop's note",
         {"sprite2.dat"},
         [](SAMPLESET* s) { PlantSprite(s, 30, NewImage(146, 146, 1)); },
         "sprite2.dat entry 30: picture: a tool card of 146 x 146 at (28, 162) reaches row 307 of "
         "the tool shop, at the top edge of its note's well in row 308"},
        {"a lone article in a tool's note",
         {"strings.dat"},
         [](SAMPLESET* s) {
             const std::string note = "Demolisher\\N\\NKnocks one\\Nfloor off\\Nthe\\Nbuilding.";
             std::vector<uint8_t> entry(note.begin(), note.end());
             entry.push_back(0);
             FindSamplePack(s, "strings.dat")->nested[1].members[0] = entry;
         },
         "strings.dat bank 1 entry 0: text: the word \"the\" stands alone on line 5 of the tool's "
         "note"},
        {"the assets label drawn from its picture's top",
         {"sprite2.dat"},
         [](SAMPLESET* s) { PlantSprite(s, RESULT_ASSETS_LABEL, NewImage(56, 24, 1)); },
         "sprite2.dat entry 618: picture: the days label's box stands on rows 15..38 of the "
         "winner's panel, the assets label's on rows 9..32"},
        {"tiny letters on the load slots' band",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             IMAGE8 band = NewImage(180, 20, COLOUR_KEY);
             FillRect(&band, 0, 4, 180, 12, COLOUR_DARK_GREY);
             DrawTinyText(&band, 6, 7, "SAVED GAME", COLOUR_WHITE);
             PlantSprite(s, 549, band);
         },
         "sprite2.dat entry 549: picture: writing in letters 5 pixels high from (6, 7)"},
        {"a lit slot's number in the rim's orange",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             IMAGE8 slot = NewImage(262, 122, SampleColour(255, 240, 140));
             FillRect(&slot, 24, 16, 18, 42, SampleColour(252, 148, 0)); // a "1"
             PlantSprite(s, 477, slot);
         },
         "sprite2.dat entry 477: picture: the lit slot's number in colour"},
    };
}

std::string LayoutFaultName(const ::testing::TestParamInfo<size_t>& info) {
    return RuleCaseName(LayoutFaults()[info.param].rule);
}

class EachLayoutFault : public ::testing::TestWithParam<size_t> {};

TEST_P(EachLayoutFault, IsFound) {
    const LAYOUTFAULT c = LayoutFaults()[GetParam()];
    ExpectPlantedFaultFound(c.packs, c.plant, c.expected, c.rule);
}

INSTANTIATE_TEST_SUITE_P(SampleSetTest, EachLayoutFault,
                         ::testing::Range<size_t>(0, LayoutFaults().size()), LayoutFaultName);
} // namespace sample_screen_layout_test
