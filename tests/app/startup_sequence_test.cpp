// The start-up and shut-down sequence on the sample set, headless: what it opens and places,
// the seat controllers it makes, the files it deletes and writes, and its failures, each with
// its messages and nothing left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/startup_sequence.h"
#include "engine/app_state.h"
#include "engine/blend_tables.h"
#include "engine/controller.h"
#include "engine/keyboard.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/reg_record.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/sound.h"
#include "engine/text/font.h"
#include "engine/tick_timer.h"
#include "engine/voice.h"
#include "platform/audio_headless.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/input_headless.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "platform/timer.h"
#include "tests/engine/screen_fixture.h"
#include "tests/support/program_runner.h"

namespace fs = std::filesystem;

namespace {
// The tests read this folder but do not change it: a test that needs a file gone takes a folder of
// links from DataWithout, and what the program writes goes to the test's home folder.
const std::string kSampleSet = std::string(PELMUTTO_BUILD_DIR) + "/data";
const char* const kHardwareFailure = "Error in hardware initialization, program cannot run!";

// A data folder of links to the sample set without the files named.
std::string DataWithout(const std::string& name, const std::set<std::string>& missing) {
    // The suffix keeps this folder apart from the home folder, which is named after the test.
    std::string dir = MakeTestDir(name + "-data");
    for (const fs::directory_entry& entry : fs::directory_iterator(kSampleSet)) {
        std::string file = entry.path().filename().string();
        // Names are compared exactly, so "Tools.dat" needs its capital. create_symlink throws if
        // the link exists already, so each use needs a fresh folder.
        if (!missing.count(file)) fs::create_symlink(entry.path(), dir + "/" + file);
    }
    return dir;
}

// Gives each test a reset headless platform, windowed mode, the sample set and a home folder of
// its own. There is no TearDown, so a test whose start-up succeeds must run the shut-down itself,
// or its globals reach the next test.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        g_FullScreen = 0;
        // The running test's name keeps the files of one test, such as a saved layout, out of the
        // start-up of another.
        home_ = MakeTestDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        PlatSetDirs(kSampleSet.c_str(), home_.c_str());
    }
    // The texts come in the order the boxes were shown. The failure tests rely on this when they
    // look at the last box and the one before it.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const PLATMSGBOXRECORD& box : PlatHeadlessMessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // Everything that start-up makes is gone.
    void ExpectNothingLeft() const {
        EXPECT_EQ(g_Sound, nullptr);
        EXPECT_EQ(g_Screen, nullptr);
        EXPECT_EQ(g_BitmapsPack, nullptr);
        EXPECT_EQ(g_StringBanks[0], nullptr);
        EXPECT_EQ(g_VoiceBanks[0], nullptr);
        EXPECT_EQ(g_Backdrop0, nullptr);
        EXPECT_EQ(g_Backdrop1, nullptr);
        EXPECT_EQ(g_AnyController, nullptr);
        EXPECT_EQ(g_BlendTables, nullptr);
        // The counts catch a buffer or timer that was not released although the global pointer to
        // its owner was cleared.
        EXPECT_EQ(PlatHeadlessLiveSoundBuffers(), 0u);
        EXPECT_EQ(PlatHeadlessLiveTimers(), 0u);
    }
    std::string home_;
};

