// Animation sequences over packs made by the data builder: stepping through the modes and
// directions with delays and markers, frame sounds, the part cap, the image-table strategies,
// where parts land in the target, and damaged entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim_seq.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/sound.h"
#include "platform/audio_headless.h"
#include "tests/engine/pack_fixture.h"
#include "tests/engine/screen_fixture.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"

namespace {
// Checks animation sequences from pack bytes to pixels: helpers build image and animation entries
// in memory, the fixture writes them to two packs, and a sequence over both draws into a 64 x 32
// picture that the tests read back. The order matters: both packs must be open before a sequence
// is made from them, and a step comes before the build that draws the frame and raises its
// markers. Results are compared as a short string of frames and markers, or as pixels, part counts
// and audio events. Sequences end within the test body, before the fixture frees the picture they
// were given.
constexpr int kImages = 4;

// Image i: (2 + i) x 2 pixels of colour 10 + i, hot spot (i, -i).
BYTES ImageEntry(int i) {
    IMAGE8 im;
    im.width = 2 + i;
    im.height = 2;
    // Colours run from 10 to 13 and are never 0, so one pixel tells which image was drawn, and 0
    // means that nothing was.
    im.pixels.assign((size_t)im.width * im.height, (uint8_t)(10 + i));
    return BuildImageEntry(im, IMAGE_ENTRY_RLE, true, (int16_t)i, (int16_t)-i);
}

// A sequence of `frames` frames, each drawing image 0 at (frame, 0), with extra records.
ANIMWRITEENTRY Frames(uint32_t frames, std::vector<ANIMWRITERECORD> extra = {}) {
    ANIMWRITEENTRY e;
    e.frameCount = frames;
    for (int i = 0; i < kImages; ++i)
        e.imageIds.push_back((uint32_t)i);
    // The x position equals the frame number, so the place of the 2-pixel image also shows which
    // frame was drawn.
    for (uint32_t f = 0; f < frames; ++f)
        e.records.push_back(AnimPart((uint16_t)f, 0, (int16_t)f, 0));
    // The extra records go after all the parts, so this list is not in frame order when an extra
    // belongs to an early frame.
    e.records.insert(e.records.end(), extra.begin(), extra.end());
    return e;
}

class AnimSeqTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        std::vector<BYTES> images;
        for (int i = 0; i < kImages; ++i)
            images.push_back(ImageEntry(i));
        WritePack("images.dat", images);
        target_ = CreatePicture(64, 32, 0);
        ASSERT_NE(nullptr, target_);
    }
    void TearDown() override {
        FreePicture(target_);
        delete g_Sound;
        g_Sound = nullptr;
    }
    // Writes the animation pack and opens both packs.
    void Entries(const std::vector<BYTES>& entries) {
        // The animation pack differs from test to test and is written here, while the image pack
        // was already written by SetUp.
        WritePack("anim.dat", entries);
        ASSERT_EQ(1, anims_.Open("anim.dat", 65536, 0));
        ASSERT_EQ(1, bank_.Open("images.dat", 65536, 0));
    }
    void Entry(const ANIMWRITEENTRY& e) { Entries({AnimWriteEntry(e)}); }
    ANIMSEQ* Make(uint32_t flags = 0, int index = 0) {
        return new ANIMSEQ(&anims_, &bank_, index, target_, flags);
    }
    // The number of times the image bank handed out an entry.
    uint32_t Fetches() {
        uint32_t loaded = 0;
        for (int i = 0; i < kImages; ++i)
            loaded += bank_.IsCached(i) ? 1 : 0;
        // The first fetch of an image leaves it cached and later ones count as hits. Two images
        // fetched three times each give 2 cached + 4 hits = 6. The sum is right only while no
        // image drops out of the cache.
        return bank_.GetHits() + loaded;
    }
    void StartSound() {
        // Eight effects, so the sound numbers 2 and 3 used by the frame records exist in the bank.
        std::vector<BYTES> effects(8, BYTES(64, 0x80));
        WritePack("sfx.dat", effects);
        g_Sound = new SOUNDOBJ();
        ASSERT_EQ(0u, g_Sound->Init());
        ASSERT_NE(0, g_Sound->OpenBank("sfx.dat", 65536));
        // Comes last, so that events from opening the sound are not counted as frame sounds.
        PlatHeadlessClearAudioEvents();
    }
    int SoundsStarted() {
        int n = 0;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            n += e.kind == PLAT_AUDIO_EV_PLAY;
        // Counts over the whole event log, so a test clears the log before the steps it wants to
        // measure.
        return n;
    }
    // The 64 is the width of the picture made in SetUp; the two must change together.
    uint8_t At(int x, int y) { return Pixels(target_)[(size_t)y * 64 + x]; }

    RESPACK anims_, bank_;
    PICTURE* target_ = nullptr;
};

