// The front-end fixture: everything the menus use, brought up over the sample data set.
#include "tests/game/front_end_fixture.h"

#include "tests/game/front_end_stage.h"

#include "app/scene_table.h"
#include "engine/app_state.h"
#include "engine/button_panel.h"
#include "engine/cd_music.h"
#include "engine/key_sequence.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/sound.h"
#include "engine/text/font.h"
#include "engine/tick_timer.h"
#include "engine/voice.h"
#include "game/front_end_state.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/video.h"
#include "players/player.h"
#include "tests/support/program_runner.h"

// Brings the headless platform and the front-end stage up for each test, then drives the scene
// machine from a scripted pad. Tests set what pad_ holds and run Frame, the one step that
// RunUntilScene, WaitForPanel, Press and Choose are all built on. TearDown undoes the set-up and
// resets the menu globals, so that no test starts from another's state.
void FrontEndTest::SetUp() {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    PlatResetKeys();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    home_ = MakeTestDir(std::string("FrontEnd.") + info->test_suite_name() + "." + info->name());
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", home_.c_str());
    SeedRandom(1);
    ASSERT_TRUE(OpenFrontEndStage());
    pad_ = new SCRIPTEDCONTROLLER();
    // The remaining seats are null, so the pad in seat 0 is the only controller behind
    // g_AnyController.
    CONTROLLER* seats[SEAT_COUNT] = {pad_};
    g_AnyController = new MULTICONTROLLER();
    g_AnyController->SetControllers(seats);
    g_QuitRequested = 0;
    g_KeySeqDone = 0;
    g_FramePeriod = 4;
    machine_ = new STATEMACHINE(30);
    RegisterScenes(machine_);
}

void FrontEndTest::TearDown() {
    // machine_ is still null when the stage failed to open, because TearDown runs even after a
    // fatal failure in SetUp.
    if (machine_) machine_->Stop();
    delete machine_;
    FreeButtonPanel();
    FreeFrontEndObjects();
    delete g_AnyController;
    g_AnyController = nullptr;
    delete pad_;
    CloseFrontEndStage();
    g_QuitRequested = 0;
    g_MenuPanelLayer = 0;
    g_BackdropSlots = 0;
    g_MenuBackdropRedrawn = 0;
    // Counted after the stage has closed, so even the two backdrops must be gone by now.
    EXPECT_EQ(PlatSurfaceCount(), 0) << "a surface was not released";
    PlatHeadlessReset();
}

void FrontEndTest::Frame() {
    WaitTicks(5);
    if (machine_->RunFrame()) g_Screen->Present();
}

uint32_t FrontEndTest::CurrentScene() const {
    return machine_->current ? machine_->current->id : 0;
}

int FrontEndTest::RunUntilScene(uint32_t id, int limit) {
    // The frame comes before the check, so a scene that is already current still costs one frame
    // and gives 1.
    for (int n = 1; n <= limit; ++n) {
        Frame();
        if (CurrentScene() == id) return n;
    }
    return -1;
}

void FrontEndTest::Press(uint32_t buttons) {
    pad_->Hold(buttons);
    Frame();
    // The pad reports only bits that were not held at its last poll; without this released frame a
    // second Press would not count as new.
    pad_->Hold(0);
    Frame();
}

void FrontEndTest::OpenTitle() {
    pad_->Hold(0);
    pad_->Poll(); // a button held when the last scene polled is released
    ASSERT_EQ(machine_->Enter(SCENE_TITLE), 1u);
    Press(PAD_BUTTON1);
    ASSERT_TRUE(WaitForPanel());
}

bool FrontEndTest::WaitForPanel() {
    for (int i = 0; i < 300 && !g_ButtonPanel; ++i)
        Frame();
    if (!g_ButtonPanel) return false;
    Frame();
    return true;
}

void FrontEndTest::Choose(int n) {
    for (int i = 0; i < n; ++i) {
        // Each item needs its own press and release: Choose(2) runs four frames for the moves and
        // two for the button.
        pad_->Hold(0, PAD_DOWN);
        Frame();
        pad_->Hold(0);
        Frame();
    }
    Press(PAD_BUTTON1);
}

void FrontEndTest::PressEscape() {
    PlatFeedKey(PlatFindKey("Escape"), 1);
    Frame();
    PlatFeedKey(PlatFindKey("Escape"), 0);
}

std::string FrontEndTest::Capture(const std::string& name) {
    std::string path = home_ + "/" + name + ".png";
    const std::vector<uint8_t>& frame = PlatHeadlessLastFrame();
    EXPECT_EQ(frame.size(), (size_t)640 * 480);
    EXPECT_TRUE(
        PlatWritePng8(path.c_str(), frame.data(), 640, 480, 640, PlatHeadlessLastPalette()));
    return path;
}

void FrontEndTest::WriteResultsFile() {
    // The file stays empty, which is enough for the records item to be accepted.
    FILE* f = PlatOpenWrite("result.dat");
    ASSERT_NE(f, nullptr);
    fclose(f);
}

void FrontEndTest::DeletePlayers() {
    for (PLAYER*& p : g_Players) {
        // Taken out before the delete, so the turn order never holds a freed player.
        if (p) g_TurnOrder.Remove(p);
        delete p;
        p = nullptr;
    }
    g_TurnOrder.Init();
    g_CurrentPlayer = nullptr;
}
