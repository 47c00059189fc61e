// The sample front-end animations as the menus and message windows play them: the menu sprite
// ends both ways, each menu panel's last frame fills the panel and shows one label just right
// of each item's focus box, for that menu's items only, and the window looks blink rarely.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/anim_seq.h"
#include "engine/game_counts.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/program_runner.h"
#include "tools/pack_writer.h"
#include "tools/sample_animations.h"
#include "tools/sample_canvas.h"
#include "tools/sample_pictures.h"

namespace {
class SampleMenusTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static UNIFONT s_Font;
        ASSERT_TRUE(LoadUnifontHex(DefaultUnifontPath(), &s_Font));
        g_SampleFont = &s_Font;
        s_Animations = BuildSampleAnimations();
        g_SampleFont = nullptr;
    }
    // Each test writes the packs into a folder of its own: tests may run side by side.
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        std::string dir =
            MakeTestDir(std::string("SampleMenusTest.") +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(WriteBytesFile(dir + "/interface.dat", BuildPack(s_Animations.interface, {})));
        ASSERT_TRUE(WriteBytesFile(dir + "/sprite1.dat", BuildPack(s_Animations.sprite1, {})));
        PlatSetDirs(dir.c_str(), dir.c_str());
        ASSERT_EQ(1, anims.Open("interface.dat", 51200, 0));
        ASSERT_EQ(1, bank.Open("sprite1.dat", 4194304, RESPACK_FLAG_NO_SCAN));
    }

    static SAMPLEANIMATIONS s_Animations;
    RESPACK anims, bank;
};
SAMPLEANIMATIONS SampleMenusTest::s_Animations;

// Steps (advance, then draw, as the screen does) until the end marker is taken; the steps it
// took, or -1 when another marker came first or nothing ended within `limit` steps.
int StepsToEnd(ANIMSEQ* seq, int limit) {
    for (int step = 1; step <= limit; ++step) {
        seq->Advance();
        seq->BuildFrame(1);
        if (seq->HasMarker()) return seq->TakeMarker() == ANIM_MARKER_END ? step : -1;
    }
    return -1;
}

TEST_F(SampleMenusTest, TheMenuSpriteEndsForwardsAndBackwards) {
    PICTURE* target = CreatePicture(640, 480, 0);
    ANIMSEQ sprite(&anims, &bank, 18, target, 2);
    ASSERT_TRUE(sprite.IsActive());
    ASSERT_GT(sprite.GetFrameCount(), 1u);
    sprite.SetMode(0x8001);
    sprite.SetPosition(196, 112);
    const int limit = (int)sprite.GetFrameCount() + 2;
    EXPECT_GT(StepsToEnd(&sprite, limit), 0) << "opening";
    EXPECT_EQ((int32_t)sprite.GetFrameCount() - 1, sprite.GetFrame());
    sprite.SetDirection(0);
    sprite.TakeMarker();
    EXPECT_GT(StepsToEnd(&sprite, limit), 0) << "closing";
    EXPECT_EQ(0, sprite.GetFrame());
    FreePicture(target);
}

// A colour no face uses, to see what the last frame leaves undrawn.
const uint8_t kUndrawn = 253;

std::vector<uint8_t> PicturePixels(PICTURE* picture) {
    std::vector<uint8_t> pixels((size_t)picture->width * picture->height);
    PICTURE* locked = LockPicture(picture);
    for (int y = 0; locked && y < picture->height; ++y)
        memcpy(&pixels[(size_t)y * picture->width], locked->pixels + (size_t)y * locked->width,
               (size_t)picture->width);
    if (locked) UnlockPicture(picture), MemFree(locked);
    return pixels;
}