// Steps the way a layer does (step, then draw) and writes what each step shows: the frame, or
// "x" once inactive, then "@code" for a marker taken.
std::string Play(ANIMSEQ* s, int steps) {
    std::string out;
    for (int i = 0; i < steps; ++i) {
        int active = s->Advance();
        // The build also runs after the sequence has gone inactive. An end marker can still be
        // pending then, which is how "x@101" arises.
        s->BuildFrame(1);
        if (i) out += ' ';
        out += active ? std::to_string(s->GetFrame()) : std::string("x");
        if (s->HasMarker()) {
            out += '@';
            // Taking the marker clears it, so a marker shown at a later step was raised anew.
            out += std::to_string(s->TakeMarker());
        }
    }
    return out;
}
} // namespace

TEST_F(AnimSeqTest, ModesDirectionsDelaysAndMarkers) {
    struct Case {
        const char* name;
        uint32_t mode;
        bool backward;
        uint32_t frames;
        int delay;
        std::vector<ANIMWRITERECORD> extra;
        int steps;
        const char* expected;
    };
    // Code 101 is the end marker. In "once" it comes twice: with frame 2, the last one, and again
    // on the step that passes the end. Three frames played backward from a new sequence show frame
    // 1 first, not 2. With a delay of 3, three steps report frame -1 while still active, and frame
    // 0 follows on the fourth.
    const Case cases[] = {
        {"loop", ANIM_MODE_LOOP, false, 3, 0, {}, 7, "0 1 2@101 0 1 2@101 0"},
        {"once", ANIM_MODE_ONCE, false, 3, 0, {}, 5, "0 1 2@101 x@101 x"},
        {"hold", ANIM_MODE_HOLD, false, 3, 0, {}, 5, "0 1 2@101 2@101 2@101"},
        {"loop backward", ANIM_MODE_LOOP, true, 3, 0, {}, 6, "1 0@101 2 1 0@101 2"},
        {"once backward", ANIM_MODE_ONCE, true, 3, 0, {}, 4, "1 0@101 x x"},
        {"hold backward", ANIM_MODE_HOLD, true, 3, 0, {}, 4, "1 0@101 0@101 0@101"},
        {"one frame", ANIM_MODE_LOOP, false, 1, 0, {}, 3, "0@101 0@101 0@101"},
        {"delay", ANIM_MODE_LOOP, false, 3, 3, {}, 6, "-1 -1 -1 0 1 2@101"},
        {"data marker",
         ANIM_MODE_LOOP,
         false,
         4,
         0,
         {AnimMarker(1, 102)},
         6,
         "0 1@102 2 3@101 0 1@102"},
        {"later marker wins",
         ANIM_MODE_LOOP,
         false,
         3,
         0,
         {AnimMarker(0, 111), AnimMarker(0, 112)},
         2,
         "0@112 1"},
        {"end replaces a data marker",
         ANIM_MODE_LOOP,
         false,
         3,
         0,
         {AnimMarker(1, 111)},
         3,
         "0 1@111 2@101"},
    };
    std::vector<BYTES> entries;
    for (const Case& c : cases)
        entries.push_back(AnimWriteEntry(Frames(c.frames, c.extra)));
    Entries(entries);
    int index = 0;
    for (const Case& c : cases) {
        // Entries were written in the order of the cases, so the running index pairs each case
        // with its own entry.
        ANIMSEQ* s = Make(0, index++);
        s->SetMode(c.mode);
        if (c.backward) s->SetDirection(0);
        s->SetDelay(c.delay);
        EXPECT_EQ(c.expected, Play(s, c.steps)) << c.name;
        delete s;
    }
}

