// The print pictures' rule: the sample set's pages and stamps pass it, and a page whose face
// stands upright on the unturned sheet, a stamp whose name runs into its frame and a page with
// a seat's bright colour on it are each found.
#include <gtest/gtest.h>

#include "engine/game_counts.h"
#include "tests/tools/sample_set_cache.h"
#include "tools/image_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_pictures.h"
#include "tools/sample_print_checker.h"
#include "tools/sample_print_pages.h"
#include "tools/sample_set.h"

namespace {
class SamplePrintPicturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadUnifontHex(DefaultUnifontPath(), &s_Font)); }
    void SetUp() override { g_SampleFont = &s_Font; }
    void TearDown() override { g_SampleFont = nullptr; }
    static UNIFONT s_Font;
};
UNIFONT SamplePrintPicturesTest::s_Font;

// The sample set's "bitmaps.dat" with only its print pictures kept (the others empty) and laid
// out uncompressed: the rule reads those alone, and the whole pack takes long to compress.
SAMPLESET PrintPictures() {
    SAMPLEPACK pack;
    EXPECT_TRUE(SharedSamplePack("bitmaps.dat", &pack));
    for (size_t id = 0; id < pack.members.size(); ++id)
        if (id < PRINT_SAMPLE_PAGE_FIRST || id > PRINT_SAMPLE_STAMP_BEST) pack.members[id].clear();
    pack.compressed = false;
    SAMPLESET set;
    set.packs.push_back(pack);
    return set;
}

std::vector<std::string> Planted(int id, const IMAGE8& picture) {
    SAMPLESET set = PrintPictures();
    FindSamplePack(&set, "bitmaps.dat")->members[(size_t)id] = BuildBmp8(picture, SamplePalette());
    return CheckPrintPictures(LayOutSampleSet(set));
}

IMAGE8 Paper(int width, int height) {
    return NewImage(width, height, SampleColour(250, 248, 236));
}

TEST_F(SamplePrintPicturesTest, TheSamplePagesAndStampsPass) {
    EXPECT_EQ(CheckPrintPictures(LayOutSampleSet(PrintPictures())), std::vector<std::string>{});
}

TEST_F(SamplePrintPicturesTest, APortraitNotTurnedWithTheTextsIsFound) {
    const struct {
        int turns; // quarter turns clockwise of the upright face
        const char* expected;
    } kCases[] = {
        {0, "bitmaps.dat entry 141: the portrait's chin points down the page"},
        {2, "bitmaps.dat entry 141: the portrait's chin points up the page"},
        {3, "bitmaps.dat entry 141: the portrait's chin points to the page's right edge"},
    };
    for (const auto& c : kCases) {
        IMAGE8 face = CharacterFace(0, 280);
        for (int t = 0; t < c.turns; ++t)
            face = TurnedClockwise(face);
        IMAGE8 page = Paper(900, 1280);
        DrawImage(&page, face, 310, 820, true);
        EXPECT_TRUE(AnyFaultHas(Planted(141, page), c.expected)) << c.turns;
    }
    IMAGE8 page = Paper(900, 1280);
    DrawImage(&page, TurnedClockwise(CharacterFace(0, 280)), 310, 820, true);
    EXPECT_EQ(Planted(141, page), std::vector<std::string>{});
    EXPECT_TRUE(AnyFaultHas(Planted(141, Paper(900, 1280)),
                            "bitmaps.dat entry 141: a print page without a portrait"));
}

TEST_F(SamplePrintPicturesTest, AStampNameRunningIntoTheFrameIsFound) {
    const uint8_t ink = SampleColour(200, 30, 20);
    IMAGE8 stamp = Paper(120, 120);
    FrameRect(&stamp, 4, 4, 112, 112, ink, 6);
    DrawTextDown(&stamp, 60, 16, "Tycoon", ink, 2);
    EXPECT_TRUE(AnyFaultHas(Planted(170, stamp),
                            "bitmaps.dat entry 170: the rank stamp's lettering touches its frame"));
    IMAGE8 clear = Paper(120, 120);
    FrameRect(&clear, 4, 4, 112, 112, ink, 6);
    DrawTextDown(&clear, 60, 14, "Baron", ink, 2);
    EXPECT_EQ(Planted(170, clear), std::vector<std::string>{});
}

TEST_F(SamplePrintPicturesTest, EachSeatsAndCharactersInkReadsOnWhite) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const uint8_t* c = SamplePalette() + InkOnWhite(SeatColour(seat)) * 3;
        EXPECT_GE(ContrastOnWhite(c[0] * 4, c[1] * 4, c[2] * 4), 4.5) << "seat " << seat;
    }
    for (int character = 0; character < CHARACTER_COUNT; ++character) {
        const uint8_t* c = SamplePalette() + InkOnWhite(CharacterColour(character)) * 3;
        EXPECT_GE(ContrastOnWhite(c[0] * 4, c[1] * 4, c[2] * 4), 4.5) << "character " << character;
    }
    // Seat 4's own yellow does not read; drawn on a page, it is found.
    IMAGE8 page = Paper(900, 1280);
    DrawImage(&page, TurnedClockwise(CharacterFace(0, 280)), 310, 820, true);
    DrawTextDown(&page, 606, 820, "Seat 4", SeatColour(3), 2);
    EXPECT_TRUE(AnyFaultHas(Planted(144, page), "bitmaps.dat entry 144: colour 64 (255, 240, 64) "
                                                "at ("))
        << ::testing::PrintToString(Planted(144, page));
}

} // namespace
