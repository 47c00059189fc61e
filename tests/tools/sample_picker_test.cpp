// The mini-game picker's sample data rules, each found once a fault is planted: a blank card, a
// label running over its plate's frame, a confirm animation stored to loop or holding a pause, a
// plate's corner over its number disc, and a cursor's frame over the disc.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim_entry.h"
#include "tests/tools/sample_set_cache.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/picture_decode.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_picker.h"
#include "tools/sample_set.h"
#include "tools/sample_set_checker.h"

namespace {
// The overlay with card `card`'s cell, from `left` before it to `right` after, filled with `colour`
// over `rows` rows from its top.
std::vector<uint8_t> FillCell(const std::vector<uint8_t>& overlay, int card, int left, int right,
                              int rows, uint8_t colour) {
    DECODEDPICTURE picture;
    std::string error;
    EXPECT_TRUE(DecodePicture(overlay, &picture, &error)) << error;
    int x0, y0;
    PickerCell(card, &x0, &y0);
    for (int y = y0; y < y0 + rows; ++y)
        for (int x = x0 - left; x < x0 + FRAMED_PLATE_WIDTH + right; ++x)
            picture.image.pixels[(size_t)y * picture.image.width + x] = colour;
    return BuildPcx(picture.image, SamplePalette());
}

std::vector<uint8_t> Confirm(uint32_t mode, bool pause) {
    ANIMWRITEENTRY entry;
    entry.frameCount = 3;
    entry.mode = mode;
    entry.imageIds = {0};
    for (uint16_t f = 0; f < 3; ++f)
        entry.records.push_back(AnimPart(f, 0, 0, 0));
    if (pause) entry.records.push_back(AnimPause(1));
    return AnimWriteEntry(entry);
}

TEST(SamplePicker, EachPlantedFaultIsFound) {
    const struct {
        const char* rule;
        const char* pack;
        std::function<void(SAMPLEPACK*)> plant;
        const char* expected;
    } kCases[] = {
        {"card 5 blank", "bitmaps.dat",
         [](SAMPLEPACK* p) { p->members[62] = FillCell(p->members[62], 5, 0, 0, 36, 255); },
         "bitmaps.dat entry 62: picker card 5 at (196, 349): 0 of 2592 pixels drawn"},
        {"a label past its plate", "bitmaps.dat",
         [](SAMPLEPACK* p) { p->members[62] = FillCell(p->members[62], 1, 2, -1, 18, 0); },
         "bitmaps.dat entry 62: picker card 1: label inked from x 194 to 266, past its plate's "
         "inside 198 to 265"},
        {"a looping confirm", "interface.dat",
         [](SAMPLEPACK* p) { p->members[16] = Confirm(0, false); },
         "interface.dat entry 16: picker confirm: stored to loop (mode 0)"},
        {"a confirm that pauses", "interface.dat",
         [](SAMPLEPACK* p) { p->members[16] = Confirm(1, true); },
         "interface.dat entry 16: picker confirm: a pause, and its end is waited for"},
    };
    for (const auto& c : kCases) {
        SAMPLESET set;
        set.packs.emplace_back();
        ASSERT_TRUE(SharedSamplePack(c.pack, &set.packs[0])) << c.rule;
        EXPECT_FALSE(AnyFaultHas(CleanSampleFaults({c.pack}), "picker"))
            << c.rule << ": found before it was planted";
        c.plant(&set.packs[0]);
        EXPECT_TRUE(AnyFaultHas(CheckSampleFiles(LayOutSampleSet(set)), c.expected)) << c.rule;
    }
}
// The overlay with the corner of card `card`'s plate, in the plate's rim colour, drawn over the
// disc's lower right quarter, as the plate once covered it.
void CoverDisc(SAMPLESET* set, int card) {
    SAMPLEPACK* bitmaps = FindSamplePack(set, "bitmaps.dat");
    DECODEDPICTURE overlay;
    std::string error;
    ASSERT_TRUE(DecodePicture(bitmaps->members[PICKER_SAMPLE_OVERLAY], &overlay, &error)) << error;
    int x0, y0;
    PickerCell(card, &x0, &y0);
    FillRect(&overlay.image, x0, y0, 8, 8, PickerCardBrown());
    bitmaps->members[PICKER_SAMPLE_OVERLAY] = BuildPcx(overlay.image, SamplePalette());
}

// The cursor's pictures, each a whole frame round the plate, without its opening at the disc.
void CloseTheFrame(SAMPLESET* set) {
    std::vector<uint8_t> bytes =
        FindSamplePack(set, "interface.dat")->members[PICKER_SAMPLE_CURSOR];
    ANIMENTRYINFO info{};
    ASSERT_TRUE(ParseAnimEntry(bytes.data(), (uint32_t)bytes.size(), &info));
    IMAGE8 frame = NewImage(FRAMED_PLATE_WIDTH + 8, FRAMED_PLATE_HEIGHT + 8, COLOUR_KEY);
    FrameRect(&frame, 0, 0, frame.width, frame.height, COLOUR_WHITE, 3);
    for (uint32_t i = 0; i < info.imageCount; ++i)
        FindSamplePack(set, "sprite1.dat")->members[info.imageIds[i]] =
            BuildImageEntry(frame, IMAGE_ENTRY_RLE);
    FreeAnimEntryInfo(&info);
}

TEST(SamplePicker, TheNumberDiscsStandWhole) {
    const struct {
        const char* rule;
        std::function<void(SAMPLESET*)> plant;
        const char* expected;
    } kCases[] = {
        {"a plate's corner over its disc", [](SAMPLESET* s) { CoverDisc(s, 3); },
         "bitmaps.dat entry 62: picker card 3: its number disc at (484, 185) is covered in 20 of "
         "the 104 pixels of its rim"},
        {"a frame over the disc", CloseTheFrame,
         "interface.dat entry 17: picker cursor: its frame runs over the number disc ("},
    };
    for (const auto& c : kCases) {
        SAMPLESET set = SmallSampleSet({"bitmaps.dat", "interface.dat", "sprite1.dat"});
        ASSERT_EQ(set.packs.size(), 3u);
        EXPECT_FALSE(AnyFaultHas(CleanSampleFaults({"bitmaps.dat", "interface.dat", "sprite1.dat"}),
                                 "number disc"))
            << c.rule << ": found before it was planted";
        c.plant(&set);
        const std::vector<std::string> faults = CheckSampleFiles(LayOutSampleSet(set));
        EXPECT_TRUE(AnyFaultHas(faults, c.expected))
            << c.rule << ": " << testing::PrintToString(faults);
    }
}
} // namespace
