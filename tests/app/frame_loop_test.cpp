// The frame loop on the virtual clock: the deadline rule, no catch-up, period 0, re-activation
// with the board repainted, frames that present nothing, and the quit message.
#include "app/frame_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "app/window_proc.h"
#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/memory.h"
#include "engine/pack_file.h"
#include "engine/picture.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "engine/tick_timer.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "tests/support/program_runner.h"
#include "tools/map_fixture.h"
#include "tools/pack_writer.h"

namespace {
uint32_t s_frames = 0;    // update calls of the title
uint32_t s_result = 1;    // what the title's update returns
uint32_t s_sawRedraw = 0; // g_FullRedraw during the last update
uint32_t s_quitAfter = 0; // the update that sets g_QuitRequested (0: never)
std::string s_typed;      // the characters the updates took, as a name entry takes them

uint32_t TitleHandler(STATEMACHINE*, STATEMACHINE* m) {
    if (MachinePhase(m) != SM_PHASE_UPDATE) return 0;
    ++s_frames;
    s_sawRedraw = g_FullRedraw;
    if (s_quitAfter && s_frames == s_quitAfter) g_QuitRequested = 1;
    if (g_CharTyped) s_typed += (char)g_LastChar;
    g_CharTyped = 0;
    m->request = 0;
    return s_result;
}

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        PlatCreateWindow("Pelmutto", WindowProc, 0);
        s_frames = 0;
        s_result = 1;
        s_quitAfter = 0;
        s_typed.clear();
        g_CharTyped = 0;
        g_QuitRequested = 0;
        g_FullRedraw = 0;
        g_FramePeriod = 4;
        g_Tick = 100;
        machine.AddState(TitleHandler, SCENE_TITLE, 0);
        FrameLoopInit(&loop, &machine);
    }
    void TearDown() override {
        PlatDestroyWindow();
        g_FramePeriod = 4;
        g_AppActive = 1;
    }
    // One pass at a given tick; the pass's own pump moves only the millisecond clock.
    int PassAt(uint32_t tick) {
        g_Tick = tick;
        return FrameLoopPass(&loop);
    }
    STATEMACHINE machine{30};
    FRAMELOOP loop;
};
} // namespace

TEST_F(FrameLoop, DeadlineMustBeStrictlyPassed) {
    EXPECT_EQ(g_FrameDeadline, 104u);
    PassAt(104);
    EXPECT_EQ(s_frames, 0u);
    PassAt(105);
    EXPECT_EQ(s_frames, 1u);
    EXPECT_EQ(g_FrameDeadline, 109u);
    EXPECT_EQ(PlatHeadlessFramesPresented(), 1u);
}

TEST_F(FrameLoop, NoCatchUpAfterAStall) {
    PassAt(105);
    PassAt(5000);
    PassAt(5000);
    PassAt(5004);
    EXPECT_EQ(s_frames, 2u);
    EXPECT_EQ(g_FrameDeadline, 5004u);
    PassAt(5005);
    EXPECT_EQ(s_frames, 3u);
}

TEST_F(FrameLoop, PeriodZeroRunsOnEveryTick) {
    g_FramePeriod = 0;
    PassAt(105);
    PassAt(105);
    PassAt(106);
    PassAt(107);
    EXPECT_EQ(s_frames, 3u);
}

TEST_F(FrameLoop, DeadlineSurvivesTheWrap) {
    g_FrameDeadline = 0xFFFFFFFEu;
    PassAt(0xFFFFFFFFu);
    EXPECT_EQ(g_FrameDeadline, 3u);
    PassAt(3);
    PassAt(4);
    EXPECT_EQ(s_frames, 2u);
}

TEST_F(FrameLoop, OneFrameOnReactivationWithFullRedraw) {
    PassAt(105);
    PlatPostMessage(PLAT_WM_ACTIVATEAPP, 0, 0);
    PlatPostMessage(PLAT_WM_ACTIVATEAPP, 1, 0);
    PassAt(200); // deactivates
    EXPECT_EQ(g_AppActive, 0u);
    PassAt(90000); // inactive: takes the activation, runs no frame
    EXPECT_EQ(g_AppActive, 1u);
    EXPECT_EQ(g_FullRedraw, 1u);
    EXPECT_EQ(s_frames, 1u);
    PassAt(90000);
    PassAt(90000);
    EXPECT_EQ(s_frames, 2u);
    EXPECT_EQ(s_sawRedraw, 1u);
    EXPECT_EQ(g_FullRedraw, 0u);
}

