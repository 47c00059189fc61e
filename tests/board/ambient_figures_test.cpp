// The ambient figures: the train's runs, rests and looping sound with its volume and pan by
// screen place, the runner's turns on one column, the patrol figure's round of its route, the
// shuttle's new look at each end, the flyer's flight over the play area, and the loader that
// makes the figures the map header switches on and refuses those that could not work.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "board/ambient_anim.h"
#include "board/ambient_flyer.h"
#include "board/ambient_mover.h"
#include "board/ambient_parts.h"
#include "board/ambient_shuttle.h"
#include "board/patrol_figure.h"
#include "engine/random.h"
#include "engine/sound.h"
#include "platform/audio_headless.h"
#include "tests/board/board_fixture.h"
#include "tools/wave_writer.h"

namespace {
// The figures' animations, each a four-frame walking cycle of a 16 x 16 square of a colour of
// its own: animation kAnims[i] shows image i of the sprite pack, of colour 20 + i.
const uint32_t kAnims[] = {256, 257, 258, 259, 632, 633, 634, 635, 636,
                           637, 638, 639, 640, 641, 642, 643, 644, 645};
// Packs are indexed by animation number, so the size is the last number, 645, plus one.
const uint32_t kAnimPackSize = 646;
const uint32_t kWalkFrames = 4;

// The flyer's pictures in the second sprite pack: bodies of colour id % 200, a run-length shadow.
const uint32_t kBodies[] = {72, 73, 536, 537, 538};
const uint32_t kShadow = 74;

// Animation 632 stands at index 4 and so has colour 24. An unlisted animation gives -1, which is
// no palette index.
int ColourOf(uint32_t anim) {
    for (uint32_t i = 0; i < sizeof kAnims / sizeof kAnims[0]; ++i)
        if (kAnims[i] == anim) return 20 + (int)i;
    return -1;
}

// One solid colour lets a single pixel tell which picture was drawn and where its corner lies.
IMAGE8 Square(int w, int h, uint8_t colour) {
    IMAGE8 image;
    image.width = w;
    image.height = h;
    image.pixels.assign((size_t)w * h, colour);
    return image;
}

// All four frames show the same image at the same place, so a frame can pass without changing the
// pixels a test looks at.
BYTES WalkCycle(uint32_t image) {
    ANIMWRITEENTRY a;
    a.frameCount = kWalkFrames;
    a.imageIds = {image};
    for (uint16_t f = 0; f < kWalkFrames; ++f)
        a.records.push_back(AnimPart(f, 0, 0, 0));
    return AnimWriteEntry(a);
}

// GetSquare fills three numbers. The third is dropped, as these tests compare column and row only.
std::pair<uint32_t, uint32_t> XY(const MAPOBJ* f) {
    uint32_t sq[3];
    f->GetSquare(sq);
    return {sq[0], sq[1]};
}

// One board frame of a figure: its step, then its drawing.
void Frame(MAPOBJ* f) {
    f->Advance();
    f->BuildFrame(1);
}

// Frames until `done`; their number, or -1 after `limit`.
template <class DONE>
int RunUntil(MAPOBJ* f, DONE done, int limit = 400) {
    for (int i = 1; i <= limit; ++i) {
        // The condition is tested after the frame, so the answer is never 0, and a condition that
        // holds already still costs one frame. Callers therefore check for more than 0.
        Frame(f);
        if (done()) return i;
    }
    return -1;
}

// Seeds the generator with the first seed whose draws satisfy `ok`, then seeds it again.
template <class OK>
bool SeedWhere(OK ok) {
    for (uint32_t s = 1; s < (1u << 22); ++s) {
        SeedRandom(s);
        if (!ok()) continue;
        // Testing the seed used up some of its draws. Seeding again gives the figure made next the
        // very draws that were tested, so nothing else may draw in between.
        SeedRandom(s);
        return true;
    }
    return false;
}

// Writes small packs of known colours and opens them as the global packs that the figures draw
// from. Tests either make a figure directly and delete it themselves, or load a board whose header
// switches figures on.
class AmbientTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        std::vector<BYTES> images;
        for (uint32_t i = 0; i < sizeof kAnims / sizeof kAnims[0]; ++i)
            images.push_back(BuildImageEntry(Square(16, 16, (uint8_t)(20 + i)), IMAGE_ENTRY_KEYED));
        WritePack("sprite1.dat", images);
        // The pack has 539 entries, up to picture 538. Those not filled below stay empty.
        std::vector<BYTES> sprite2(kBodies[4] + 1);
        // The remainder keeps the colour within a byte: picture 536 gets colour 136, picture 72
        // keeps 72.
        for (uint32_t id : kBodies)
            sprite2[id] = BuildImageEntry(Square(16, 16, (uint8_t)(id % 200)), IMAGE_ENTRY_KEYED);
        sprite2[kShadow] = BuildImageEntry(Square(16, 8, (uint8_t)kShadow), IMAGE_ENTRY_RLE);
        WritePack("sprite2.dat", sprite2);
        g_Sprite1Pack = OpenPack("sprite1.dat");
        g_Sprite2Pack = OpenPack("sprite2.dat");
        InstallAnims();
    }
    void TearDown() override {
        // The board goes before the packs, since its figures were made from them.
        delete board;
        board = nullptr;
        for (RESPACK** pack : {&g_AnimePack, &g_Sprite1Pack, &g_Sprite2Pack}) {
            delete *pack;
            *pack = nullptr;
        }
        BoardTest::TearDown();
    }
    RESPACK* OpenPack(const char* name) {
        RESPACK* pack = new RESPACK();
        // A failed open is only recorded, because an ASSERT cannot be used in a function that
        // returns a value. The caller owns the pack.
        EXPECT_NE(pack->Open(name, 1 << 20, 0), 0) << name;
        return pack;
    }
    // The animation pack, without animation `missing` when it is given.
    void InstallAnims(uint32_t missing = 0) {
        std::vector<BYTES> anims(kAnimPackSize);
        // The default 0 is no number in kAnims, so it leaves nothing out. A missing animation
        // keeps its place as an empty entry, and the others keep their numbers.
        for (uint32_t i = 0; i < sizeof kAnims / sizeof kAnims[0]; ++i)
            if (kAnims[i] != missing) anims[kAnims[i]] = WalkCycle(i);
        WritePack("anime.dat", anims);
        // A test may call this again with another animation missing, so the former pack is freed
        // first. On the first call there is none, and deleting null does nothing.
        delete g_AnimePack;
        g_AnimePack = OpenPack("anime.dat");
    }
};

