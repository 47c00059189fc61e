// Floating labels: three shrinking arches over 70 frames and the end that lets the board remove
// them, the drift, a delay before the jump, the glyph pictures side by side with a gap for a
// missing one, and the outlined form of a rendered text.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "board/float_label.h"
#include "engine/random.h"
#include "tests/board/board_fixture.h"
#include "tests/engine/button_fixture.h"

namespace {
enum : int { GLYPH_SET = 9, GLYPH_W = 5, GLYPH_H = 7 };

// Glyph set 9 holds the digits, digit d solid in colour 200 + d; every other entry is empty.
class FloatLabelTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        std::vector<BYTES> entries(10 * 128);
        for (int d = 0; d < 10; ++d)
            entries[GLYPH_SET * 128 + '0' + d] = BuildImageEntry(
                Image(GLYPH_W, GLYPH_H, BYTES(GLYPH_W * GLYPH_H, (uint8_t)(200 + d))),
                IMAGE_ENTRY_KEYED);
        WritePack("fonts.dat", entries);
        ASSERT_NE(glyphs.Open("fonts.dat", 65536, 0), 0);
        FillPicture(g_Backdrop1, 0);
    }
    FLOATLABEL* Make(const char* text, int drift = 0) {
        FLOATLABEL* label = new FLOATLABEL(&glyphs, text, g_Backdrop1, 0, GLYPH_SET, drift);
        label->SetPosition(300, 200);
        return label;
    }
    // The top left corner of what the label drew this frame (-1, -1 for nothing).
    static void Corner(int* x, int* y) {
        BYTES pixels = Pixels(g_Backdrop1);
        *x = *y = -1;
        for (int row = 0; row < 480 && *y < 0; ++row)
            for (int col = 0; col < 640; ++col)
                if (pixels[(size_t)row * 640 + col]) {
                    *x = col;
                    *y = row;
                    break;
                }
    }
    RESPACK glyphs;
};

TEST_F(FloatLabelTest, ItJumpsThreeShrinkingArchesInSeventyFramesAndThenEnds) {
    FLOATLABEL* label = Make("42");
    ASSERT_NE(label->GetLabel(), nullptr);
    EXPECT_EQ(label->GetLabel()->width, 2 * GLYPH_W);
    std::vector<int> heights;
    for (int frame = 0; frame < LABEL_FRAMES; ++frame) {
        FillPicture(g_Backdrop1, 0);
        ASSERT_EQ(label->BuildFrame(1), 1) << frame;
        int x, y;
        Corner(&x, &y);
        EXPECT_EQ(x, 300 - GLYPH_W) << "centred on its place";
        EXPECT_EQ(At(g_Backdrop1, x, y), 204);
        EXPECT_EQ(At(g_Backdrop1, x + GLYPH_W, y), 202);
        heights.push_back(200 - y);
        EXPECT_EQ(label->Advance(), frame < LABEL_FRAMES - 1 ? 1 : 0) << frame;
    }
    // The arches: each rises from 0 to its top and comes back to 0.
    std::vector<int> tops;
    int top = 0;
    for (size_t f = 0; f < heights.size(); ++f) {
        top = std::max(top, heights[f]);
        if (heights[f] == 0 && top) {
            tops.push_back(top);
            top = 0;
        }
    }
    EXPECT_EQ(tops, (std::vector<int>{24, 12, 6}));
    EXPECT_EQ(heights.front(), 0);
    EXPECT_EQ(heights.back(), 0);

    FillPicture(g_Backdrop1, 0);
    EXPECT_EQ(label->BuildFrame(1), 0) << "ended: no longer drawn";
    int x, y;
    Corner(&x, &y);
    EXPECT_EQ(y, -1);
    EXPECT_EQ(label->Advance(), 0);
    delete label;
}