TEST_F(StartupTest, OpensEverythingAndShutDownFreesIt) {
    // On failure the texts of the message boxes are printed, since they tell which stage gave up.
    ASSERT_EQ(RunStartupSequence(), 1) << ::testing::PrintToString(Boxes());
    EXPECT_TRUE(Boxes().empty());
    ASSERT_NE(g_Screen, nullptr);
    EXPECT_EQ(g_ScreenWidth, 640);
    EXPECT_EQ(g_ScreenHeight, 480);
    EXPECT_EQ(g_Screen->GetLayerObject(0), g_Backdrop0);
    EXPECT_EQ(g_Screen->GetLayerObject(1), g_Backdrop1);
    EXPECT_EQ(g_Backdrop1->kind, 0);
    EXPECT_EQ(g_Screen->GetLayerFlags(38) & LAYER_SPRITE, LAYER_SPRITE);
    for (RESPACK* pack : {g_BitmapsPack, g_Sprite2Pack, g_Sprite1Pack, g_AnimePack, g_InterfacePack,
                          g_ToolsPack, g_BuildingPack, g_EventsPack, g_FontsPack})
        ASSERT_TRUE(pack && pack->GetCount() > 0);
    EXPECT_EQ(g_BitmapsPack->GetPoolSize(), 5120000u);
    // Bank 9 is the same object as bank 3, not a second copy, so the loop below needs to look at
    // banks 0 to 8 only.
    EXPECT_EQ(g_StringBanks[9], g_StringBanks[3]);
    for (int bank = 0; bank < 9; ++bank)
        EXPECT_GT(g_StringBanks[bank]->GetCount(), 0u) << bank;
    // The table holds VOICE_CATEGORIES banks to a row. Row 6 shares the banks of row 0, so an
    // owner that frees the rows must not free these twice.
    for (uint32_t category = 0; category < VOICE_CATEGORIES; ++category)
        EXPECT_EQ(g_VoiceBanks[6 * VOICE_CATEGORIES + category], g_VoiceBanks[category]);
    EXPECT_NE(g_BlendTables, nullptr);
    // No joystick: key set 0, the mouse, key sets 1 and 2.
    const uint32_t kinds[SEAT_COUNT] = {CTRL_KEYBOARD, CTRL_MOUSE, CTRL_KEYBOARD, CTRL_KEYBOARD};
    // The mouse's 0 is only a filler, as device numbers are compared for keyboards alone.
    const int32_t devices[SEAT_COUNT] = {0, 0, 1, 2};
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        ASSERT_NE(g_SlotControllers[seat], nullptr);
        EXPECT_EQ(g_SlotControllers[seat]->GetKind(), kinds[seat]) << seat;
        if (kinds[seat] == CTRL_KEYBOARD) {
            EXPECT_EQ(g_SlotControllers[seat]->GetDeviceNumber(), devices[seat]) << seat;
        }
    }
    EXPECT_NE(g_AnyController, nullptr);
    ReserveVoiceChannel();
    EXPECT_GE(g_VoiceChannel, 0);

    RunShutdownSequence();
    ExpectNothingLeft();
    // ExpectNothingLeft does not look at the seats, so they are checked here.
    for (CONTROLLER* seat : g_SlotControllers)
        EXPECT_EQ(seat, nullptr);
}

TEST_F(StartupTest, DeletesTheAutoSaveRingOnly) {
    std::vector<std::string> ring;
    // Six names, Databaseaeb8.dat to Databaseaebd.dat. The format writes the hexadecimal digits in
    // lower case, which matters where file names are case-sensitive.
    for (int n = 0xaeb8; n <= 0xaebd; ++n) {
        char name[32];
        snprintf(name, sizeof name, "Database%04x.dat", n);
        ring.push_back(name);
    }
    for (const std::string& name : ring)
        WriteTextFile(home_ + "/" + name, "old");
    // The number just after the ring's last one, 0xaebe, would show a loop that deletes one file
    // too many.
    WriteTextFile(home_ + "/Databaseaebe.dat", "not in the ring");
    ASSERT_EQ(RunStartupSequence(), 1);
    for (const std::string& name : ring)
        EXPECT_FALSE(fs::exists(home_ + "/" + name)) << name;
    EXPECT_TRUE(fs::exists(home_ + "/Databaseaebe.dat"));
    RunShutdownSequence();
}