// Adds a sound object to the packs, so that the headless platform's audio events show what the
// train plays. A test deletes its train before TearDown, as the train gives its channel back when
// it is deleted.
class TrainTest : public AmbientTest {
protected:
    void SetUp() override {
        AmbientTest::SetUp();
        std::vector<BYTES> effects;
        // Effects are found by their number, so all those before the train's must exist too.
        for (int n = 0; n <= (int)TRAIN_SOUND_EFFECT; ++n)
            effects.push_back(BuildWaveImage(PcmFormat(1, 8000, 8), Effect(n)));
        OpenSoundEffects(effects, &sound);
    }
    void TearDown() override {
        // The global is cleared first, so that it never points to a deleted object.
        g_Sound = nullptr;
        delete sound;
        AmbientTest::TearDown();
    }
    // Effect n: n + 1 samples of value n, so that each has a hash of its own.
    static BYTES Effect(int n) { return BYTES((size_t)n + 1, (uint8_t)n); }
    static size_t Count(PLATAUDIOEVENTKIND kind) {
        size_t n = 0;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            n += e.kind == kind;
        return n;
    }
    AMBIENTMOVER* Train() {
        return new AMBIENTMOVER(g_AnimePack, g_Sprite1Pack, g_Backdrop1, 11, 13, 2);
    }
    // Frames until the train has gone its whole way (columns 11 and 12) and is back at its start.
    static int RunOnce(AMBIENTMOVER* train) {
        // The train starts on column 11, so being there proves nothing until it has been seen on
        // column 12. The limit is raised to 500 because the rest after a run can be as long as
        // 399.
        bool away = false;
        return RunUntil(
            train,
            [&] {
                away = away || XY(train).first == 12;
                return away && XY(train).first == 11;
            },
            500);
    }
    SOUNDOBJ* sound = nullptr;
};