TEST_F(FloatLabelTest, WithDriftItWandersAtMostTwoPixelsSidewaysAndOneUpOrDownAFrame) {
    std::set<int> steps;
    SeedRandom(1);
    for (int n = 0; n < 20; ++n) {
        FLOATLABEL* label = Make("7", 1);
        std::vector<int> xs, dys;
        for (int frame = 0; frame < 10; ++frame) {
            FillPicture(g_Backdrop1, 0);
            label->BuildFrame(1);
            int x, y;
            Corner(&x, &y);
            xs.push_back(x);
            dys.push_back(200 - FLOATLABEL::JumpHeight(frame) - y);
            label->Advance();
        }
        for (int f = 1; f < 10; ++f) {
            int dx = xs[f] - xs[f - 1], dy = dys[f] - dys[f - 1];
            EXPECT_EQ(dx, xs[1] - xs[0]) << "a steady drift";
            EXPECT_LE(std::abs(dx), 2);
            EXPECT_LE(std::abs(dy), 1);
            steps.insert(dx);
        }
        delete label;
    }
    EXPECT_GT(steps.size(), 1u) << "the drift is drawn at random";

    FLOATLABEL* still = Make("7");
    FillPicture(g_Backdrop1, 0);
    still->BuildFrame(1);
    still->BuildFrame(1);
    int x, y;
    Corner(&x, &y);
    EXPECT_EQ(x, 300 - GLYPH_W / 2);
    delete still;
}

TEST_F(FloatLabelTest, AMissingGlyphLeavesAGapAndNoGlyphsLeaveNothingToDraw) {
    FLOATLABEL* label = Make("4?2\x81");
    PICTURE* p = label->GetLabel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 4 * GLYPH_W);
    EXPECT_EQ(At(p, 0, 0), 204);
    EXPECT_EQ(At(p, GLYPH_W, 0), PIC_TRANSPARENT);
    EXPECT_EQ(At(p, 2 * GLYPH_W, 0), 202);
    EXPECT_EQ(At(p, 3 * GLYPH_W, 0), PIC_TRANSPARENT);
    delete label;

    FLOATLABEL* empty = Make("?");
    EXPECT_EQ(empty->GetLabel(), nullptr);
    EXPECT_EQ(empty->BuildFrame(1), 0);
    int frames = 1;
    while (empty->Advance())
        ++frames;
    EXPECT_EQ(frames, LABEL_FRAMES) << "it still ends";
    delete empty;
}

TEST_F(FloatLabelTest, TheBoardRemovesALabelInTheFrameItEndsAndADelayHoldsItBack) {
    Load(PlainGrid(30, 30), PlainHeader(30, 30));
    FLOATLABEL* label = Make("5");
    label->Place(10, 2, 0, 0, 0);
    label->SetDrawOffset(40, -60);
    label->SetDelay(3);
    board->AddObject(label);
    board->AdoptObject(label);
    board->AddBusy(1);
    for (int frame = 0; frame < 3; ++frame) {
        board->Update(0);
        EXPECT_EQ(label->GetFrameIndex(), 0) << "delayed";
    }
    // The board steps before it draws: the label is drawn in 69 more updates and removed in
    // the 70th.
    for (int frame = 1; frame < LABEL_FRAMES; ++frame) {
        board->Update(0);
        ASSERT_EQ(board->GetDisplayList().Count(), 1u) << frame;
    }
    EXPECT_EQ(At(g_Backdrop1, 280 + 40 - GLYPH_W / 2, 220 - 60), 205);
    board->Update(0);
    EXPECT_EQ(board->GetDisplayList().Count(), 0u);
    EXPECT_EQ(board->GetBusy(), 0);
}

TEST_F(FloatLabelTest, ARenderedLabelIsRingedByItsOutline) {
    ASSERT_TRUE(InstallBlankFonts()); // '#' is solid ink, 8 x 16
    FLOATLABEL* label = new FLOATLABEL("#", 0xFF09, g_Backdrop1, 0, 0);
    label->SetPosition(300, 200);
    ASSERT_NE(label->GetLabel(), nullptr);
    EXPECT_EQ(label->GetLabel()->width, 8);
    FillPicture(g_Backdrop1, 50);
    label->BuildFrame(1);
    // The 8 x 16 label one pixel up and left of its place (x - 4, y); the ink-0 outline around
    // the place, so that it shows right of and below the label.
    const int x = 300 - 4, y = 200;
    EXPECT_EQ(At(g_Backdrop1, x - 1, y - 1), 9);
    EXPECT_EQ(At(g_Backdrop1, x + 6, y + 14), 9);
    EXPECT_EQ(At(g_Backdrop1, x + 7, y), 0);
    EXPECT_EQ(At(g_Backdrop1, x + 8, y), 0);
    EXPECT_EQ(At(g_Backdrop1, x, y + 16), 0);
    EXPECT_EQ(At(g_Backdrop1, x - 2, y), 50);
    EXPECT_EQ(At(g_Backdrop1, x + 9, y), 50);
    delete label;
    FreeFonts();
}
} // namespace