TEST_F(StartupTest, SavedLayoutReplacesTheDefaultSeats) {
    REGRECORD record;
    // The default record fills the fields that this test does not set.
    BuildDefaultRegRecord(&record);
    record.layoutSaved = 1;
    // Every seat differs from the default layout, so a start-up that ignored the record would fail
    // at seat 0 already.
    const uint32_t kinds[SEAT_COUNT] = {CTRL_KEYBOARD, CTRL_KEYBOARD, CTRL_MOUSE, CTRL_KEYBOARD};
    const uint32_t devices[SEAT_COUNT] = {2, 0, 0, 1};
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        record.layout[seat] = {kinds[seat], devices[seat]};
    // The record must be on disk before the start-up, which reads the layout from there.
    ASSERT_EQ(SaveRegRecord(&record), 1);
    ASSERT_EQ(RunStartupSequence(), 1);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        EXPECT_EQ(g_SlotControllers[seat]->GetKind(), kinds[seat]) << seat;
        if (kinds[seat] == CTRL_KEYBOARD) {
            EXPECT_EQ(g_SlotControllers[seat]->GetDeviceNumber(), (int32_t)devices[seat]) << seat;
        }
    }
    RunShutdownSequence();
}

TEST_F(StartupTest, WithoutMapperFileTheTablesAreBuiltAndWritten) {
    std::string data = DataWithout("no-mapper", {"mapper.idx"});
    // Only the data folder changes. The home folder has no mapper.idx yet, so one found there
    // afterwards was written by this start-up.
    PlatSetDirs(data.c_str(), home_.c_str());
    ASSERT_EQ(RunStartupSequence(), 1);
    ASSERT_TRUE(fs::exists(home_ + "/mapper.idx"));
    EXPECT_EQ(fs::file_size(home_ + "/mapper.idx"), 131072u);
    RunShutdownSequence();
}

TEST_F(StartupTest, MissingPacksStillStart) {
    std::string data = DataWithout("no-packs", {"Tools.dat", "strings.dat", "voice.dat"});
    PlatSetDirs(data.c_str(), home_.c_str());
    ASSERT_EQ(RunStartupSequence(), 1);
    // A pack that cannot be opened still leaves its object behind, so callers test the entry they
    // get and not the pack pointer.
    ASSERT_NE(g_ToolsPack, nullptr);
    EXPECT_EQ(g_ToolsPack->Get(0), nullptr); // every entry of a pack that did not open fails
    EXPECT_EQ(g_StringBanks[0]->Get(0), nullptr);
    ASSERT_NE(g_VoiceBanks[0], nullptr);
    EXPECT_EQ(g_VoiceBanks[0]->Get(0), nullptr);
    PlayVoice(0, 1, 0); // nothing to say, and no crash
    RunShutdownSequence();
    ExpectNothingLeft();
}

// The frames that start-up presents, each with the tick it was shown at.
struct SHOWNFRAME {
    uint32_t tick;
    int is16;
    std::vector<uint8_t> pixels;
};
std::vector<SHOWNFRAME> s_shown;

void KeepFrame() {
    // The pixels are copied at once, because the next frame presented replaces the last one.
    s_shown.push_back({g_Tick.load(), PlatHeadlessLastFrameIs16(), PlatHeadlessLastFrame()});
}

// Picture n of the bitmaps pack as the screen would show it.
std::vector<uint8_t> BitmapPixels(int n) {
    // Reads through g_BitmapsPack, so it works only between a successful start-up and the
    // shut-down. The block that LoadPcxPack returns is freed here, apart from the picture it was
    // drawn into.
    PICTURE* p = CreatePicture(640, 480, 0);
    MemFree(LoadPcxPack(g_BitmapsPack, n, p, 0, 0, 0));
    std::vector<uint8_t> pixels = Pixels(p);
    FreePicture(p);
    return pixels;
}

