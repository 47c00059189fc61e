// The winner scene's sample data passes its rules, and one fault planted for each rule is
// found: a seat's ribbon without 111, a name box short of the name rectangle, a level icon, a
// rank picture and a digit that do not fit the panel, an assets label that runs up to its
// total, and the assets and days labels written black on dark grey. The rank pictures and the
// printed page's rank stamps name each rank alike.
#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/sample_set_cache.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/picture_decode.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_print_pages.h"
#include "tools/sample_set_checker.h"
#include "tools/unifont_hex.h"

namespace {
void Replace(SAMPLESET* s, const char* pack, int id, const IMAGE8& image) {
    FindSamplePack(s, pack)->members[(size_t)id] = BuildImageEntry(image, IMAGE_ENTRY_KEYED);
}

// A label of the figures as it once was: black writing (a bar of it) on dark grey.
IMAGE8 BlackOnDarkGrey(int width) {
    IMAGE8 label = NewImage(width, 24, COLOUR_DARK_GREY);
    FillRect(&label, 8, 8, width - 16, 8, COLOUR_BLACK);
    return label;
}

TEST(SampleWinnerTest, EachRuleFindsItsPlantedFault) {
    const struct {
        const char* rule;
        std::vector<std::string> packs;
        std::function<void(SAMPLESET*)> plant;
        const char* expected;
    } kCases[] = {
        {"a seat's ribbon without its marker",
         {"interface.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             ANIMWRITEENTRY entry;
             entry.frameCount = 3;
             entry.imageIds = {0};
             for (uint16_t f = 0; f < 3; ++f)
                 entry.records.push_back(AnimPart(f, 0, 0, 0));
             FindSamplePack(s, "interface.dat")->members[55] = AnimWriteEntry(entry);
         },
         "interface.dat entry 55: marker: 111 missing"},
        {"a name box short of the name rectangle",
         {"sprite2.dat"},
         [](SAMPLESET* s) { Replace(s, "sprite2.dat", 695, NewImage(518, 120, 1)); },
         "sprite2.dat entry 695: picture: a name box of 518 x 120 does not hold the name "
         "rectangle"},
        {"a level icon over its lots",
         {"sprite2.dat"},
         [](SAMPLESET* s) { Replace(s, "sprite2.dat", 592, NewImage(50, 40, 1)); },
         "sprite2.dat entry 592: picture: a level icon of 50 x 40 at (300, 4) does not fit"},
        {"a rank picture past the panel",
         {"sprite2.dat"},
         [](SAMPLESET* s) { Replace(s, "sprite2.dat", 614, NewImage(110, 50, 1)); },
         "sprite2.dat entry 614: picture: a rank picture of 110 x 50 at (522, 19)"},
        {"an assets label up to its total",
         {"sprite2.dat"},
         [](SAMPLESET* s) { Replace(s, "sprite2.dat", 611, NewImage(64, 24, 1)); },
         "sprite2.dat entry 611: picture: an assets label of 64 x 24 at (358, 9) does not end"},
        {"a days label up to its figure",
         {"sprite2.dat"},
         [](SAMPLESET* s) { Replace(s, "sprite2.dat", 618, NewImage(64, 24, 1)); },
         "sprite2.dat entry 618: picture: a days label of 64 x 24 at (165, 15) does not end"},
        {"the assets label black on dark grey",
         {"sprite2.dat", "bitmaps.dat"},
         [](SAMPLESET* s) { Replace(s, "sprite2.dat", 611, BlackOnDarkGrey(56)); },
         "sprite2.dat entry 611: picture: a figure label's writing in colour 0 does not stand out "
         "from its ground in colour 3 (2.0:1, below 4.5:1) in the winner's screen"},
        {"the days label black on dark grey",
         {"sprite2.dat", "bitmaps.dat"},
         [](SAMPLESET* s) { Replace(s, "sprite2.dat", 618, BlackOnDarkGrey(64)); },
         "sprite2.dat entry 618: picture: a figure label's writing in colour 0 does not stand out "
         "from its ground in colour 3 (2.0:1, below 4.5:1) in the records"},
        {"a digit too tall for the panel",
         {"fonts.dat"},
         [](SAMPLESET* s) { Replace(s, "fonts.dat", 9 * 128 + '4', NewImage(12, 50, 1)); },
         "fonts.dat entry 1204: picture: a digit of 12 x 50 from y 18"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.rule);
        SAMPLESET set = SmallSampleSet(c.packs);
        ASSERT_EQ(set.packs.size(), c.packs.size());
        EXPECT_FALSE(AnyFaultHas(CleanSampleFaults(c.packs), c.expected))
            << "found before it was planted";
        c.plant(&set);
        const std::vector<std::string> faults = CheckSampleFiles(LayOutSampleSet(set));
        EXPECT_TRUE(AnyFaultHas(faults, c.expected)) << testing::PrintToString(faults);
    }
}

IMAGE8 Picture(const SAMPLESET& set, const char* pack, int id) {
    DECODEDPICTURE picture;
    std::string error;
    for (const SAMPLEPACK& p : set.packs)
        if (p.name == pack && id < (int)p.members.size()) {
            EXPECT_TRUE(DecodePicture(p.members[(size_t)id], &picture, &error)) << error;
        }
    return picture.image;
}

// Each rank's name where the winner's rank picture writes it (right of the rosette) and where
// the page's stamp writes it (down the stamp, above its number): writing the name again there
// changes nothing.
TEST(SampleWinnerTest, TheScreenAndThePageNameEachRankAlike) {
    const char* const kNames[6] = {"Tycoon", "Mogul", "Baron", "Owner", "Trader", "Novice"};
    const SAMPLESET set = SmallSampleSet({"sprite2.dat", "bitmaps.dat"});
    // The builder's font writes the names again; without it nothing would be written.
    UNIFONT font;
    ASSERT_TRUE(LoadUnifontHex(DefaultUnifontPath(), &font));
    g_SampleFont = &font;
    for (int rank = 0; rank < 6; ++rank) {
        SCOPED_TRACE(kNames[rank]);
        const IMAGE8 shown = Picture(set, "sprite2.dat", 612 + rank);
        EXPECT_FALSE(shown.pixels.empty());
        IMAGE8 again = shown;
        DrawText(&again, 42, 12, kNames[rank], COLOUR_WHITE, 1, COLOUR_BLACK);
        EXPECT_EQ(again.pixels, shown.pixels) << "the winner's rank picture";
        const IMAGE8 stamp = Picture(set, "bitmaps.dat", rank ? 164 + rank : 170);
        IMAGE8 stamped = stamp;
        const STAMPNAMEPLACE name = SampleRankStampName(rank);
        DrawTextDown(&stamped, name.x, name.y, kNames[rank], SampleRankStampInk(), name.scale);
        EXPECT_EQ(stamped.pixels, stamp.pixels) << "the page's rank stamp";
    }
    g_SampleFont = nullptr;
}
} // namespace