TEST_F(AnimSeqTest, ALoopRaisesOneEndMarkerPerCycle) {
    Entry(Frames(4));
    ANIMSEQ* s = Make();
    int ends = 0;
    for (int step = 0; step < 40; ++step) {
        s->Advance();
        s->BuildFrame(1);
        s->BuildFrame(1); // a frame drawn twice raises nothing twice
        if (s->HasMarker()) ends += s->TakeMarker() == ANIM_MARKER_END;
    }
    // 40 steps over 4 frames make 10 cycles, with one end marker in each.
    EXPECT_EQ(10, ends);
    EXPECT_EQ(0u, s->HasMarker());
    delete s;
}

TEST_F(AnimSeqTest, CodesRunOnceAfterEachStepAndPauseHolds) {
    Entry(Frames(3, {AnimMarker(1, 111), AnimPause(1)}));
    ANIMSEQ* s = Make();
    EXPECT_EQ("0 1@111 1 1", Play(s, 4)); // paused on frame 1, its marker not raised again
    // The pause record works through the delay: it sets the hold value, and the sequence stays on
    // its frame until the delay is set again.
    EXPECT_EQ(ANIM_DELAY_HOLD, s->GetDelay());
    s->SetDelay(0);
    // Frame 1 is entered anew after the loop, so its marker and its pause both take effect a
    // second time.
    EXPECT_EQ("2@101 0 1@111 1", Play(s, 4));
    delete s;
}

TEST_F(AnimSeqTest, FrameSoundsFollowDirectionVisibilityAndChannels) {
    StartSound();
    Entry(Frames(3, {AnimSound(1, 2, 300), AnimSound(1, 3, 0, true), AnimMarker(2, 120)}));
    ANIMSEQ* s = Make();
    s->SetVisible(0);
    // Frame 2 is the last frame and also carries marker 120; the step reports 120, not the end
    // marker 101.
    EXPECT_EQ("0 1 2@120", Play(s, 3)); // invisible: still sounds and marks
    // Frame 1 has a forward and a backward sound, and only the forward one starts.
    EXPECT_EQ(1, SoundsStarted());
    DRAWPART part;
    s->FirstDrawPart();
    EXPECT_EQ(0, s->NextDrawPart(&part)) << "an invisible sequence draws no parts";
    EXPECT_EQ(0, At(0, 0));

    s->SetDirection(0); // backward: only the backward sound of frame 1
    PlatHeadlessClearAudioEvents();
    Play(s, 1);
    EXPECT_EQ(1, SoundsStarted());

    s->SetDirection(1);
    s->SetSoundOff(1);
    PlatHeadlessClearAudioEvents();
    EXPECT_NE(Play(s, 2).find("2@120"), std::string::npos) << "silent, its markers go on";
    EXPECT_EQ(0, SoundsStarted());
    s->SetDirection(0); // the backward sound too
    Play(s, 2);
    EXPECT_EQ(0, SoundsStarted());

    s->SetSoundOff(0);
    s->SetDirection(1);
    // Takes channels until the call returns a negative number, which means none is left; the work
    // is all in the condition.
    while (g_Sound->AllocChannel() >= 0) {
    }
    PlatHeadlessClearAudioEvents();
    Play(s, 2);
    EXPECT_EQ(0, SoundsStarted()) << "no free channel: nothing plays";
    delete s;
}