TEST_F(StartupTest, FullScreenWithoutAPlayableMovieHoldsTheLogoPictureThenTheLoadingOne) {
    // No movie at all, and one cut short after its first chunk header.
    const std::string movies[] = {"", std::string("RIFF\x10\0\0\0AVI LIST", 16)};
    for (const std::string& movie : movies) {
        SCOPED_TRACE(movie.empty() ? "missing" : "cut short");
        // The second pass starts from a reset platform, and s_shown is emptied below, so that its
        // frames are counted from none.
        PlatHeadlessReset();
        std::string data = DataWithout(movie.empty() ? "no-movie" : "short-movie", {"svlogo.avi"});
        if (!movie.empty()) std::ofstream(data + "/svlogo.avi", std::ios::binary) << movie;
        PlatSetDirs(data.c_str(), home_.c_str());
        g_FullScreen = 1;
        s_shown.clear();
        // The observer must be in place before the start-up, which presents both frames before it
        // returns. It is taken off right after, so that no later frame is added.
        PlatHeadlessSetPresentObserver(KeepFrame);
        ASSERT_EQ(RunStartupSequence(), 1);
        PlatHeadlessSetPresentObserver(nullptr);
        // The expected pictures are read from the pack that the start-up opened, so this has to
        // come before the shut-down.
        std::vector<uint8_t> logo = BitmapPixels(173), loading = BitmapPixels(171);
        // If the two pictures were equal, the checks below could not tell their order.
        ASSERT_NE(logo, loading);
        ASSERT_EQ(s_shown.size(), 2u) << "the logo picture and the loading picture, no movie";
        // The sum is 0 only if neither frame was a 16-bit one.
        EXPECT_EQ(s_shown[0].is16 + s_shown[1].is16, 0);
        EXPECT_EQ(s_shown[0].pixels, logo);
        EXPECT_EQ(s_shown[1].pixels, loading);
        // A tick is 6 ms: 288 * 6 = 1728. The bound is a lower one, since loading may add to the
        // time.
        EXPECT_GE(s_shown[1].tick - s_shown[0].tick, 288u) << "held for 1,728 ms";
        RunShutdownSequence();
        ExpectNothingLeft();
    }
    g_FullScreen = 0;
}

// Each hardware stage's failure: its own message first (when it has one), then the start-up's,
// the stages before it undone, and nothing left.
struct STAGEFAILURE {
    const char* name;
    std::set<std::string> missingFiles;
    // A plain function pointer, which a lambda without captures converts to. It is null where a
    // missing file causes the failure.
    void (*inject)();
    const char* ownMessage; // null: the stage shows none
};

TEST_F(StartupTest, EachStageFailureEndsCleanly) {
    const STAGEFAILURE cases[] = {
        {"sound", {}, [] { PlatHeadlessFailAudio(PLAT_AUDIO_FAIL_OPEN, 1); }, nullptr},
        {"effects", {"sfx.dat"}, nullptr, "Error in reading SFX.DAT"},
        {"input", {}, [] { PlatHeadlessFailDirectInput(1); }, "DirectInput creation failed"},
        {"fonts", {"sysfont.dat"}, nullptr, nullptr},
    };
    for (const STAGEFAILURE& c : cases) {
        SCOPED_TRACE(c.name);
        PlatHeadlessReset();
        std::string data = DataWithout(std::string("stage-") + c.name, c.missingFiles);
        PlatSetDirs(data.c_str(), home_.c_str());
        // The failure is armed after the reset and just before the start-up that has to meet it.
        if (c.inject) c.inject();
        EXPECT_EQ(RunStartupSequence(), 0);
        std::vector<std::string> boxes = Boxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back(), kHardwareFailure);
        if (c.ownMessage) {
            ASSERT_GE(boxes.size(), 2u);
            // The stage's own message stands just before the last box. It is searched for as a
            // part, so the box may say more.
            EXPECT_NE(boxes[boxes.size() - 2].find(c.ownMessage), std::string::npos);
        }
        ExpectNothingLeft();
        // Two things that ExpectNothingLeft does not cover: the input object and the fonts.
        EXPECT_EQ(g_DirectInput, nullptr);
        EXPECT_EQ(FontsLoaded(), 0);
    }
}

TEST_F(StartupTest, ScreenFailureUndoesTheStages) {
    // Holding the primary surface makes the start-up's own request for one fail after the earlier
    // stages have succeeded, so those have to be undone.
    PLATSURFACE* taken = PlatDisplayCreatePrimary(0); // the display has its primary already
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(RunStartupSequence(), 0);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back(), "Error in creating DirectDraw, program cannot run!");
    ExpectNothingLeft();
    // This surface belongs to the test, not to the start-up, and has to be given back here.
    PlatSurfaceRelease(taken);
}
} // namespace
