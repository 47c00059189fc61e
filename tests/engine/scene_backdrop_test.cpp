// The menus' backdrop redraw: nothing at all for a mode other than 1; with 1 the menu sprite
// and decoration afresh (a sprite or picture left on screen goes first) and two free slots
// below them; and no fade of its own, so that a screen faded out stays dark.
#include <gtest/gtest.h>

#include "engine/anim_seq.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/scene_backdrop.h"
#include "engine/screen.h"
#include "engine/tick_timer.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "tests/game/front_end_stage.h"
#include "tests/support/program_runner.h"

namespace {
// Calls ShowSceneBackdrop on an opened front-end stage and inspects what it leaves in the screen's
// layers, the upper backdrop's pixels and the shown palette. The state is global: the menu sprite,
// the menu picture and the packed slot numbers, which SetUp and TearDown bring back to a known
// start. UsedLayers and DrawnPixels measure the effect from outside, so a call that should do
// nothing can be told from one that redraws.
class SceneBackdrop : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        PlatSetDirs(PELMUTTO_BUILD_DIR "/data",
                    MakeTestDir(std::string("SceneBackdrop.") + info->name()).c_str());
        ASSERT_TRUE(OpenFrontEndStage());
        // The slot word is a global and would otherwise carry over from the test before.
        g_BackdropSlots = 0;
    }
    void TearDown() override {
        // The menu objects go before the stage closes, and the surfaces are counted last, so
        // anything still held then is a leak.
        DropMenuObjects();
        CloseFrontEndStage();
        EXPECT_EQ(PlatSurfaceCount(), 0) << "a surface was not released";
        PlatHeadlessReset();
    }
    static int UsedLayers() {
        int used = 0;
        for (int slot = 0; slot < g_Screen->LayerCount(); ++slot)
            used += g_Screen->GetLayerObject(slot) != nullptr;
        return used;
    }
    // Pixels of the upper full-screen picture that are not colour 0, one in every 97.
    static int DrawnPixels() {
        PICTURE* locked = LockPicture(g_Backdrop1);
        // -1 makes a failed lock fail both the test for 0 and the test for more than 1000.
        if (!locked) return -1;
        int drawn = 0;
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = y % 97; x < SCREEN_WIDTH; x += 97)
                drawn += locked->pixels[y * locked->width + x] != 0;
        UnlockPicture(g_Backdrop1);
        // The locked description is a block of its own, freed here after the unlock; the backdrop
        // itself stays.
        MemFree(locked);
        return drawn;
    }
    // A sprite and a picture left on screen by a scene, as the menu's own.
    static void LeaveMenuObjectsOnScreen() {
        g_MenuSprite = NewMenuAnimation(MENU_SPRITE_ANIM, 0, 0, 0, 0, -1);
        g_MenuPicture = CreatePicture(8, 8, 3);
        g_Screen->SetLayer(-1, g_MenuPicture, 0);
    }
};

TEST_F(SceneBackdrop, AnyModeButOneChangesNothing) {
    // 0x101 has 1 in its low byte, so it shows that the whole mode is compared.
    for (int mode : {0, 2, -1, 0x101}) {
        SCOPED_TRACE(mode);
        ClearPicture(g_Backdrop1);
        // A value unlike the 0 from SetUp, so that clearing the slots would be noticed as well as
        // filling them.
        g_BackdropSlots = 0x0A0B;
        const int used = UsedLayers();
        EXPECT_EQ(ShowSceneBackdrop(mode), 1);
        EXPECT_EQ(g_MenuSprite, nullptr);
        EXPECT_EQ(g_MenuPicture, nullptr);
        EXPECT_EQ(g_BackdropSlots, 0x0A0Bu);
        EXPECT_EQ(UsedLayers(), used);
        EXPECT_EQ(DrawnPixels(), 0) << "the backdrop is not drawn";
    }
}

TEST_F(SceneBackdrop, BothSlotsAreFreeAndBelowTheNewSpriteAndPicture) {
    LeaveMenuObjectsOnScreen();
    // The two backdrops start with the opposite visibility to the one expected at the end, so the
    // call has to set both.
    g_Screen->ShowObject(g_Backdrop1, 0);
    g_Screen->ShowObject(g_Backdrop0, 1);
    EXPECT_EQ(ShowSceneBackdrop(MENU_BACKDROP_REDRAW), 1);
    // Had the old sprite and picture stayed, the count would be 6.
    EXPECT_EQ(UsedLayers(), 4) << "the two backdrops, the new sprite and the new picture";
    // Two slot numbers share one word, the earlier in bits 8 to 15 and the later in bits 0 to 7:
    // 0x0A0B would mean slots 10 and 11.
    const int earlier = (int)(g_BackdropSlots >> 8 & 0xFF), later = (int)(g_BackdropSlots & 0xFF);
    EXPECT_LT(earlier, later);
    EXPECT_EQ(g_Screen->GetLayerObject(earlier), nullptr);
    EXPECT_EQ(g_Screen->GetLayerObject(later), nullptr);
    ASSERT_NE(g_MenuSprite, nullptr);
    ASSERT_NE(g_MenuPicture, nullptr);
    const int sprite = g_Screen->GetLayerOf(SpriteLayerObject(g_MenuSprite));
    const int picture = g_Screen->GetLayerOf(g_MenuPicture);
    // Slots are drawn in rising order, so whatever is later put in the two free slots appears
    // behind the sprite and the picture.
    EXPECT_GT(sprite, later);
    EXPECT_GT(picture, later);
    EXPECT_EQ(g_Screen->GetLayerFlags(sprite) & 0xC0, 0xC0);
    EXPECT_EQ(g_MenuSprite->GetAnimIndex(), (uint32_t)MENU_SPRITE_ANIM);
    EXPECT_EQ(g_MenuSprite->GetDelay(), 45);
    int32_t x, y;
    g_MenuSprite->GetPosition(&x, &y);
    EXPECT_EQ(x, MENU_SPRITE_X);
    EXPECT_EQ(y, MENU_SPRITE_Y);
    EXPECT_EQ(g_MenuPicture->x, MENU_PICTURE_X);
    EXPECT_EQ(g_MenuPicture->y, MENU_PICTURE_Y);
    EXPECT_TRUE(g_Screen->GetLayerFlags(g_Screen->GetLayerOf(g_Backdrop1)) & LAYER_VISIBLE);
    EXPECT_FALSE(g_Screen->GetLayerFlags(g_Screen->GetLayerOf(g_Backdrop0)) & LAYER_VISIBLE);
}

TEST_F(SceneBackdrop, CalledFadedOutTheScreenStaysDark) {
    PalFadeOut();
    // The fade has to finish first, or the screen would still be partly lit when the backdrop is
    // redrawn.
    PalWaitFade();
    ShowSceneBackdrop(MENU_BACKDROP_REDRAW);
    // 20 frames of 5 ticks are 100 ticks, or 600 ms, which gives a fade started by mistake time to
    // show.
    for (int frame = 0; frame < 20; ++frame) {
        WaitTicks(5);
        g_Screen->Present();
    }
    EXPECT_EQ(PalFadeLevel(), 0.0f);
    const PLATRGB* shown = PlatHeadlessLastPalette();
    int lit = 0;
    for (int i = 0; i < 256; ++i)
        lit += shown[i].r || shown[i].g || shown[i].b;
    EXPECT_EQ(lit, 0) << "no colour shows until the menu fades in";
    // The backdrop is there to be faded in.
    EXPECT_GT(DrawnPixels(), 1000);
}
} // namespace
