// The sample front-end animations as the menus play them: the menu sprite ends both ways, and
// each menu panel's last frame fills the panel and shows one label just right of each item's
// focus box, for that menu's items only.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/anim_seq.h"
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

// The panel's face: the last frame built into a 173 x 264 picture at (0, 0), as the menus do.
std::vector<uint8_t> PanelFace(RESPACK* anims, RESPACK* bank, int index) {
    PICTURE* panel = CreatePicture(MENU_PANEL_WIDTH, MENU_PANEL_HEIGHT, kUndrawn);
    ANIMSEQ seq(anims, bank, index, panel, 3);
    seq.SetPosition(0, 0);
    seq.SetFrame((int32_t)seq.GetFrameCount() - 1);
    seq.BuildFrame(1);
    std::vector<uint8_t> pixels((size_t)MENU_PANEL_WIDTH * MENU_PANEL_HEIGHT);
    PICTURE* locked = LockPicture(panel);
    for (int y = 0; locked && y < MENU_PANEL_HEIGHT; ++y)
        memcpy(&pixels[(size_t)y * MENU_PANEL_WIDTH], locked->pixels + (size_t)y * locked->width,
               MENU_PANEL_WIDTH);
    if (locked) UnlockPicture(panel), MemFree(locked);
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
} // namespace
