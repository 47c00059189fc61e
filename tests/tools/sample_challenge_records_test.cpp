// The challenge records' sample data rules, each found once a fault is planted: a blank grid
// key, a cleared box of the result overlay, a position of another size, a cursor stored to
// loop or holding a pause, a cursor whose frame stands off its key, and a grid that covers the
// name entry's score box.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim_entry.h"
#include "tests/tools/sample_set_cache.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/picture_decode.h"
#include "tools/sample_canvas.h"
#include "tools/sample_challenge_records.h"
#include "tools/sample_challenge_records_checker.h"
#include "tools/sample_palette.h"
#include "tools/sample_set_checker.h"

namespace {
// The PCX with the rectangle cleared to the transparent colour.
std::vector<uint8_t> Cleared(const std::vector<uint8_t>& pcx, int x0, int y0, int w, int h) {
    DECODEDPICTURE picture;
    std::string error;
    // EXPECT_TRUE and not ASSERT_TRUE: gtest's ASSERT macros return without a value, which does
    // not compile in a function that returns a vector.
    EXPECT_TRUE(DecodePicture(pcx, &picture, &error)) << error;
    FillRect(&picture.image, x0, y0, w, h, 255);
    return BuildPcx(picture.image, SamplePalette());
}

// A three-frame cursor entry with the same image at (0, 0) in each frame. The cases vary only the
// mode and the pause, so that each breaks one rule: mode 0 without a pause, or mode 0x8001 with
// one.
std::vector<uint8_t> Cursor(uint32_t mode, bool pause) {
    ANIMWRITEENTRY entry;
    entry.frameCount = 3;
    entry.mode = mode;
    entry.imageIds = {0};
    for (uint16_t f = 0; f < 3; ++f)
        entry.records.push_back(AnimPart(f, 0, 0, 0));
    if (pause) entry.records.push_back(AnimPause(1));
    return AnimWriteEntry(entry);
}

TEST(SampleChallengeRecords, EachPlantedFaultIsFound) {
    const struct {
        const char* rule;
        const char* pack;
        std::function<void(SAMPLEPACK*)> plant;
        // Text that must occur in a fault, with the numbers the plant leads to: clearing 96 x 96
        // at (363, 38) leaves 0 of the box's 9216 pixels drawn.
        const char* expected;
    } kCases[] = {
        {"the End key blank", "bitmaps.dat",
         [](SAMPLEPACK* p) { p->members[116] = Cleared(p->members[116], 521, 376, 64, 63); },
         "bitmaps.dat entry 116: name grid key 44 at (521, 414): 0 of 1536 pixels drawn"},
        {"the portrait's box cleared", "bitmaps.dat",
         [](SAMPLEPACK* p) { p->members[63] = Cleared(p->members[63], 363, 38, 96, 96); },
         "bitmaps.dat entry 63: the box under the portrait at (363, 38): 0 of 9216 pixels"},
        {"a wider position", "sprite2.dat",
         [](SAMPLEPACK* p) {
             // The height stays at 40, so that the width alone, 80 against 70, breaks the rule.
             p->members[357] = BuildImageEntry(NewImage(80, 40, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 357: position 80 x 40, not the positions' 70 x 40"},
        {"the grid over the score box", "bitmaps.dat",
         [](SAMPLEPACK* p) {
             DECODEDPICTURE grid;
             std::string error;
             // A failed ASSERT returns from the lambda alone; the test then goes on with the entry
             // unchanged.
             ASSERT_TRUE(DecodePicture(p->members[116], &grid, &error)) << error;
             // Paints x 250 to 379 and y 100 to 129 in a colour other than the transparent 255,
             // which takes in (259, 108), where the total starts.
             FillRect(&grid.image, 250, 100, 130, 30, 3);
             p->members[116] = BuildPcx(grid.image, SamplePalette());
         },
         "bitmaps.dat entry 116: the name entry's score box is covered where the total is written "
         "from (259, 108)"},
        {"a looping cursor", "interface.dat",
         [](SAMPLEPACK* p) { p->members[29] = Cursor(0, false); },
         "interface.dat entry 29: name cursor: stored in mode 0"},
        {"a cursor that pauses", "interface.dat",
         [](SAMPLEPACK* p) { p->members[29] = Cursor(0x8001, true); },
         "interface.dat entry 29: name cursor: a pause"},
    };
    for (const auto& c : kCases) {
        SAMPLESET set;
        set.packs.emplace_back();
        ASSERT_TRUE(SharedSamplePack(c.pack, &set.packs[0])) << c.rule;
        const std::vector<std::string> before = CleanSampleFaults({c.pack});
        // These texts are shorter than the expected messages, so that a fault of the same kind at
        // another place counts too. Without this check a fault already in the pack could pass for
        // the planted one.
        EXPECT_FALSE(AnyFaultHas(before, "name grid") || AnyFaultHas(before, "the box under") ||
                     AnyFaultHas(before, "position") || AnyFaultHas(before, "name cursor") ||
                     AnyFaultHas(before, "score box"))
            << c.rule << ": found before it was planted";
        c.plant(&set.packs[0]);
        EXPECT_TRUE(AnyFaultHas(CheckSampleFiles(LayOutSampleSet(set)), c.expected)) << c.rule;
    }
}

// The cursor's ring drawn from the cell's corner, as a frame round the whole cell stood: over
// the row gap above its key.
TEST(SampleChallengeRecords, ACursorFrameAboveItsKeyIsFound) {
    SAMPLESET set;
    for (const char* name : {"interface.dat", "sprite1.dat"}) {
        set.packs.emplace_back();
        ASSERT_TRUE(SharedSamplePack(name, &set.packs.back())) << name;
    }
    EXPECT_FALSE(AnyFaultHas(CheckChallengeRecordsData(LayOutSampleSet(set)), "name cursor"));
    // A reference into packs[0], which is interface.dat because the loop loads it first; assigning
    // to it below changes the set itself. No pack may be added while it is in use, as the vector
    // could move its elements.
    std::vector<uint8_t>& cursor = set.packs[0].members[RECORDS_SAMPLE_CURSOR];
    ANIMENTRYINFO info;
    ASSERT_TRUE(ParseAnimEntry(cursor.data(), (uint32_t)cursor.size(), &info));
    // The last image listed is taken as the ring, so the entry must list at least one. The id is
    // copied out before the parsed info is freed.
    const uint32_t ring = info.imageIds[info.imageCount - 1];
    FreeAnimEntryInfo(&info);
    ANIMWRITEENTRY entry;
    entry.frameCount = 3;
    // Mode 0x8001 and no pause record, so that the frame's place is what breaks a rule here.
    entry.mode = 0x8001;
    entry.imageIds = {ring};
    for (uint16_t f = 0; f < 3; ++f)
        entry.records.push_back(AnimPart(f, 0, 0, 0));
    cursor = AnimWriteEntry(entry);
    // Drawn at (0, 0), the 64 x 32 frame ends at row 32, 6 rows above the key's top at row 38.
    EXPECT_TRUE(AnyFaultHas(CheckChallengeRecordsData(LayOutSampleSet(set)),
                            "interface.dat entry 29: name cursor: its frame at rest spans (0, 0) "
                            "to (64, 32) of its cell, off the key at (2, 38) to (62, 62)"));
}
} // namespace
