// The frame's parts over the sample set's "MiniGame.Spr" and "MiniGame.Dat": every picture and
// animation they take is there and decodes (nothing is reported), for every seat, character,
// game and tile.
#include <gtest/gtest.h>

#include "engine/anim_seq.h"
#include "engine/node_list.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_indicator.h"
#include "minigames/mg_marker.h"
#include "minigames/mg_number.h"
#include "minigames/mg_panel.h"
#include "minigames/mg_transition.h"
#include "minigames/minigame_pictures.h"
#include "minigames/tile_order.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/program_runner.h"

namespace {
// Builds each kind of part once for every value that selects a picture or an animation, with
// standard output and error captured, and passes only if both stay empty. The backdrop and the two
// open packs come first because the parts load from the packs and draw into the backdrop.
TEST(MgSampleSet, EveryPartFindsItsPicturesAndAnimations) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    const std::string home = MakeTestDir("MgSampleSet.EveryPartFindsItsPicturesAndAnimations");
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", home.c_str());
    g_Backdrop1 = CreatePicture(640, 480, 0);
    RESPACK sprites, anims;
    ASSERT_EQ(sprites.Open(MG_SPRITE_PACK_NAME, MG_SPRITE_POOL, 0), 1);
    ASSERT_EQ(anims.Open(MG_ANIM_PACK_NAME, MG_ANIM_POOL, 0), 1);
    // Capturing starts after the packs are asserted open, so a failed assertion cannot leave the
    // test with the output still redirected. Expectations that fail from here on print into the
    // captured text, which the comparison at the end then shows.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        // The parts live in this inner block so that they are destroyed before the captured text
        // is read and before the backdrop is freed.
        MGCLOCK clock;
        MGNUMBER number(g_Backdrop1);
        for (int d = 0; d < MG_DIGIT_PICTURES; ++d)
            EXPECT_NE(number.GetDigit(d), nullptr);
        for (int choice = 0; choice < 2; ++choice) {
            MGTRANSITION wipe(MGT_COVER, TILEORDER_ROWS, choice, g_Backdrop1);
            EXPECT_NE(wipe.GetTile(), nullptr);
        }
        for (uint32_t c = 0; c < CHARACTER_COUNT; ++c) {
            // There are more characters than seats, so the seat wraps round; the character is what
            // selects the portrait.
            MGINDICATOR portrait((int)c % SEAT_COUNT, c, &sprites);
            EXPECT_NE(portrait.GetPicture(), nullptr) << "character " << c;
        }
        PICTURE* digits[MG_DIGIT_PICTURES];
        LoadMiniGamePictures(&sprites, MG_PIC_SCORE_DIGITS, MG_DIGIT_PICTURES, digits,
                             PIC_COLORKEY);
        NODELIST objects;
        for (int s = 0; s < SEAT_COUNT; ++s) {
            // The marker is declared after the list and goes first, taking its animation out while
            // the list still exists.
            MGMARKER marker(&anims, &sprites, s);
            marker.Show(&objects);
            EXPECT_GT(marker.GetAnimation()->GetFrameCount(), 0u) << "seat " << s;
            marker.GetAnimation()->BuildFrame(1);
            marker.Draw();
            MGPANEL panel(s, &sprites, digits);
            for (int32_t game = 0; game < MG_GAMES; ++game)
                panel.SetGamePicture(game);
            panel.DrawNow();
        }
        // The panels were handed this digit array and are gone by now, so the pictures can be
        // released.
        FreeMiniGamePictures(digits, MG_DIGIT_PICTURES);
        for (int a : {MG_ANIM_START, MG_ANIM_FINISH}) {
            ANIMSEQ animation(&anims, &sprites, a, g_Backdrop1, ANIM_FLAG_LAZY);
            EXPECT_GT(animation.GetFrameCount(), 0u) << "animation " << a;
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a picture was reported";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    FreePicture(g_Backdrop1);
    // The global outlives the test, and a later one must not find the freed picture through it.
    g_Backdrop1 = nullptr;
    PlatHeadlessReset();
}
} // namespace