// The panel's face: the last frame built into a 173 x 264 picture at (0, 0), as the menus do.
std::vector<uint8_t> PanelFace(RESPACK* anims, RESPACK* bank, int index) {
    PICTURE* panel = CreatePicture(MENU_PANEL_WIDTH, MENU_PANEL_HEIGHT, kUndrawn);
    ANIMSEQ seq(anims, bank, index, panel, 3);
    seq.SetPosition(0, 0);
    seq.SetFrame((int32_t)seq.GetFrameCount() - 1);
    seq.BuildFrame(1);
    std::vector<uint8_t> pixels = PicturePixels(panel);
    FreePicture(panel);
    return pixels;
}

TEST_F(SampleMenusTest, EachPanelShowsItsItemsBesideTheirFocusBoxes) {
    const struct { int animation, items; } kPanels[] = {{21, 5}, {57, 3}, {20, 3}, {19, 2}};
    for (const auto& p : kPanels) {
        std::vector<uint8_t> face = PanelFace(&anims, &bank, p.animation);
        auto at = [&](int x, int y) { return face[(size_t)y * MENU_PANEL_WIDTH + x]; };
        int uncovered = 0;
        for (uint8_t c : face)
            uncovered += c == kUndrawn;
        EXPECT_EQ(0, uncovered) << "panel " << p.animation << " leaves pixels undrawn";
        const uint8_t paper = at(MENU_PANEL_WIDTH / 2, 8);
        for (int i = 0; i < 5; ++i) {
            const int top = 20 + 32 * i;
            // Ink in the label's place: from just right of the box to the panel's frame.
            int ink = 0, firstInkX = MENU_PANEL_WIDTH;
            for (int y = top - 2; y < top + 17; ++y)
                for (int x = 45; x < MENU_PANEL_WIDTH - 4; ++x)
                    if (at(x, y) != paper) ++ink, firstInkX = std::min(firstInkX, x);
            if (i >= p.items) {
                EXPECT_EQ(0, ink) << "panel " << p.animation << " has no item " << i;
                continue;
            }
            EXPECT_NE(paper, at(22 + 11, top + 7)) << "panel " << p.animation << " item " << i;
            EXPECT_GT(ink, 40) << "panel " << p.animation << " item " << i << " has no label";
            EXPECT_LE(firstInkX, 60) << "panel " << p.animation << " item " << i;
            EXPECT_GE(firstInkX, 47) << "panel " << p.animation << " item " << i;
        }
    }
}
// A message window's look loops while the window is open, one frame a game frame (24 ms): the
// face keeps its eyes open for seconds and blinks once a loop, for a few frames in a row, and
// every frame draws the whole window.
TEST_F(SampleMenusTest, EachWindowLookBlinksOnceEveryFewSeconds) {
    for (int character = 0; character < CHARACTER_COUNT; ++character) {
        PICTURE* window = CreatePicture(384, 173, kUndrawn);
        ANIMSEQ look(&anims, &bank, 7 + character, window, 3);
        ASSERT_TRUE(look.IsActive()) << character;
        const int frames = (int)look.GetFrameCount();
        EXPECT_GE(frames, 125) << character << ": a loop of at least three seconds";
        std::vector<uint8_t> open;
        int closed = 0, blinks = 0, undrawn = 0, firstClosed = -1;
        bool wasClosed = false;
        for (int step = 0; step < frames; ++step) {
            FillPicture(window, kUndrawn);
            look.Advance();
            look.BuildFrame(1);
            std::vector<uint8_t> pixels = PicturePixels(window);
            for (uint8_t c : pixels)
                undrawn += c == kUndrawn;
            if (open.empty()) open = pixels;
            bool isClosed = pixels != open;
            if (isClosed && firstClosed < 0) firstClosed = step;
            closed += isClosed;
            blinks += isClosed && !wasClosed;
            wasClosed = isClosed;
        }
        EXPECT_EQ(0, undrawn) << character;
        EXPECT_EQ(1, blinks) << character;
        EXPECT_GE(closed, 2) << character;
        EXPECT_LE(closed, 8) << character << ": a blink is short";
        EXPECT_GE(firstClosed, 80) << character << ": a window that opens does not blink at once";
        FreePicture(window);
    }
}
} // namespace
