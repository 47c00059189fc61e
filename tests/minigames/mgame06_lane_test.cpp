// The symbol ladder's lane over the sample packs: rows that never hold one symbol twice, the
// questions in the row ahead, answers only when the lane is ready and has stopped scrolling
// (held directions answer again), the answers of keyboards and of the mouse, the scroll's
// offsets, a right landing that marks and lights its tile until its row is refilled, and a wrong
// one that stumbles drawn on odd frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim_seq.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "minigames/mg06_lane.h"
#include "minigames/minigame_pictures.h"
#include "tests/minigames/minigame_fixture.h"

namespace {
// A pad that reports itself as the mouse.
class Mg06Lane : public MiniGameTest {
protected:
    // A lane is built from pointers to both packs, so they are opened before a test body can make
    // one. A failed open stops the test here instead of leaving it to run on an unopened pack.
    void SetUp() override {
        MiniGameTest::SetUp();
        ASSERT_EQ(sprites.Open(MG06_SPRITE_PACK_NAME, 0x28000, 0), 1);
        ASSERT_EQ(anims.Open(MG06_ANIM_PACK_NAME, 0x2000, 0), 1);
    }
    // Puts the lane straight into the ready state, so that its first Step can already take an
    // answer. The caller owns the lane and deletes it.
    MG06LANE* NewLane(uint32_t seat) {
        MG06LANE* lane = new MG06LANE(seat, &sprites, &anims);
        lane->SetState(LANE_READY);
        return lane;
    }
    // The answer that lands on the question's symbol.
    static uint32_t RightAnswer(const MG06LANE& lane) {
        // Slots lie in pairs, the even one on the left and the odd one on the right: question 6 is
        // answered left, question 7 right.
        return lane.GetQuestion() % 2 ? MG06_ANSWER_RIGHT : MG06_ANSWER_LEFT;
    }
    // The mask keeps other bits of a slot, such as the hit mark, out of the comparison. A failed
    // ASSERT leaves only this helper, so a caller that loops has to look at HasFatalFailure
    // itself.
    static void ExpectRowsDiffer(const MG06LANE& lane) {
        for (int row = 0; row < 7; ++row)
            ASSERT_NE(lane.GetSlot(2 * row) & MG06_SYMBOL_BITS,
                      lane.GetSlot(2 * row + 1) & MG06_SYMBOL_BITS)
                << "row of slots " << 2 * row;
    }
    // Steps until the jump has landed; the frames it took.
    static int StepToLanding(MG06LANE* lane) {
        int frames = 0;
        // The limit keeps a jump that never lands from hanging the test; callers check the state
        // afterwards.
        while (lane->GetState() == LANE_JUMP && frames < 1000) {
            lane->Step();
            ++frames;
        }
        return frames;
    }

    RESPACK sprites, anims;
};

TEST_F(Mg06Lane, RowsNeverHoldOneSymbolTwiceAndQuestionsStandInTheRowAhead) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        SeedRandom(seed);
        MG06LANE lane(2, &sprites, &anims);
        ExpectRowsDiffer(lane);
        EXPECT_TRUE(lane.GetQuestion() == 6 || lane.GetQuestion() == 7) << lane.GetQuestion();
    }
    SeedRandom(7);
    MG06LANE* lane = NewLane(2); // a computer seat, answering whenever it may
    int landings = 0, frames = 0;
    while (landings < 10000 && frames < 400000) {
        const uint8_t before = lane->GetState();
        lane->Step();
        ++frames;
        if (before != LANE_JUMP && lane->GetState() == LANE_JUMP) {
            // The 14 slots form a ring and the row ahead starts six slots after the top one: a top
            // of 12 gives 18 % 14 = 4, so the question must be slot 4 or 5. The top is read after
            // the step that began the jump.
            const int row3 = (lane->GetTop() + 6) % 14;
            ASSERT_TRUE(lane->GetQuestion() == row3 || lane->GetQuestion() == row3 + 1);
        }
        if (before == LANE_JUMP && lane->GetState() != LANE_JUMP) {
            ++landings;
            ExpectRowsDiffer(*lane);
            if (HasFatalFailure()) break;
        }
    }
    EXPECT_EQ(landings, 10000);
    // The bound of 5000 is well below the 7500 or so expected, so the random draws have room to
    // vary.
    EXPECT_GT(lane->GetScore(), 10000 / 2) << "about three answers in four are right";
    delete lane;
}

