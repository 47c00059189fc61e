// The best records: the rows' slide in (at rest after 32, 37 and 42 moves) and their cycle; the
// two presses and the exit button's backward play, also from a second press while it still plays
// forwards; entries of no known character or seat (the pictures they get are in
// tests/engine/record_looks_test.cpp).
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim_seq.h"
#include "engine/reg_record.h"
#include "engine/screen.h"
#include "game/front_end_state.h"
#include "tests/game/keyboard_seats_fixture.h"

namespace {
// Both finders scan layer slots 0 to 39 and test LAYER_SPRITE before casting, since the flag alone
// tells which type the slot's untyped object has.
class BestRecord : public KeyboardSeatsTest {
protected:
    // The rows on the screen (pictures of a row's width), in slot order.
    std::vector<PICTURE*> Rows() {
        std::vector<PICTURE*> rows;
        for (int slot = 0; slot < 40; ++slot) {
            if (g_Screen->GetLayerFlags(slot) & LAYER_SPRITE) continue;
            PICTURE* p = (PICTURE*)g_Screen->GetLayerObject(slot);
            // The width is what tells a row from the scene's other pictures, so a null or
            // differently sized layer is passed over.
            if (p && p->width == 636) rows.push_back(p);
        }
        return rows;
    }
    // Gives the first sprite layer playing animation 31, or null when there is none, so callers
    // assert on the result before using it.
    ANIMSEQ* ExitButton() {
        for (int slot = 0; slot < 40; ++slot) {
            if (!(g_Screen->GetLayerFlags(slot) & LAYER_SPRITE)) continue;
            ANIMSEQ* a = static_cast<ANIMSEQ*>((NODEOBJ*)g_Screen->GetLayerObject(slot));
            if (a && a->GetAnimIndex() == 31) return a;
        }
        return nullptr;
    }
};

TEST_F(BestRecord, RowsRestAfter32_37And42MovesThenCycle) {
    ChooseTitleItem(3, SCENE_BEST_RECORD);
    std::vector<PICTURE*> rows = Rows();
    // The rows need not be there on entry: up to three more frames are allowed for them to appear.
    for (int i = 0; i < 3 && rows.size() != 3; ++i) {
        Frame();
        rows = Rows();
    }
    ASSERT_EQ(rows.size(), 3u);
    // The rows start 100 pixels apart and all rest at x = 2, so they travel 640, 740 and 840
    // pixels; over 32, 37 and 42 moves that is 20 pixels a move.
    const int kStartX[3] = {642, 742, 842}, kY[3] = {173, 239, 305};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i]->x, kStartX[i]) << i;
        EXPECT_EQ(rows[i]->y, kY[i]) << i;
    }
    int moves[3] = {0, 0, 0};
    for (int f = 0; f < 60; ++f) {
        // Only frames in which a row's x changed are counted. The 60 frames outlast the longest
        // slide of 42 moves, so a row that failed to stop would show too.
        int before[3] = {rows[0]->x, rows[1]->x, rows[2]->x};
        Frame();
        for (int i = 0; i < 3; ++i)
            moves[i] += rows[i]->x != before[i];
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i]->x, 2) << i;
        EXPECT_EQ(moves[i], 32 + 5 * i) << i;
    }
    Capture("best-records-group1");
    // The rest, the slide out and the next group coming in.
    int frames = 0;
    // The size test comes first to keep the index valid. The first group's pointer is only
    // compared here, not read, and the cap of 400 frames ends the loop if the group never changes.
    while (Rows().size() == 3 && Rows()[0] == rows[0] && frames < 400) {
        Frame();
        ++frames;
    }
    Frames(60);
    // Fetched afresh, because the earlier pointers belong to the first group.
    rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->x, 2) << "group 2 at rest";
    Capture("best-records-group2");
}

TEST_F(BestRecord, TwoPressesThenTheExitPlaysBackToTheTitle) {
    ChooseTitleItem(3, SCENE_BEST_RECORD);
    Capture("best-records");
    ANIMSEQ* button = ExitButton();
    ASSERT_NE(button, nullptr);
    Frames(40);
    EXPECT_EQ(button->GetFrame(), 0) << "held after its one step";
    Key("Delete");
    Frames(20);
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_BEST_RECORD) << "one press only arms";
    Key("Delete");
    ASSERT_GT(RunUntilScene(SCENE_TITLE, 40), 0);
    EXPECT_EQ(g_MenuBackdropRedrawn, 0u) << "the title took it";
}

TEST_F(BestRecord, ASecondPressWhileTheExitPlaysForwardsPlaysItBackFromItsLastFrame) {
    ChooseTitleItem(3, SCENE_BEST_RECORD);
    ANIMSEQ* button = ExitButton();
    ASSERT_NE(button, nullptr);
    Key("Delete");
    // Without this the second press could come after the forward play had finished, and the case
    // would not be tested.
    ASSERT_LT(button->GetFrame(), (int32_t)button->GetFrameCount() - 1) << "still on its way";
    // Fed by hand so that exactly one frame runs between the press and the checks. With 10 frames,
    // the backward play starts from frame 9 and shows 8 after that step.
    PlatFeedKey(PlatFindKey("Delete"), 1);
    Frame();
    PlatFeedKey(PlatFindKey("Delete"), 0);
    EXPECT_EQ(button->GetDirection(), 0u);
    EXPECT_EQ(button->GetFrame(), (int32_t)button->GetFrameCount() - 2)
        << "from its last frame, stepped once";
    EXPECT_GT(RunUntilScene(SCENE_TITLE, 40), 0);
}

TEST_F(BestRecord, EntriesOfNoKnownCharacterOrSeatLeaveTheirPicturesOut) {
    REGRECORD record = {};
    // Starting from the loaded record keeps every field not changed below as it was.
    ASSERT_EQ(LoadRegRecord(&record), 1);
    record.topTen[0].character = 9;
    record.topTen[0].seat = 7;
    record.topTen[1].character = 200;
    record.topTen[2].seat = 0xFFFFFFFFu;
    record.topTen[3].score = 0xFFFFFFFFu;
    ASSERT_EQ(SaveRegRecord(&record), 1);
    ChooseTitleItem(3, SCENE_BEST_RECORD);
    Frames(50);
    EXPECT_EQ(Rows().size(), 3u) << "every row is made, its missing pictures left out";
    Capture("best-records-unknown");
}
} // namespace