// Up to 320 pixels from the centre (320, 240) the volume is full. Beyond that it is 85 plus 15
// times 102400 over the squared distance, cut to a whole number: (-400, 240) is 720 away, 102400 /
// 518400 * 15 + 85 = 87.96, so 87. The pan is still 0 at 360 pixels beside the middle.
TEST(AmbientMoverSound, VolumeAndPanFollowTheScreenPlace) {
    const struct {
        int32_t sx, sy, volume, pan;
    } cases[] = {
        {320, 240, 100, 0},                          // the centre
        {1000, 240, 88, 10000},                      // far right: 102400 / 462400 * 15 + 85
        {-400, 240, 87, -10000}, {320, 560, 100, 0}, // exactly 320 pixels away
        {680, 240, 96, 0},                           // exactly 360 pixels beside the middle column
    };
    for (const auto& c : cases) {
        // No row expects -1, so a level that the call left unset would show.
        int32_t volume = -1, pan = -1;
        AMBIENTMOVER::SoundLevel(c.sx, c.sy, &volume, &pan);
        EXPECT_EQ(volume, c.volume) << c.sx << "," << c.sy;
        EXPECT_EQ(pan, c.pan) << c.sx << "," << c.sy;
    }
}

TEST_F(TrainTest, LoopsItsSoundWhileItRunsAndStopsItAtTheEndOfTheRun) {
    // A first rest of 0 makes the first run silent, which has its own test below, so a seed
    // without it is needed here.
    ASSERT_TRUE(SeedWhere([] { return Random(20) != 0; }));
    AMBIENTMOVER* train = Train();
    ASSERT_TRUE(train->IsLoaded());
    // Square (11, 2) seen from (-9, 8) lies at (1000, 260).
    train->SetViewOrigin(-9, 8);
    // The first rest is below 20 frames, so 25 are enough to reach the start of the run.
    ASSERT_GT(RunUntil(
                  train, [&] { return train->GetChannel() >= 0; }, 25),
              0);
    const int32_t ch = train->GetChannel();
    EXPECT_TRUE(sound->channels[ch].flags & SOUND_CHANNEL_RESERVED);
    const BYTES fx = Effect(TRAIN_SOUND_EFFECT);
    // The start value is not the silent level, so the check in the loop also fails if no volume
    // was set before the play.
    int64_t volume = 1;
    int plays = 0;
    for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents()) {
        if (e.kind == PLAT_AUDIO_EV_VOLUME) volume = e.value;
        if (e.kind != PLAT_AUDIO_EV_PLAY) continue;
        ++plays;
        EXPECT_EQ(e.hash, PlatAudioHash(fx.data(), (uint32_t)fx.size()));
        EXPECT_TRUE(e.value & PLAT_SOUND_LOOP);
        EXPECT_EQ(volume, -10000) << "it starts silent";
    }
    // The platform loops the sound, so one play has to last for the whole run.
    EXPECT_EQ(plays, 1);

    // The train at its first square, its parts three squares apart: the cars (-120, -60) apart.
    ASSERT_GT(RunUntil(
                  train, [&] { return XY(train).first == 12; }, 20),
              0);
    EXPECT_EQ(sound->channels[ch].pan, 10000);
    // This is the level of the place (1000, 260): 680 and 20 pixels off the centre give 462800,
    // and 102400 / 462800 * 15 + 85 = 88.3.
    EXPECT_EQ(sound->channels[ch].volume, 88);
    train->SetViewOrigin(0, 0); // (12, 2) at (360, 260)
    // Clearing first leaves only the drawing from the new view on the backdrop.
    ClearPicture(g_Backdrop1);
    train->BuildFrame(1);
    const uint32_t cars[] = {632, 633, 633, 634};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(At(g_Backdrop1, 360 - 120 * k, 260 - 60 * k), ColourOf(cars[k])) << k;

    // From here the log holds only the end of the run, so exactly one stop must be found.
    PlatHeadlessClearAudioEvents();
    ASSERT_GT(RunUntil(
                  train, [&] { return XY(train).first == 11; }, 20),
              0);
    EXPECT_EQ(Count(PLAT_AUDIO_EV_STOP), 1u);
    EXPECT_EQ(train->GetChannel(), -1);
    EXPECT_FALSE(sound->channels[ch].flags & SOUND_CHANNEL_RESERVED);
    EXPECT_GE(train->GetWait(), 200u);
    EXPECT_LT(train->GetWait(), 400u);

    // The next run sounds again; deleting the train stops it and gives the channel back.
    ASSERT_GT(RunUntil(train, [&] { return train->GetChannel() >= 0; }), 0);
    // The channel number is kept, because the train cannot be asked for it once it is deleted.
    const int32_t again = train->GetChannel();
    PlatHeadlessClearAudioEvents();
    delete train;
    EXPECT_EQ(Count(PLAT_AUDIO_EV_STOP), 1u);
    EXPECT_FALSE(sound->channels[again].flags & SOUND_CHANNEL_RESERVED);
}