TEST_F(Mg06Lane, AnswersComeOnlyWhenReadyAndStillAndAHeldDirectionAnswersAgain) {
    for (uint32_t seat : {0u, 2u}) { // a person holding Left; a computer
        SCOPED_TRACE(seat);
        pads[0].Set(PAD_LEFT, 0);
        MG06LANE* lane = NewLane(seat);
        int answers = 0;
        for (int frame = 0; frame < 400; ++frame) {
            // Both values are read before the step, which may change them. An answer shows as a
            // changed top, and comparing it with the permission works both ways: no answer while
            // jumping or scrolling, and none missed when one is allowed.
            const bool allowed = lane->GetState() == LANE_READY && lane->GetScrollFrames() == 0;
            const int8_t top = lane->GetTop();
            lane->Step();
            const bool answered = lane->GetTop() != top;
            ASSERT_EQ(answered, allowed) << "frame " << frame;
            answers += answered;
        }
        EXPECT_GE(answers, 20);
        delete lane;
    }
}

TEST_F(Mg06Lane, OnlyOneDirectionAloneAnswersAndTheMouseAnswersWithItsButtons) {
    MOUSEPAD mouse;
    const struct {
        bool mouse;
        uint32_t directions, buttons;
        // The values 1 and 0 match what IsOnLeft returns, so they can be compared directly. With
        // both mouse buttons down, button 2 decides.
        int side; // -1 none, 1 the runner ends on the left, 0 on the right
    } cases[] = {
        {false, PAD_LEFT, 0, 1},
        {false, PAD_RIGHT, 0, 0},
        {false, PAD_LEFT | PAD_UP, 0, -1},
        {false, PAD_RIGHT | PAD_DOWN, 0, -1},
        {false, PAD_LEFT | PAD_RIGHT, 0, -1},
        {false, 0, PAD_BUTTON1 | PAD_BUTTON2, -1},
        {true, 0, PAD_BUTTON1, 1},
        {true, 0, PAD_BUTTON2, 0},
        {true, 0, PAD_BUTTON1 | PAD_BUTTON2, 0},
        {true, PAD_LEFT, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mouse << " " << c.directions << " " << c.buttons);
        SCRIPTPAD* pad = c.mouse ? &mouse : &pads[0];
        g_Players[0]->SetController(pad);
        pad->Set(0, 0);
        pad->Set(c.directions, c.buttons);
        MG06LANE* lane = NewLane(0);
        lane->Step();
        EXPECT_EQ(lane->GetState(), c.side < 0 ? LANE_READY : LANE_JUMP);
        if (c.side >= 0) {
            EXPECT_EQ(lane->IsOnLeft(), c.side);
        }
        delete lane;
    }
    // The mouse pad is local to this test, so the player must not keep pointing to it after the
    // test returns.
    g_Players[0]->SetController(&pads[0]);
}

TEST_F(Mg06Lane, TheLadderJumpsUpARowAndSlidesBackSixPixelsAFrame) {
    MG06LANE* lane = NewLane(2);
    std::vector<int32_t> offsets = {lane->GetScrollOffset()};
    for (int frame = 0; frame < 10; ++frame) {
        lane->Step();
        offsets.push_back(lane->GetScrollOffset());
    }
    // The first entry is from before any step. The first step answers and shifts the ladder by a
    // whole row of 54 pixels, and nine steps of 6 bring it back to 0.
    EXPECT_EQ(offsets, (std::vector<int32_t>{0, -54, -48, -42, -36, -30, -24, -18, -12, -6, 0}));
    delete lane;
}