TEST_F(AnimSeqTest, AFrameDrawsAtMostTwentyParts) {
    ANIMWRITEENTRY e;
    e.frameCount = 1;
    e.imageIds = {0};
    for (int i = 0; i < 25; ++i)
        e.records.push_back(AnimPart(0, 0, (int16_t)(2 * i), 10));
    e.records.push_back(AnimMarker(0, 130)); // after the cap: never reached
    Entry(e);
    ANIMSEQ* s = Make();
    s->Advance();
    s->BuildFrame(1);
    int parts = 0;
    DRAWPART part;
    s->FirstDrawPart();
    while (s->NextDrawPart(&part))
        ++parts;
    EXPECT_EQ(20, parts);
    // Parts are 2 pixels wide and 2 apart, so 20 of them cover x = 0 to 39. The 21st would have
    // started at x = 40.
    EXPECT_EQ(10, At(39, 10));
    EXPECT_EQ(0, At(40, 10));
    // The only frame is also the last, so the end marker 101 is pending; 130 would mean that
    // records after the cap had been read.
    EXPECT_EQ(101u, s->TakeMarker());
    delete s;
}

TEST_F(AnimSeqTest, ImageTablesEagerLazyKeptAndNone) {
    ANIMWRITEENTRY e;
    e.frameCount = 1;
    e.imageIds = {0, 1, 2};
    e.records = {AnimPart(0, 0, 0, 0), AnimPart(0, 2, 10, 10)}; // image 1 is never drawn
    Entry(e);
    // Without flags the constructor fetches all three images, the undrawn one included. Lazy
    // fetches the two drawn images at each build, 3 x 2 = 6, and holds neither afterwards. Lazy
    // with keep fetches those two once.
    struct Case {
        uint32_t flags;
        uint32_t fetchesAfterLoad, fetchesAfterThreeBuilds;
        bool heldAfterBuild;
    } cases[] = {
        {0, 3, 3, true},
        {ANIM_FLAG_LAZY, 0, 6, false},
        {ANIM_FLAG_LAZY | ANIM_FLAG_KEEP, 0, 2, true},
        {ANIM_FLAG_NOIMAGES, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        ASSERT_EQ(1, bank_.Open("images.dat", 65536, 0)); // a fresh cache and fresh counts
        ANIMSEQ* s = Make(c.flags);
        EXPECT_EQ(c.fetchesAfterLoad, Fetches());
        s->Advance();
        for (int i = 0; i < 3; ++i)
            s->BuildFrame(1);
        EXPECT_EQ(c.fetchesAfterThreeBuilds, Fetches());
        EXPECT_EQ(c.heldAfterBuild, s->GetImage(0)->picture != nullptr);
        // Image 2 is 4 x 2 with hot spot (2, -2), so placed at (10, 10) it covers x 12 to 15 and y
        // 8 to 9.
        EXPECT_EQ(c.flags != ANIM_FLAG_NOIMAGES ? 12 : 0, At(12, 9)) << "image 2 drawn";
        // Wipes the picture, or the case without images would find the pixels of the case before
        // it.
        FillPicture(target_, 0);
        delete s;
    }
}

TEST_F(AnimSeqTest, PartsLandAtPositionHotSpotOffsetsAndScale) {
    ANIMWRITEENTRY e;
    e.frameCount = 1;
    e.imageIds = {3}; // 5 x 2, hot spot (3, -3)
    e.records = {AnimPart(0, 0, -3, 4, 1)};
    Entry(e);
    ANIMSEQ* s = Make();
    s->SetPosition(20, 10);
    s->SetDrawOffset(2, 1);
    s->SetOffset(-1, 3);
    s->SetScale(1.5f, 1.0f);
    s->SetDepthKey(12345);
    s->Advance();
    s->BuildFrame(1);
    // x: trunc(-3 x 1.5) = -4, + 20 + 3 + 2 - 1 = 20; y: 4 + 10 - 3 + 1 + 3 = 15.
    DRAWPART part;
    s->FirstDrawPart();
    ASSERT_EQ(1, s->NextDrawPart(&part));
    EXPECT_EQ(20, part.dx);
    EXPECT_EQ(15, part.dy);
    // The scale of 1.5 moves the part's position only; the image keeps its own width of 5.
    EXPECT_EQ(5, part.w);
    EXPECT_EQ(2, part.h);
    EXPECT_EQ(13, At(20, 15));
    EXPECT_EQ(13, At(24, 16));
    EXPECT_EQ(0, At(19, 15));
    EXPECT_EQ(0, At(25, 15));
    EXPECT_EQ(0, At(20, 14));
    EXPECT_EQ(1, s->GetImage(0)->picture->level) << "the record's blend level";
    s->SetBlendMode(2);
    // The level is written into the picture during a build, so the override shows only after
    // another one.
    s->BuildFrame(1);
    EXPECT_EQ(2, s->GetImage(0)->picture->level) << "the override wins";
    EXPECT_EQ(12345u, s->GetDepthKey());
    delete s;
}

TEST_F(AnimSeqTest, FindFrameByMarker) {
    Entries(
        {AnimWriteEntry(Frames(6, {AnimMarker(1, 102), AnimMarker(4, 102)})), AnimWriteEntry([] {
             ANIMWRITEENTRY e = Frames(0);
             e.frameCount = 4;
             e.records = {AnimPart(0, 0, 0, 0), AnimPart(2, 0, 0, 0), AnimMarker(2, 102)};
             return e;
         }())});
    ANIMSEQ* s = Make();
    // The second argument counts matches from 0, so 1 means the marker on frame 4. The third
    // shifts the result by itself less 1: 0 gives frame 3, 1 gives 4 and 2 gives 5. The search
    // also moves the sequence to the frame found, or to -1 when there is none.
    EXPECT_EQ(4, s->FindFrameByMarker(102, 1, 1));
    EXPECT_EQ(4, s->GetFrame());
    EXPECT_EQ(3, s->FindFrameByMarker(102, 1, 0));
    EXPECT_EQ(5, s->FindFrameByMarker(102, 1, 2));
    EXPECT_EQ(0, s->FindFrameByMarker(102, 0, 0));
    EXPECT_EQ(-1, s->FindFrameByMarker(102, 2, 1)) << "a third marker is not there";
    EXPECT_EQ(-1, s->GetFrame());
    delete s;
    s = Make(0, 1);
    s->SetFrame(3);
    EXPECT_EQ(0, s->FindFrameByMarker(102, 0, 1)) << "frame 1 has no records: the search stops";
    // Unlike a marker that is not found, a search that stops early leaves the current frame alone.
    EXPECT_EQ(3, s->GetFrame());
    delete s;
}

TEST_F(AnimSeqTest, DamagedEntriesGiveEmptyInactiveSequences) {
    BYTES good = AnimWriteEntry(Frames(3));
    // Overwrites two bytes of a good entry, low byte first, so each case differs from a valid
    // entry in one field.
    auto patched = [&](size_t at, uint16_t v) {
        BYTES b = good;
        b[at] = (uint8_t)v;
        b[at + 1] = (uint8_t)(v >> 8);
        return b;
    };
    // The record list follows a 20-byte header and four 4-byte image ids, so it starts at 36.
    // Records are 14 bytes, frame first and image index at + 2: the third record's frame is at 36
    // + 28 = 64.
    const size_t list = 20 + 4 * kImages;
    std::vector<BYTES> entries = {
        patched(list + 2, 9),                   // image index beyond the table
        BYTES(good.begin(), good.end() - 20),   // last records cut off
        patched(list + 28, 0),                  // frames 0, 1, 0: out of order
        patched(list + 14, 3),                  // frame 3 of a 3-frame entry
        patched(0, 0xF000),                     // list offset beyond the entry
        patched(16, 0xFFFF),                    // image table beyond the entry
        BYTES(good.begin(), good.begin() + 12), // shorter than the header
    };
    Entries(entries);
    for (int i = 0; i <= (int)entries.size(); ++i) { // the last index names no entry at all
        SCOPED_TRACE(i);
        ANIMSEQ* s = Make(0, i);
        EXPECT_EQ(0u, s->IsActive());
        EXPECT_EQ(0u, s->GetFrameCount());
        EXPECT_EQ(0, s->Advance());
        EXPECT_EQ(0, s->BuildFrame(1));
        EXPECT_EQ(-1, s->FindFrameByMarker(101, 0, 1));
        delete s;
    }
    EXPECT_EQ(0, At(0, 0));
}

TEST_F(AnimSeqTest, EmptySequenceAndRestart) {
    ANIMSEQ empty;
    EXPECT_EQ(0, empty.GetFrame());
    // A sequence made without a pack counts as active although it has nothing to build, unlike one
    // made from a damaged entry.
    EXPECT_EQ(1u, empty.IsActive());
    EXPECT_EQ(0, empty.BuildFrame(1));
    Entry(Frames(2));
    ANIMSEQ* s = Make();
    s->SetMode(ANIM_MODE_ONCE);
    EXPECT_EQ("0 1@101 x@101", Play(s, 3));
    s->Restart();
    // Restart keeps the mode: the step past the end below still goes inactive instead of looping.
    EXPECT_EQ("0 1@101", Play(s, 2));
    s->SetFrame(7); // a frame beyond the end counts as passing the end
    EXPECT_EQ("x@101", Play(s, 1));
    delete s;
}

TEST_F(AnimSeqTest, ChainModeContinuesAsTheChainedSequence) {
    Entries({AnimWriteEntry(Frames(3)), AnimWriteEntry(Frames(2))});
    ANIMSEQ* s = Make();
    // Only s is deleted at the end; the appended sequence is handed over to it and must not be
    // deleted here.
    s->AppendChain(Make(0, 1));
    ASSERT_NE(nullptr, s->GetChain());
    s->SetMode(ANIM_MODE_CHAIN);
    // After its own three frames, s takes on the two frames of the chained entry and then loops
    // over them. The chain is used up, so GetChain returns null.
    EXPECT_EQ("0 1 2@101 0 1@101 0 1@101", Play(s, 7));
    EXPECT_EQ(2u, s->GetFrameCount());
    EXPECT_EQ(nullptr, s->GetChain());
    ANIMSEQ copy;
    s->CopyDrawParts(&copy);
    DRAWPART part;
    copy.FirstDrawPart();
    EXPECT_EQ(1, copy.NextDrawPart(&part));
    s->DropLastFrame(1);
    EXPECT_EQ(1u, s->GetFrameCount());
    delete s;
}

TEST_F(AnimSeqTest, ASpriteLayerStepsThenDrawsEachPresentedFrame) {
    Entry(Frames(3));
    g_FullScreen = 1;
    g_Screen = new SCREENOBJ();
    ASSERT_EQ(1, g_Screen->Init(0, 40, 0));
    ANIMSEQ* s = Make();
    s->SetPosition(100, 50);
    // The layer does the stepping, one step per Present, so the test never calls Advance itself.
    ASSERT_EQ(1, g_Screen->SetLayer(5, s, LAYER_SPRITE | LAYER_ADVANCE_BEFORE));
    std::string shown;
    for (int i = 0; i < 4; ++i) {
        FillSurface(g_Screen->GetBackSurface(), 0); // nothing else draws the background
        g_Screen->Present();
        const std::vector<uint8_t>& frame = PlatHeadlessLastFrame();
        // Frame f draws image 0 (2 x 2, colour 10) at x = 100 + f.
        for (int f = 0; f < 3; ++f)
            if (frame[(size_t)50 * 640 + 100 + f] == 10 && frame[(size_t)50 * 640 + 99 + f] != 10)
                shown += std::to_string(f);
        if (s->HasMarker()) shown.append("@").append(std::to_string(s->TakeMarker()));
        shown += " ";
    }
    EXPECT_EQ("0 1 2@101 0 ", shown);
    // The layer still points at the sequence, so it is taken off the screen before it is deleted.
    g_Screen->RemoveObject(s);
    delete s;
    delete g_Screen;
    g_Screen = nullptr;
}