TEST_F(FrameLoop, FrameReturningZeroPresentsNothing) {
    s_result = 0;
    g_FullRedraw = 1;
    PassAt(105);
    EXPECT_EQ(s_frames, 1u);
    EXPECT_EQ(PlatHeadlessFramesPresented(), 0u);
    EXPECT_EQ(g_FullRedraw, 1u);
}

TEST_F(FrameLoop, QuitIsPostedOnceAndEndsTheLoop) {
    s_quitAfter = 1;
    EXPECT_EQ(PassAt(105), 1); // the frame sets g_QuitRequested
    EXPECT_EQ(PassAt(200), 1); // posts the quit message; no frame
    EXPECT_EQ(loop.quitPosted, 1u);
    EXPECT_EQ(PassAt(300), 0); // takes it
    EXPECT_EQ(loop.exitCode, 0);
    EXPECT_EQ(s_frames, 1u);
}

TEST_F(FrameLoop, WindowDestroyedEndsTheLoop) {
    PlatPostMessage(PLAT_WM_DESTROY, 0, 0);
    int passes = 0;
    while (FrameLoopPass(&loop))
        ASSERT_LT(++passes, 10);
    EXPECT_EQ(loop.exitCode, 0);
}

// A name entry takes one character a frame: characters typed faster (a paste, a script's text
// line) reach the window one a frame, so that none is written over before a frame takes it.
TEST_F(FrameLoop, TypedCharactersReachTheFramesOneByOne) {
    for (char c : std::string("Ada"))
        PlatPostMessage(PLAT_WM_CHAR, (uint8_t)c, 0);
    for (uint32_t tick = 105; tick < 130; ++tick)
        PassAt(tick);
    EXPECT_EQ(s_typed, "Ada");
    EXPECT_EQ(s_frames, 5u);
}

// A character held for the next frame never holds up the quit once no frame runs any more.
TEST_F(FrameLoop, AHeldCharacterDoesNotHoldUpTheQuit) {
    s_quitAfter = 1;
    PlatPostMessage(PLAT_WM_CHAR, 'A', 0);
    PlatPostMessage(PLAT_WM_CHAR, 'd', 0);
    int passes = 0;
    for (uint32_t tick = 105; FrameLoopPass(&loop); g_Tick = ++tick)
        ASSERT_LT(++passes, 50);
    EXPECT_EQ(s_frames, 1u);
}

TEST(WindowProc, CharactersAreKeptForTheNameEntry) {
    g_CharTyped = 0;
    WindowProc(PLAT_WM_CHAR, 0x141, 0);
    EXPECT_EQ(g_CharTyped, 1u);
    EXPECT_EQ(g_LastChar, 0x41);
    EXPECT_EQ(WindowProc(PLAT_WM_QUERYNEWPALETTE, 0, 0), 1);
}

// Coming back from the background repaints the board's terrain, which another program's
// windows may have covered.
TEST(WindowProc, ReactivationRepaintsTheBoardsTerrain) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    std::string dir = MakeTestDir("reactivation-board");
    PlatSetDirs(dir.c_str(), (dir + "/home").c_str());
    ASSERT_TRUE(WriteBytesFile(dir + "/map0000.dat",
                               BuildMapPack(PlainGrid(20, 20), {}, PlainHeader(20, 20), {})));
    ASSERT_TRUE(WriteBytesFile(dir + "/mapElem0000.dat", BuildMapElements(FixtureElements())));
    g_FullScreen = 0;
    g_Screen = new SCREENOBJ();
    ASSERT_EQ(g_Screen->Init(0, 40, 0), 1);
    PACKFILE* pack = PackOpen("map0000.dat");
    g_Map = new BOARDMAP(pack);
    PackClose(pack);
    auto centre = [] {
        PICTURE* locked = LockPicture(g_Map->GetTerrain());
        int colour = locked ? locked->pixels[240 * locked->width + 320] : -1;
        UnlockPicture(g_Map->GetTerrain());
        MemFree(locked);
        return colour;
    };
    EXPECT_EQ(centre(), 0) << "the board paints its terrain only when asked";
    g_AppActive = 0;
    WindowProc(PLAT_WM_ACTIVATEAPP, 1, 0);
    EXPECT_EQ(centre(), 10);
    delete g_Map;
    g_Map = nullptr;
    delete g_Screen;
    g_Screen = nullptr;
    g_FullScreen = 1;
}