TEST_F(Mg06Lane, ARightLandingScoresAndStaysLitUntilItsRowIsRefilled) {
    PICTURE* hitTile = LoadMg06Picture(&sprites, MG06_PIC_HIT_TILE);
    PICTURE* symbols[MG06_SYMBOL_PICTURES];
    for (int i = 0; i < MG06_SYMBOL_PICTURES; ++i)
        symbols[i] = LoadMg06Picture(&sprites, MG06_PIC_SYMBOLS + i);
    MG06LANE* lane = NewLane(0);
    lane->SetSymbolPictures(symbols);
    const int marked = lane->GetQuestion();
    for (int answer = 1; answer <= 3; ++answer) {
        SCOPED_TRACE(answer);
        pads[0].Set(RightAnswer(*lane), 0);
        lane->Step();
        // The direction is let go after one step, since a held one would answer again as soon as
        // the lane allowed it.
        pads[0].Set(0, 0);
        ASSERT_EQ(lane->GetState(), LANE_JUMP);
        StepToLanding(lane);
        ASSERT_EQ(lane->GetState(), LANE_READY);
        EXPECT_EQ(lane->GetScore(), answer);
        // The pixel position worked out below holds only for a ladder at rest, so the scroll has
        // to run out first.
        while (lane->GetScrollFrames() > 0)
            lane->Step();
        const bool lit = answer < 3; // the third landing refills the row it stands in
        EXPECT_EQ((lane->GetSlot(marked) & MG06_HIT_MARK) != 0, lit);
        // The slot's place on screen counted from the top one; adding 14 keeps the remainder from
        // going negative. Slot 6 under a top of 12 gives 8, which is the left column of row 4, so
        // y is 4 * 54 + 48 = 264.
        const int k = (marked - lane->GetTop() + 14) % 14;
        const int x = MG06_LANE_X + (k % 2) * 79 + 5, y = (k / 2) * 54 + 48;
        lane->Draw(MG06_LANE_X);
        // One pixel stands for the tile: it must equal the hit picture's while lit and differ from
        // it once the row is refilled.
        EXPECT_EQ(At(g_Backdrop1, x, y) == At(hitTile, 5, 48), lit) << "the lit tile";
    }
    // The lane was given these pictures, so it goes before they are freed.
    delete lane;
    FreeMiniGamePictures(symbols, MG06_SYMBOL_PICTURES);
    FreePicture(hitTile);
}

TEST_F(Mg06Lane, AWrongLandingStumblesDrawnOnOddFramesOnly) {
    MG06LANE* lane = NewLane(0);
    // A row never holds one symbol twice, so the side opposite the right answer is sure to miss.
    const uint32_t wrong =
        RightAnswer(*lane) == MG06_ANSWER_LEFT ? MG06_ANSWER_RIGHT : MG06_ANSWER_LEFT;
    pads[0].Set(wrong, 0);
    lane->Step();
    pads[0].Set(0, 0);
    StepToLanding(lane);
    ASSERT_EQ(lane->GetState(), LANE_MISS);
    int frames = 0;
    for (; lane->GetState() == LANE_MISS && frames < 1000; ++frames) {
        // Fetched anew each time round, because a change of state can replace the lane's
        // animation.
        const ANIMSEQ* anim = lane->GetAnimation();
        EXPECT_EQ(anim->IsVisible(), (uint32_t)(anim->GetFrame() % 2)) << "frame " << frames;
        lane->Step();
    }
    EXPECT_GE(frames, 8) << "the stumble shows";
    EXPECT_EQ(lane->GetState(), LANE_READY);
    EXPECT_EQ(lane->GetScore(), 0);
    // The blinking must not leave the runner hidden once it has recovered.
    EXPECT_EQ(lane->GetAnimation()->IsVisible(), 1u);
    delete lane;
}
} // namespace

namespace {
TEST_F(Mg06Lane, ALinkedRunnerIsTheCurrentOneInTheListAndLeavesItWithTheLane) {
    NODELIST list;
    list.Init();
    MG06LANE* lane = NewLane(0);
    lane->Link(&list);
    ASSERT_EQ(list.Count(), 1u);
    // Each state set here may swap the runner's animation, so the list must follow with exactly
    // one entry, the new one.
    for (uint8_t state : {LANE_MISS, LANE_READY, LANE_IDLE}) {
        lane->SetState(state);
        ASSERT_EQ(list.Count(), 1u);
        EXPECT_EQ(list.At(0), lane->GetAnimation()) << "never the animation just freed";
    }
    delete lane;
    EXPECT_EQ(list.Count(), 0u);
}
} // namespace
