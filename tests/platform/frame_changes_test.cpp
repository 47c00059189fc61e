// The rectangles a present changes: a frame compared with the one before it, only the rectangles
// that differ shown, and the whole screen after a change of palette.
#include <array>
#include <gtest/gtest.h>
#include <vector>

#include "platform/frame_changes.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/video.h"

namespace frame_changes_test {
// Rectangles as left, top, right, bottom, which the test's messages print.
typedef std::vector<std::array<int32_t, 4>> BOXES;
BOXES Boxes(const std::vector<PLATRECT>& rects) {
    BOXES boxes;
    for (const PLATRECT& r : rects)
        boxes.push_back({r.left, r.top, r.right, r.bottom});
    return boxes;
}

constexpr int kW = 40, kH = 40;

// Each rectangle of `fill` set to 1 in a frame of 0s.
std::vector<uint8_t> Frame(const std::vector<PLATRECT>& fill, int w = kW, int h = kH) {
    std::vector<uint8_t> frame((size_t)w * h, 0);
    for (const PLATRECT& r : fill)
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                frame[(size_t)y * w + x] = 1;
    return frame;
}

TEST(FrameChanges, EachRunOfChangedRowsIsOneRectangleAsWideAsItsChanges) {
    std::vector<PLATRECT> everyOtherRow, staircase;
    for (int y = 0; y < kH; y += 2)
        everyOtherRow.push_back({5, y, 6, y + 1});
    for (int y = 0; y < 10; ++y)
        staircase.push_back({y, y, y + 2, y + 1});
    const struct {
        const char* name;
        std::vector<PLATRECT> changed, want;
    } cases[] = {
        {"nothing", {}, {}},
        {"one rectangle", {{3, 2, 7, 5}}, {{3, 2, 7, 5}}},
        {"the frame's corners", {{0, 0, 1, 1}, {39, 39, 40, 40}}, {{0, 0, 1, 1}, {39, 39, 40, 40}}},
        {"one above the other", {{1, 1, 4, 3}, {30, 10, 38, 12}}, {{1, 1, 4, 3}, {30, 10, 38, 12}}},
        // A row's change is one span from its first changed byte to its last.
        {"side by side", {{1, 4, 3, 6}, {30, 5, 33, 8}}, {{1, 4, 33, 8}}},
        {"rows that touch", staircase, {{0, 0, 11, 10}}},
        {"rows apart across", {{0, 0, 4, 2}, {10, 2, 12, 4}}, {{0, 0, 4, 2}, {10, 2, 12, 4}}},
        {"too many", everyOtherRow, {{5, 0, 6, 39}}},
    };
    const std::vector<uint8_t> before = Frame({});
    for (const auto& c : cases) {
        // The frame is read at its pitch: a wider buffer's bytes past the row are not compared.
        std::vector<uint8_t> now = Frame(c.changed, kW + 8, kH);
        for (int y = 0; y < kH; ++y)
            now[(size_t)y * (kW + 8) + kW] = 9;
        std::vector<PLATRECT> got = {{-1, -1, -1, -1}};
        PlatFrameChanges(before.data(), kW, now.data(), kW + 8, kW, kH, &got);
        EXPECT_EQ(Boxes(got), Boxes(c.want)) << c.name;
    }
}

class HeadlessChanges : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        for (int i = 0; i < 256; ++i)
            palette[i] = {(uint8_t)i, (uint8_t)(255 - i), 7};
    }
    void Present(const std::vector<uint8_t>& frame) {
        PlatVideoPresent8(frame.data(), PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT, PLAT_SCREEN_WIDTH,
                          palette);
    }
    PLATRGB palette[256];
};

TEST_F(HeadlessChanges, AFrameShowsOnlyWhatChangedAndAPaletteChangeShowsTheWholeScreen) {
    const PLATRECT whole = {0, 0, PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT};
    const PLATRECT sprite = {200, 150, 232, 198};
    const std::vector<uint8_t> backdrop = Frame({}, PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT);
    const std::vector<uint8_t> withSprite = Frame({sprite}, PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT);
    auto changes = [] { return Boxes(PlatHeadlessLastChanges()); };
    const BOXES none, all = Boxes({whole}), drawn = Boxes({sprite});

    Present(backdrop);
    EXPECT_EQ(changes(), all) << "the first frame";
    Present(backdrop);
    EXPECT_EQ(changes(), none) << "the same frame again";
    Present(withSprite);
    EXPECT_EQ(changes(), drawn) << "a sprite drawn";
    EXPECT_EQ(PlatHeadlessLastFrame(), withSprite);
    Present(backdrop);
    EXPECT_EQ(changes(), drawn) << "the sprite gone";
    EXPECT_EQ(PlatHeadlessLastFrame(), backdrop);

    palette[200].g ^= 1; // a colour no pixel shows
    Present(backdrop);
    EXPECT_EQ(changes(), all) << "a palette entry changed";
    palette[0].r ^= 1;
    PlatVideoReshow8(backdrop.data(), PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT, PLAT_SCREEN_WIDTH,
                     palette);
    EXPECT_EQ(changes(), all) << "a palette shown again";
    PlatVideoReshow8(backdrop.data(), PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT, PLAT_SCREEN_WIDTH,
                     palette);
    EXPECT_EQ(changes(), none) << "the same palette shown again";
}
} // namespace frame_changes_test