TEST_F(TrainTest, RunsSilentlyWithoutAFreeChannelOrAfterAFirstRestOf0) {
    const struct {
        const char* name;
        bool takeAllChannels, firstRestZero, secondRunSounds;
    } cases[] = {
        {"no free channel", true, false, false},
        {"first rest 0", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t taken[SOUND_CHANNEL_COUNT];
        // Taking every channel leaves none for the train. In the other case -1 marks that nothing
        // was taken.
        for (int32_t& t : taken)
            t = c.takeAllChannels ? sound->AllocChannel() : -1;
        // Without a free channel the first rest must not be 0, or the silence could have either
        // cause.
        ASSERT_TRUE(SeedWhere([&] { return (Random(20) == 0) == c.firstRestZero; }));
        AMBIENTMOVER* train = Train();
        PlatHeadlessClearAudioEvents();
        ASSERT_GT(RunOnce(train), 0);
        EXPECT_EQ(Count(PLAT_AUDIO_EV_PLAY), 0u);
        ASSERT_GT(RunOnce(train), 0);
        // The channels are still taken in the first case, so the second run is silent too. In the
        // other case the second run follows a rest that is not 0, and sounds.
        EXPECT_EQ(Count(PLAT_AUDIO_EV_PLAY), c.secondRunSounds ? 1u : 0u);
        EXPECT_EQ(train->GetChannel(), -1);
        delete train;
        // The entries of -1 are passed on as well, so FreeChannel has to put up with them.
        for (int32_t t : taken)
            sound->FreeChannel(t);
    }
}

TEST_F(AmbientTest, ARunnerWithOneColumnAndFarRow0TurnsOnTheSpot) {
    // Even the generator's maximum, which makes Random (0) give -1, keeps it on its column.
    ASSERT_TRUE(SeedWhere([] {
        RandomRaw();
        return RandomRaw() == RANDOM_MAX;
    }));
    // The least and the greatest column are both 5 and the far row is 0, so the runner has no
    // other square to go to.
    AMBIENTANIM* runner = new AMBIENTANIM(g_AnimePack, g_Sprite1Pack, g_Backdrop1, 5, 5, 0);
    ASSERT_TRUE(runner->IsLoaded());
    EXPECT_EQ(XY(runner), std::make_pair(5u, 0u));
    EXPECT_EQ(runner->GetUpper()->GetAnimIndex(), 258u);
    EXPECT_EQ(runner->GetLower()->GetAnimIndex(), 259u);

    // Square (5, 0) seen from (-5, -5) lies at (160, 280); the upper part is 200 pixels higher.
    runner->SetViewOrigin(-5, -5);
    // The lower part has no frame until the first rest is over, and before that there would be
    // nothing to find on the backdrop.
    ASSERT_GT(RunUntil(
                  runner, [&] { return runner->GetLower()->GetFrame() >= 0; }, 25),
              0);
    ClearPicture(g_Backdrop1);
    runner->BuildFrame(1);
    EXPECT_EQ(At(g_Backdrop1, 160, 280), ColourOf(runner->GetLower()->GetAnimIndex()));
    EXPECT_EQ(At(g_Backdrop1, 160, 80), ColourOf(runner->GetUpper()->GetAnimIndex()));

    for (int turn = 0; turn < 6; ++turn) {
        // This is the direction before the turn. If the runner was going away, it now comes back
        // and must show 256 over 257; otherwise it shows 258 over 259.
        const uint32_t away = runner->IsGoingAway();
        ASSERT_GT(RunUntil(
                      runner, [&] { return runner->IsGoingAway() != away; }, 80),
                  0)
            << turn;
        EXPECT_EQ(XY(runner), std::make_pair(5u, 0u));
        EXPECT_EQ(runner->GetUpper()->GetAnimIndex(), away ? 256u : 258u);
        EXPECT_EQ(runner->GetLower()->GetAnimIndex(), away ? 257u : 259u);
        EXPECT_LT(runner->GetWait(), 50u);
    }
    delete runner;
}

TEST_F(AmbientTest, ThePatrolFigureGoesRoundItsRouteCornerByCorner) {
    // Two opposite corners, (2, 3) and (5, 6), each with a third number of 0. The figure starts at
    // the second one.
    const MAPREGION route = {2, 3, 0, 5, 6, 0};
    PATROLFIGURE* patrol = new PATROLFIGURE(g_AnimePack, g_Sprite1Pack, g_Backdrop1, &route);
    ASSERT_TRUE(patrol->IsLoaded());
    EXPECT_EQ(XY(patrol), std::make_pair(5u, 6u));
    EXPECT_EQ(patrol->GetHeading(), (uint32_t)DIR_LEFT);
    const struct {
        uint32_t x, y, heading;
    } steps[] = {
        {4, 6, DIR_LEFT},  {3, 6, DIR_LEFT},  {2, 6, DIR_UP},    {2, 5, DIR_UP},   {2, 4, DIR_UP},
        {2, 3, DIR_RIGHT}, {3, 3, DIR_RIGHT}, {4, 3, DIR_RIGHT}, {5, 3, DIR_DOWN}, {5, 4, DIR_DOWN},
        {5, 5, DIR_DOWN},  {5, 6, DIR_LEFT},  {4, 6, DIR_LEFT},
    };
    // Each row gives the heading after the step, so a corner's row has the new one already: on
    // reaching (2, 6) the figure faces up. Twelve steps make the round, and the thirteenth begins
    // it again.
    for (const auto& s : steps) {
        const auto from = XY(patrol);
        // Two walking cycles, 8 frames, are enough for one square, so a figure that stops at a
        // corner fails here.
        ASSERT_GT(RunUntil(
                      patrol, [&] { return XY(patrol) != from; }, 2 * kWalkFrames),
                  0);
        EXPECT_EQ(XY(patrol), std::make_pair(s.x, s.y));
        EXPECT_EQ(patrol->GetHeading(), s.heading) << s.x << "," << s.y;
        // The four walking animations lie in the order of the headings, from 636 to 639.
        EXPECT_EQ(patrol->GetCurrent()->GetAnimIndex(), 636 + s.heading);
    }
    // Its walking animation's part is its own, for the board to mark.
    DRAWPART part;
    patrol->FirstDrawPart();
    ASSERT_TRUE(patrol->NextDrawPart(&part));
    EXPECT_EQ(part.w, 16);
    delete patrol;
}

TEST_F(AmbientTest, TheShuttleTakesANewLookAndTurnsAtItsEnds) {
    // Column 4 is both ends of the range and 2 is the far row, so the shuttle goes up and down
    // between rows 2 and 0.
    AMBIENTSHUTTLE* shuttle = new AMBIENTSHUTTLE(g_AnimePack, g_Sprite1Pack, g_Backdrop1, 4, 4, 2);
    ASSERT_TRUE(shuttle->IsLoaded());
    EXPECT_EQ(XY(shuttle), std::make_pair(4u, 2u));
    EXPECT_EQ(shuttle->GetWay(), 0u);
    const struct {
        uint32_t y, way;
        bool turn;
    } moves[] = {
        {1, 0, false}, {0, 0, false}, {0, 1, true},  {1, 1, false},
        {2, 0, true},  {1, 0, false}, {0, 0, false}, {0, 1, true},
    };
    for (const auto& m : moves) {
        const auto from = XY(shuttle);
        const uint32_t way = shuttle->GetWay();
        const ANIMSEQ* look = shuttle->GetCurrent();
        // A turn leaves the shuttle on its square and changes only its way, so either change has
        // to end the wait.
        ASSERT_GT(RunUntil(
                      shuttle, [&] { return XY(shuttle) != from || shuttle->GetWay() != way; }, 60),
                  0);
        EXPECT_EQ(XY(shuttle), std::make_pair(4u, m.y));
        EXPECT_EQ(shuttle->GetWay(), m.way);
        const uint32_t index = shuttle->GetCurrent()->GetAnimIndex();
        // Even looks belong to way 0 and odd ones to way 1: 643 is 3 past 640, so it must go with
        // way 1. Which of the looks is taken is left open.
        EXPECT_EQ((index - 640) % 2, m.way) << "animation " << index;
        if (m.turn) {
            // At its ends the shuttle is sorted by its square, in row 2 with (320 + 12800) * 10 =
            // 131200. On the way it has the topmost key instead.
            EXPECT_EQ(shuttle->GetDepthKey(), (4 * 80 + m.y * 6400) * 10);
            EXPECT_LT(shuttle->GetWait(), 50u);
        } else {
            EXPECT_EQ(shuttle->GetCurrent(), look) << "the look holds along the way";
            EXPECT_EQ(shuttle->GetDepthKey(), (uint32_t)MAP_DEPTH_TOP);
        }
    }
    delete shuttle;
}

TEST_F(AmbientTest, TheFlyerCrossesThePlayAreaAndEndsItsFlightAtItsBounds) {
    MAPWHEADER header = PlainHeader(12, 10);
    // Bounds: top 60, bottom 320, left 40, right 80.
    header.regions[0] = {2, 1, 0, 9, 7, 0};
    Load(PlainGrid(12, 10), header);
    // The 100 is the chance of a flight starting, so the first Advance below is sure to start one.
    AMBIENTFLYER* flyer = new AMBIENTFLYER(0, 2, 100, board, g_Backdrop1);
    EXPECT_FALSE(flyer->IsFlying());
    EXPECT_EQ(flyer->GetDepthKey(), (uint32_t)MAP_DEPTH_TOP);
    uint32_t sq[3];
    flyer->GetSquare(sq);
    // While no flight is on, all three numbers are 255 instead of a square.
    EXPECT_EQ(std::vector<uint32_t>(sq, sq + 3), std::vector<uint32_t>(3, 255));
    EXPECT_EQ(flyer->BuildFrame(1), 0);

    flyer->Advance();
    ASSERT_TRUE(flyer->IsFlying());
    float x, y;
    flyer->GetPoint(&x, &y);
    EXPECT_EQ(x, -760.0f);
    EXPECT_EQ(y, 390.0f);
    const int32_t h = (int32_t)flyer->GetHeight();
    EXPECT_GE(h, 140);
    EXPECT_LT(h, 340);
    // From (-10, 10) the ground point lies at (40, 390) on the screen; the body h higher.
    board->SetViewOrigin(-10, 10);
    ClearPicture(g_Backdrop1);
    flyer->BuildFrame(1);
    EXPECT_EQ(At(g_Backdrop1, 40, 390), (int)kShadow);
    // The body's picture depends on the kind of flyer that was drawn by lot, so the expected
    // colour is chosen by asking the flyer: 136 or 72.
    EXPECT_EQ(At(g_Backdrop1, 40, 390 - h), flyer->IsThreeFrame() ? 536 % 200 : 72);

    int frames = 0;
    while (flyer->IsFlying() && frames < 100000) {
        flyer->Advance();
        ++frames;
        flyer->GetPoint(&x, &y);
        // The bounds belong to the flight, so the start at x = -760 is inside. Coordinates are cut
        // toward 0 first, so -760.9 is inside as well. The lower bound moves with the height: for
        // h = 140 it is 460.
        const bool inside =
            (int32_t)x >= -760 && (int32_t)x <= 1080 && (int32_t)y >= -140 && (int32_t)y <= 320 + h;
        // Comparing after every step shows that the flight ends neither a frame early nor a frame
        // late.
        ASSERT_EQ(inside, flyer->IsFlying() != 0) << frames << ": " << x << "," << y;
    }
    EXPECT_FALSE(flyer->IsFlying());
    flyer->Advance(); // with a chance of 100 the next flight starts at once
    flyer->GetPoint(&x, &y);
    EXPECT_TRUE(flyer->IsFlying());
    EXPECT_EQ(x, -760.0f);
    delete flyer;

    // Without pictures it flies and draws nothing.
    AMBIENTFLYER* blank = new AMBIENTFLYER(1, 2, 100, board, g_Backdrop1);
    blank->Advance();
    ClearPicture(g_Backdrop1);
    blank->BuildFrame(1);
    // The whole backdrop is compared, so a stray pixel anywhere would show.
    EXPECT_EQ(Pixels(g_Backdrop1), BYTES(640 * 480, 0));
    delete blank;
}

// Switches a figure on with its three parameters.
void Set(uint32_t* on, uint32_t* p, uint32_t a, uint32_t b, uint32_t c) {
    *on = 1;
    p[0] = a;
    p[1] = b;
    p[2] = c;
}

// With equal keys, sorting by depth cannot rearrange the figures, so the display list shows the
// order in which they were made.
MAPWHEADER AllFourOn() {
    // Every figure starts on (3, 4), so their depth keys are equal.
    MAPWHEADER h = PlainHeader(8, 8);
    Set(&h.runnerOn, h.runner, 3, 3, 4);
    Set(&h.moverOn, h.mover, 3, 6, 4);
    Set(&h.shuttleOn, h.shuttle, 3, 3, 4);
    h.patrolOn = 1;
    // The patrol figure starts at the second corner of its route, so that corner is (3, 4).
    h.patrol = {1, 1, 0, 3, 4, 0};
    return h;
}

TEST_F(AmbientTest, TheLoaderMakesTheFiguresItsHeaderSwitchesOnInOrder) {
    Load(PlainGrid(8, 8), AllFourOn());
    NODELIST& list = board->GetDisplayList();
    ASSERT_EQ(list.Count(), 4u);
    MAPOBJ* figures[4] = {};
    int n = 0;
    // The count of 4 also bounds the walk, so a list that is linked wrongly cannot write past the
    // array.
    for (NODEOBJ* e = (NODEOBJ*)list.head; e && n < 4; e = (NODEOBJ*)e->link.next)
        figures[n++] = static_cast<MAPOBJ*>(e);
    EXPECT_NE(dynamic_cast<AMBIENTANIM*>(figures[0]), nullptr);
    EXPECT_NE(dynamic_cast<AMBIENTMOVER*>(figures[1]), nullptr);
    EXPECT_NE(dynamic_cast<PATROLFIGURE*>(figures[2]), nullptr);
    EXPECT_NE(dynamic_cast<AMBIENTSHUTTLE*>(figures[3]), nullptr);
    for (MAPOBJ* f : figures)
        EXPECT_EQ(f->GetDepthKey(), (3u * 80 + 4 * 6400) * 10);
    // They live on the board frame after frame; the board deletes them.
    for (int i = 0; i < 300; ++i)
        board->Update(0);
    EXPECT_EQ(list.Count(), 4u);

    MAPWHEADER off = AllFourOn();
    off.runnerOn = off.moverOn = off.patrolOn = off.shuttleOn = 0;
    Load(PlainGrid(8, 8), off);
    // The list is asked for anew, since the one above belongs to the board loaded before.
    EXPECT_EQ(board->GetDisplayList().Count(), 0u);
}

// The board is 8 x 8, so row or column 8 is the first one outside. Each row switches on one figure
// with one thing wrong; the last two have good squares but lack an animation that the figure
// needs.
TEST_F(AmbientTest, FiguresThatCouldNotWorkAreNotMade) {
    const struct {
        const char* expected;
        void (*set)(MAPWHEADER&); // switches one figure on
        uint32_t missingAnim;
    } cases[] = {
        {"runner is not made: its x-min exceeds its x-max",
         [](MAPWHEADER& h) { Set(&h.runnerOn, h.runner, 5, 3, 2); }, 0},
        {"runner is not made: its squares lie outside",
         [](MAPWHEADER& h) { Set(&h.runnerOn, h.runner, 1, 3, 8); }, 0},
        {"shuttle is not made: its squares lie outside",
         [](MAPWHEADER& h) { Set(&h.shuttleOn, h.shuttle, 7, 9, 2); }, 0},
        {"train is not made: its squares lie outside",
         [](MAPWHEADER& h) { Set(&h.moverOn, h.mover, 1, 4, 8); }, 0},
        {"patrol figure is not made: its route lies outside",
         [](MAPWHEADER& h) { h.patrolOn = 1, h.patrol = {1, 1, 0, 8, 3, 0}; }, 0},
        {"patrol figure is not made: its route is no rectangle",
         [](MAPWHEADER& h) { h.patrolOn = 1, h.patrol = {2, 1, 0, 2, 5, 0}; }, 0},
        {"runner is not made: an animation is missing",
         [](MAPWHEADER& h) { Set(&h.runnerOn, h.runner, 1, 3, 2); }, 259},
        {"train is not made: an animation is missing",
         [](MAPWHEADER& h) { Set(&h.moverOn, h.mover, 1, 4, 2); }, 634},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        MAPWHEADER h = PlainHeader(8, 8);
        c.set(h);
        // The pack is written again for every row, before the load that looks for the animations.
        // A 0 brings back the full set after a row that left one out.
        InstallAnims(c.missingAnim);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout(); // the animation pack's own complaint
        Load(PlainGrid(8, 8), h);
        // The captured output has to be taken to end the capture, but its text is not needed.
        testing::internal::GetCapturedStdout();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(board->GetDisplayList().Count(), 0u);
        // The reason is looked for as a part of the output, so the message may go on after it.
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    }
}
} // namespace
