// Map objects: depth keys and their biases, the projection and the frame-sound volume, the
// once-a-frame step with delays, end markers, holding, chaining and its callback, the state
// record, and the picture object.
#include <gtest/gtest.h>

#include "engine/res_pack.h"
#include "tests/board/board_fixture.h"

namespace {
class MapObjTest : public BoardTest {
protected:
    // The base SetUp has to run first, as the packs are opened on top of what it prepares.
    void SetUp() override {
        BoardTest::SetUp();
        // Animation 4: three frames whose records scroll by (4, 2) a frame.
        ANIMWRITEENTRY walk;
        walk.frameCount = 3;
        walk.imageIds = {0};
        for (uint16_t f = 0; f < 3; ++f) {
            ANIMWRITERECORD r = AnimPart(f, 0, 0, 0);
            // Each record holds the total since the start, not the step from the frame before: (4,
            // 2), (8, 4), (12, 6).
            r.scrollX = (int16_t)(4 * (f + 1));
            r.scrollY = (int16_t)(2 * (f + 1));
            walk.records.push_back(r);
        }
        OpenAnimPacks({}, {AnimWriteEntry(walk)});
    }
    // Steps n times; the END markers taken on the way.
    static int Ends(MAPOBJ* o, int n) {
        int ends = 0;
        for (int i = 0; i < n; ++i) {
            o->Advance();
            // TakeMarker is called at most once a step and only when a marker is there; a marker
            // of another kind is taken but not counted.
            if (o->HasMarker() && o->TakeMarker() == ANIM_MARKER_END) ++ends;
        }
        return ends;
    }
};

// For square (3, 4) the key is (240 + 25600 + facing term) * 10 + bias, where 240 is 3 * 80 and
// 25600 is 4 * 6400. Facing up subtracts 6399, giving 19441 * 10 = 194410. The bias is held to
// -10..10, so 25 counts as 10 and -99 as -10. A facing outside the four directions adds nothing to
// the key but is still handed back by GetFacing.
TEST_F(MapObjTest, DepthKeysFollowSquareFacingAndBias) {
    MAPOBJ* o = Make(0);
    o->SetSquare(3, 4, 0, 0);
    o->SetFacing(DIR_UP);
    EXPECT_EQ((int32_t)o->GetDepthKey(), 194410);
    const struct {
        int32_t facing, bias;
        int32_t key;
    } cases[] = {
        {DIR_DOWN, 0, (240 + 25600 + 6399) * 10},
        {DIR_LEFT, 25, (240 + 25600 - 79) * 10 + 10},
        {DIR_RIGHT, -99, (240 + 25600 + 79) * 10 - 10},
        {7, 3, (240 + 25600) * 10 + 3},
        {-1, 0, (240 + 25600) * 10},
    };
    for (const auto& c : cases) {
        o->SetFacing(c.facing);
        o->SetDepthBias(c.bias);
        EXPECT_EQ((int32_t)o->GetDepthKey(), c.key) << c.facing << " " << c.bias;
        EXPECT_EQ(o->GetFacing(), c.facing);
    }
    // At square (0, 0) nothing offsets the -6399 of facing up, so a comparison of unsigned keys
    // would sort this object behind those with positive keys.
    o->SetSquare(0, 0, 0, 0);
    o->SetFacing(DIR_UP);
    o->SetDepthBias(0);
    EXPECT_LT((int32_t)o->GetDepthKey(), 0) << "keys are signed";
    delete o;
}

TEST_F(MapObjTest, ProjectionAndFrameSoundVolume) {
    MAPOBJ* o = Make(0);
    // With the view at (vx, vy), sx = ((x - y) - (vx - vy)) * 40 - 40 and sy = ((x + y) - (vx +
    // vy)) * 20 - 20, less 20 on layer 1. The last case gives (8 - 2) * 40 - 40 = 200 and (16 - 2)
    // * 20 - 20 - 20 = 240. Volume drops to 80 off the screen, but a position of exactly (640,
    // 480) still gets 100.
    const struct {
        uint32_t x, y, layer;
        int32_t vx, vy;
        int32_t sx, sy;
        uint32_t volume;
    } cases[] = {
        {5, 5, 0, 0, 0, -40, 180, 80},   {10, 0, 0, 0, 0, 360, 180, 100},
        {20, 4, 0, 0, 0, 600, 460, 100}, {21, 4, 0, 0, 0, 640, 480, 100},
        {22, 4, 0, 0, 0, 680, 500, 80},  {12, 4, 1, 2, 0, 200, 240, 100},
    };
    for (const auto& c : cases) {
        o->Place(c.x, c.y, c.layer, c.vx, c.vy);
        int32_t x, y;
        o->GetPosition(&x, &y);
        EXPECT_EQ(x, c.sx) << c.x << "," << c.y;
        EXPECT_EQ(y, c.sy) << c.x << "," << c.y;
        EXPECT_EQ(o->GetVolume(), c.volume) << c.x << "," << c.y;
    }
    delete o;
}

TEST_F(MapObjTest, DelaysHoldTheStepAndEndMarkersComeOncePerReach) {
    MAPOBJ* o = Make(0); // one frame
    EXPECT_EQ(Ends(o, 5), 5) << "a one-frame loop ends at every step";
    // Each delayed Advance uses up one count, so three calls bring it to 0. ANIM_DELAY_HOLD is not
    // counted down at all.
    o->SetDelay(3);
    o->Advance();
    o->Advance();
    o->Advance();
    EXPECT_EQ(o->GetDelay(), 0);
    o->SetDelay(ANIM_DELAY_HOLD);
    // The callback captures nothing, so its count lives in a static. It is set to 0 by hand
    // because a static keeps its value when the test is repeated in one process.
    static int calls;
    calls = 0;
    o->SetCallback([](MAPOBJ*, uintptr_t) { ++calls; }, 0);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(o->Advance(), 1);
    EXPECT_EQ(o->GetDelay(), ANIM_DELAY_HOLD);
    EXPECT_EQ(calls, 0) << "no step, no callback";
    delete o;

    MAPOBJ* held = Make(3); // four frames
    held->SetMode(ANIM_MODE_HOLD);
    // The first step shows frame 0, so four steps are needed to reach frame 3.
    EXPECT_EQ(Ends(held, 4), 1) << "frames 0 to 3: reaching frame 3";
    EXPECT_EQ(Ends(held, 10), 0) << "not again while it is held";
    EXPECT_EQ(held->GetFrame(), 3);
    // Turning round makes the other end count: 3 to 2, 1 and 0 takes three steps, with the marker
    // on the last.
    held->SetDirection(0);
    EXPECT_EQ(Ends(held, 3), 1) << "backward: reaching frame 0";
    delete held;
}

TEST_F(MapObjTest, APlayedOnceObjectEndsAfterItsCallback) {
    MAPOBJ* o = Make(1); // two frames
    o->SetMode(ANIM_MODE_ONCE);
    static std::vector<int> seen;
    seen.clear();
    // Each call records user * 10 + active, so 41 is a running object and 40 one already inactive.
    // The ending step clears the active state before it calls back.
    o->SetCallback(
        [](MAPOBJ* m, uintptr_t user) { seen.push_back((int)user * 10 + (int)m->IsActive()); }, 4);
    EXPECT_EQ(o->Advance(), 1);
    EXPECT_EQ(o->Advance(), 1);
    EXPECT_EQ(o->Advance(), 0);
    EXPECT_EQ(seen, (std::vector<int>{41, 41, 40})) << "called on the ending step too";
    DRAWPART part;
    o->FirstDrawPart();
    EXPECT_EQ(o->NextDrawPart(&part), 0) << "its parts are gone";
    delete o;
}

TEST_F(MapObjTest, ChainModeGoesOnAsTheSuccessors) {
    MAPOBJ* o = Make(0);
    o->SetMode(ANIM_MODE_CHAIN);
    MAPOBJ* second = Make(1);
    second->SetMode(ANIM_MODE_CHAIN);
    MAPOBJ* third = Make(2);
    // Appending goes to the end of the chain, so third hangs on second, not on o. The chain
    // belongs to o from here, and the test deletes neither of them itself.
    o->AppendSuccessor(second);
    o->AppendSuccessor(third);
    EXPECT_EQ(o->GetSuccessor(), second);
    EXPECT_EQ(second->GetSuccessor(), third);
    // Only o is placed, so the square checked after the handover can't have come from a successor.
    o->Place(4, 4, 0, 0, 0);
    o->Advance(); // frame 0 of the one-frame animation
    o->Advance(); // past its end: now the two-frame animation, at frame 0
    EXPECT_EQ(o->GetFrameCount(), 2u);
    EXPECT_EQ(o->GetAnimIndex(), 1u);
    EXPECT_EQ(o->GetSuccessor(), third);
    uint32_t square[3];
    o->GetSquare(square);
    EXPECT_EQ(square[0], 4u) << "the object keeps its square";
    // These steps show frame 1 of the two-frame animation, then pass its end into frame 0 of the
    // third, then show its frame 1.
    o->Advance();
    o->Advance();
    o->Advance();
    EXPECT_EQ(o->GetFrameCount(), 3u);
    EXPECT_EQ(o->GetSuccessor(), nullptr);
    delete o; // the whole chain with it; the sanitizers catch a leak or a double free
}

TEST_F(MapObjTest, FrameScrollAndTheStateRecord) {
    MAPOBJ* o = Make(4);
    int32_t dx = 99, dy = 99;
    // A refused call leaves dx and dy untouched, which the 99 shows.
    EXPECT_EQ(o->GetFrameScroll(&dx, &dy), 0) << "before the first step";
    EXPECT_EQ(dx, 99);
    o->Advance();
    o->Advance();
    ASSERT_EQ(o->GetFrameScroll(&dx, &dy), 1);
    EXPECT_EQ(dx, 8);
    EXPECT_EQ(dy, 4);

    o->Place(7, 3, 1, 2, -1);
    o->SetFacing(DIR_LEFT);
    o->SetMode(ANIM_MODE_HOLD);
    o->SetDelay(5);
    MAPOBJSTATE* r = o->MakeStateRecord();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->length, 48u);
    EXPECT_EQ(r->animIndex, 4u);
    MAPOBJ* copy = Make(0);
    // The copy takes the record's frame, mode, delay and place but stays on animation 0, so a
    // caller who wants the recorded animation must make the object with it. The equal depth key
    // shows that the facing's share is carried over although GetFacing answers -1.
    ASSERT_EQ(copy->LoadStateRecord(r), 1);
    EXPECT_EQ(copy->GetDepthKey(), o->GetDepthKey());
    EXPECT_EQ(copy->GetFacing(), -1) << "the facing is forgotten, its bias kept";
    EXPECT_EQ(copy->GetFrame(), 1);
    EXPECT_EQ(copy->GetMode(), (uint32_t)ANIM_MODE_HOLD);
    EXPECT_EQ(copy->GetDelay(), 5);
    int32_t x1, y1, x2, y2;
    o->GetPosition(&x1, &y1);
    copy->GetPosition(&x2, &y2);
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(y1, y2);
    EXPECT_EQ(copy->GetAnimIndex(), 0u) << "the record's animation is not applied";
    MemFree(r);
    delete copy;
    delete o;
}

TEST_F(MapObjTest, APictureObjectDrawsItsCopyAndNeverEnds) {
    PICTURE* target = CreatePicture(64, 64, 0);
    PICTURE* source = CreatePicture(8, 8, 77);
    PICMAPOBJ* o = new PICMAPOBJ(0, source);
    // Refilling the source after construction tells a copy from a shared picture: a shared one
    // would draw 1 instead of 77.
    FillPicture(source, 1); // the object has its own copy
    o->SetTarget(target);
    o->SetPosition(10, 20);
    o->SetDrawOffset(3, 4);
    EXPECT_EQ(o->BuildFrame(1), 1);
    // Position plus draw offset gives the top left corner, (10 + 3, 20 + 4); the pixel to its left
    // stays 0.
    EXPECT_EQ(At(target, 13, 24), 77);
    EXPECT_EQ(At(target, 12, 24), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(o->Advance(), 1);
    delete o;
    FreePicture(source);
    FreePicture(target);
}
} // namespace
