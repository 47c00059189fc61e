// Slot-keeping scene objects: a replacement takes the slot of what it replaces, so the drawing
// order stays; a picture that cannot be loaded leaves a transparent dot holding its slot; glyphs
// stand side by side from a pen.
#include "game/slot_objects.h"

#include <gtest/gtest.h>

#include "engine/anim_seq.h"
#include "engine/glyph_text.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "game/menu_panel.h"
#include "tests/game/front_end_fixture.h"

namespace {
using SlotObjectsTest = FrontEndTest;

TEST_F(SlotObjectsTest, ReplacementsKeepTheirSlotsAndVisibility) {
    SLOTPICTURE first = EmptySlotPicture(), second = EmptySlotPicture();
    SLOTANIMATION cursor = EmptySlotAnimation();
    // The slots are taken in the order of these calls, which puts the cursor between the two
    // pictures. A replacement that moved to a new slot would change what is drawn over what.
    PutSlotPicture(&first, g_Sprite2Pack, 499);
    PutSlotAnimation(&cursor, g_InterfacePack, 42, ANIM_FLAG_KEEP, ANIM_MODE_LOOP);
    PutSlotPicture(&second, g_Sprite2Pack, 500);
    ASSERT_LT(first.slot, cursor.slot);
    ASSERT_LT(cursor.slot, second.slot);
    MoveSlotPicture(&first, 46, 287);
    // The picture is moved and hidden before it is replaced, since a replacement has to carry over
    // both position and visibility.
    ShowSlotPicture(&first, 0);
    // The repeated 508 covers putting the same id again, and 512 after the id that does not load
    // shows that a real picture can take the slot back from the dot.
    const struct {
        int32_t id;
        bool loads;
    } kReplacements[] = {{508, true}, {508, true}, {999999, false}, {512, true}};
    for (const auto& r : kReplacements) {
        PutSlotPicture(&first, g_Sprite2Pack, r.id);
        ASSERT_NE(first.picture, nullptr) << r.id;
        EXPECT_EQ(g_Screen->FindLayer(first.picture), first.slot) << r.id;
        EXPECT_EQ(g_Screen->GetLayerFlags(first.slot) & LAYER_VISIBLE, 0) << "stays hidden";
        EXPECT_EQ(first.picture->x, 46);
        EXPECT_EQ(first.picture->y, 287);
        if (!r.loads) {
            EXPECT_EQ(first.picture->width, 1) << "a dot holds the slot";
        }
    }
    EXPECT_EQ(first.id, 512);
    // Copied because the number is still needed after the cursor is dropped, to check that its
    // layer is empty.
    int cursorSlot = cursor.slot;
    PutSlotAnimation(&cursor, g_InterfacePack, 41, ANIM_FLAG_KEEP, ANIM_MODE_HOLD);
    EXPECT_EQ(cursor.slot, cursorSlot);
    EXPECT_EQ(g_Screen->FindLayer(SpriteLayerObject(cursor.animation)), cursorSlot);
    DropSlotPicture(&first);
    DropSlotPicture(&second);
    DropSlotAnimation(&cursor);
    EXPECT_EQ(g_Screen->GetLayerObject(cursorSlot), nullptr);
}

TEST_F(SlotObjectsTest, TheSameIdIsNotLoadedAgain) {
    SLOTPICTURE p = EmptySlotPicture();
    PutSlotPicture(&p, g_Sprite2Pack, 507);
    PICTURE* loaded = p.picture;
    PutSlotPicture(&p, g_Sprite2Pack, 507);
    // The same pointer shows that the second call kept the loaded picture.
    EXPECT_EQ(p.picture, loaded);
    DropSlotPicture(&p);
    EXPECT_EQ(p.picture, nullptr);
    EXPECT_EQ(p.slot, -1);
}
TEST_F(SlotObjectsTest, GlyphsStandSideBySideAndOneThatDoesNotLoadTakesNoRoom) {
    // A glyph's id is the base plus the character code, so 'A' (65) is 384 + 65 = 449. The second
    // base leads to ids that do not load.
    const int32_t kLetters = 384, kNoGlyphs = 1 << 20;
    GLYPHPEN pen = {kLetters, 254, 47};
    SLOTPICTURE glyphs[4] = {EmptySlotPicture(), EmptySlotPicture(), EmptySlotPicture(),
                             EmptySlotPicture()};
    const uint8_t kCodes[3] = {'A', 'W', 'I'};
    int x = pen.x;
    for (int i = 0; i < 3; ++i) {
        PutSlotGlyph(&glyphs[i], &pen, kCodes[i]);
        ASSERT_NE(glyphs[i].picture, nullptr) << i;
        // A width of 1 would be the dot, so this makes sure a real glyph was loaded before its
        // width is added up.
        ASSERT_GT(glyphs[i].picture->width, 1) << i;
        EXPECT_EQ(glyphs[i].id, kLetters + kCodes[i]);
        EXPECT_EQ(glyphs[i].picture->x, x) << i;
        EXPECT_EQ(glyphs[i].picture->y, 47) << i;
        x += glyphs[i].picture->width;
        EXPECT_EQ(pen.x, x) << "the pen moves on by the glyph's width";
        if (i) {
            EXPECT_LT(glyphs[i - 1].slot, glyphs[i].slot) << "in the order they are put";
        }
    }
    // Only the base changes, so the pen still stands where the last letter ended.
    pen.base = kNoGlyphs;
    PutSlotGlyph(&glyphs[3], &pen, 'A');
    ASSERT_NE(glyphs[3].picture, nullptr);
    EXPECT_EQ(glyphs[3].picture->width, 1) << "a dot holds the slot";
    EXPECT_EQ(glyphs[3].picture->x, x);
    EXPECT_EQ(pen.x, x) << "and takes no room";
    for (SLOTPICTURE& g : glyphs)
        DropSlotPicture(&g);
}
} // namespace
