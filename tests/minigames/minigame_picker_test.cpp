// The mini-game picker and free play in the scene machine, reached from player select as the
// mini-game menu's free play reaches them: the cursor's moves (no wrap, no sound when refused,
// every accepted direction of a frame), the confirm at the cursor and free play with the index,
// both buttons in one frame, the picker back on game 0 with track 2 after a game and its way
// back to player select, and the way back from a free play that has no game or a confirm that
// never ends.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim_seq.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/state_machine.h"
#include "minigames/free_play_scene.h"
#include "minigames/minigame.h"
#include "minigames/picker_scene.h"
#include "platform/audio_headless.h"
#include "platform/files.h"
#include "players/lead_controller.h"
#include "tests/minigames/seat_scene_fixture.h"
#include "tests/support/program_runner.h"
#include "tools/anim_writer.h"
#include "tools/pack_writer.h"

namespace {
const std::string kSampleSet = std::string(PELMUTTO_BUILD_DIR) + "/data";

class MiniGamePicker : public SeatSceneTest {
protected:
    // Free play from player select: seat 0 joins, confirms and accepts; the computer takes
    // the other three seats.
    void OpenPicker() {
        ASSERT_GT(JoinSeatZero(GAMEMODE_FREEPLAY, SCENE_MINIGAME_PICKER), 0);
        ASSERT_EQ(g_LeadController, seats_[0]);
    }
    // The sprite of the interface animation on a layer, or null.
    static ANIMSEQ* Sprite(uint32_t animation, bool* shown = nullptr) {
        for (int slot = 0; slot < g_Screen->LayerCount(); ++slot) {
            if (!(g_Screen->GetLayerFlags(slot) & LAYER_SPRITE)) continue;
            ANIMSEQ* a = static_cast<ANIMSEQ*>((NODEOBJ*)g_Screen->GetLayerObject(slot));
            if (!a || a->GetAnimIndex() != animation) continue;
            if (shown) *shown = g_Screen->GetLayerFlags(slot) & LAYER_VISIBLE;
            return a;
        }
        return nullptr;
    }
    static void ExpectAt(ANIMSEQ* a, uint32_t index) {
        ASSERT_NE(a, nullptr);
        int32_t x, y;
        a->GetPosition(&x, &y);
        EXPECT_EQ(x, 51 + 145 * (int32_t)(index % 4));
        EXPECT_EQ(y, 222 + 162 * (int32_t)(index / 4));
    }
    static int Events(PLATAUDIOEVENTKIND kind) {
        int n = 0;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            n += e.kind == kind;
        return n;
    }
    static std::vector<uint32_t> Tracks() {
        std::vector<uint32_t> tracks;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            if (e.kind == PLAT_AUDIO_EV_CD_PLAY) tracks.push_back((uint32_t)e.value);
        return tracks;
    }
};

TEST_F(MiniGamePicker, MovesStopAtTheEdgesSilentlyAndEveryDirectionOfAFrameActs) {
    const struct {
        const char* what;
        std::vector<uint32_t> presses;
        uint32_t index;
        int sounds;
    } kCases[] = {
        {"up in row 0", {PAD_UP}, 0, 0},
        {"left in column 0", {PAD_LEFT}, 0, 0},
        {"right to column 3, then once more", {PAD_RIGHT, PAD_RIGHT, PAD_RIGHT, PAD_RIGHT}, 3, 3},
        {"down to row 1, then once more", {PAD_DOWN, PAD_DOWN}, 4, 1},
        {"up and left in one frame", {PAD_DOWN, PAD_RIGHT, PAD_RIGHT, PAD_UP | PAD_LEFT}, 1, 5},
        {"down and up in one frame: up is tested first", {PAD_DOWN | PAD_UP}, 4, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        OpenPicker();
        ExpectAt(Sprite(PICKER_CURSOR_ANIMATION), 0);
        const int before = Events(PLAT_AUDIO_EV_PLAY);
        for (uint32_t directions : c.presses)
            SeatPress(0, directions);
        EXPECT_EQ(g_PickerIndex, c.index);
        EXPECT_EQ(Events(PLAT_AUDIO_EV_PLAY) - before, c.sounds);
        ExpectAt(Sprite(PICKER_CURSOR_ANIMATION), c.index);
        EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_MINIGAME_PICKER);
    }
}

TEST_F(MiniGamePicker, TheConfirmPlaysAtTheHiddenCursorThenFreePlayGetsTheIndex) {
    OpenPicker();
    for (uint32_t directions : {PAD_DOWN, PAD_RIGHT, PAD_RIGHT})
        SeatPress(0, directions);
    SeatPress(PAD_BUTTON1);
    bool shown = true;
    ExpectAt(Sprite(PICKER_CURSOR_ANIMATION, &shown), 6);
    EXPECT_FALSE(shown);
    ANIMSEQ* confirm = Sprite(PICKER_CONFIRM_ANIMATION, &shown);
    ExpectAt(confirm, 6);
    EXPECT_TRUE(shown);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->GetMode(), (uint32_t)ANIM_MODE_HOLD);
    EXPECT_EQ(g_PickerStep, PICKER_CONFIRMING);
    ASSERT_GT(RunUntilScene(SCENE_MINIGAME_FREEPLAY, 100), 0);
    EXPECT_EQ(SmGetArgWord(machine_, 0), 6u);
    EXPECT_NE(g_FreePlayGame, nullptr);
    EXPECT_EQ(Sprite(PICKER_CURSOR_ANIMATION), nullptr) << "the picker's sprites go with it";
    EXPECT_EQ(Sprite(PICKER_CONFIRM_ANIMATION), nullptr);
    EXPECT_EQ(Tracks().back(), 5u);
}

TEST_F(MiniGamePicker, BothButtonsInOneFrameStartTheConfirmAndStillGoBack) {
    OpenPicker();
    seats_[0]->Hold(PAD_BUTTON1 | PAD_BUTTON2);
    Frame();
    seats_[0]->Hold(0);
    EXPECT_EQ(g_PickerStep, PICKER_CONFIRM);
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_PLAYER_SELECT) << "resumed";
    EXPECT_EQ(SmGetArgWord(machine_, 0), (uint32_t)GAMEMODE_FREEPLAY);
    EXPECT_EQ(Sprite(PICKER_CURSOR_ANIMATION), nullptr);
}

TEST_F(MiniGamePicker, AfterAGameThePickerIsBackOnGameZeroWithTrackTwoAndGoesBackStill) {
    OpenPicker();
    SeatPress(0, PAD_RIGHT);
    SeatPress(0, PAD_RIGHT);
    SeatPress(PAD_BUTTON1);
    ASSERT_GT(RunUntilScene(SCENE_MINIGAME_FREEPLAY, 100), 0);
    // Seat 0's button now and then: its marker's confirm and the results' wait.
    int frames = 0;
    for (; frames < 6000 && CurrentScene() == SCENE_MINIGAME_FREEPLAY; ++frames) {
        seats_[0]->Hold((frames / 10) % 2 ? (uint32_t)PAD_BUTTON1 : 0u);
        Frame();
    }
    seats_[0]->Hold(0);
    ASSERT_EQ(CurrentScene(), (uint32_t)SCENE_MINIGAME_PICKER) << frames << " frames";
    EXPECT_EQ(g_FreePlayGame, nullptr);
    EXPECT_EQ(g_PickerIndex, 0u);
    EXPECT_EQ(g_PickerStep, PICKER_CHOOSE);
    EXPECT_EQ(g_PickerMask, 0xFFu);
    bool shown = false;
    ExpectAt(Sprite(PICKER_CURSOR_ANIMATION, &shown), 0);
    EXPECT_TRUE(shown);
    const std::vector<uint32_t> tracks = Tracks();
    ASSERT_GE(tracks.size(), 2u);
    EXPECT_EQ(tracks.back(), 2u);
    EXPECT_NE(std::find(tracks.begin(), tracks.end(), 5u), tracks.end());
    Frame();
    SeatPress(PAD_BUTTON2);
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_PLAYER_SELECT) << "the picker's return survives";
    EXPECT_EQ(SmGetArgWord(machine_, 0), (uint32_t)GAMEMODE_FREEPLAY);
}

// A data folder of the sample set's files without the one named.
std::string DataWithout(const std::string& name, const char* missing) {
    std::string dir = MakeTestDir(name);
    DIR* d = opendir(kSampleSet.c_str());
    while (dirent* e = d ? readdir(d) : nullptr) {
        std::string file = e->d_name;
        if (file == "." || file == ".." || strcasecmp(file.c_str(), missing) == 0) continue;
        EXPECT_EQ(symlink((kSampleSet + "/" + file).c_str(), (dir + "/" + file).c_str()), 0);
    }
    if (d) closedir(d);
    return dir;
}

TEST_F(MiniGamePicker, FreePlayWithoutAGameIsBackInThePickerTheNextFrame) {
    const struct {
        uint32_t word;
        const char* missing;
    } kCases[] = {{8, nullptr}, {0xFFFFFFFFu, nullptr}, {2, "MiniGame.Spr"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.word);
        if (c.missing)
            PlatSetDirs(DataWithout("MiniGamePicker.no-frame-pack", c.missing).c_str(),
                        home_.c_str());
        SmSetArgWord(machine_, 0, c.word);
        ASSERT_EQ(machine_->Enter(SCENE_MINIGAME_FREEPLAY), 1u);
        EXPECT_EQ(g_FreePlayGame, nullptr);
        machine_->current->returnId = SCENE_MINIGAME_PICKER; // as the picker leaves it
        Frame();
        EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_MINIGAME_PICKER);
        EXPECT_EQ(g_PickerIndex, 0u);
        machine_->Stop();
        PlatSetDirs(kSampleSet.c_str(), home_.c_str());
    }
}

TEST_F(MiniGamePicker, AConfirmThatNeverEndsStartsFreePlayAfter450Frames) {
    // Beside the sample set, an interface pack whose confirm animation pauses for good.
    const std::string data = DataWithout("MiniGamePicker.pausing-confirm", "pausing.dat");
    ANIMWRITEENTRY pausing;
    pausing.frameCount = 2;
    pausing.imageIds = {0};
    pausing.records = {AnimPart(0, 0, 0, 0), AnimPause(0), AnimPart(1, 0, 0, 0)};
    std::vector<std::vector<uint8_t>> members(PICKER_CURSOR_ANIMATION + 1, AnimWriteEntry(pausing));
    ASSERT_TRUE(WriteBytesFile(data + "/pausing.dat", BuildPack(members, PACKOPTIONS())));
    PlatSetDirs(data.c_str(), home_.c_str());
    RESPACK pausingPack;
    pausingPack.Open("pausing.dat", 51200, 0);
    OpenPicker();
    RESPACK* original = g_InterfacePack;
    g_InterfacePack = &pausingPack;
    SeatPress(PAD_BUTTON1); // the confirm starts in the second of the two frames
    const int frames = RunUntilScene(SCENE_MINIGAME_FREEPLAY, 600);
    g_InterfacePack = original;
    EXPECT_EQ(frames, (int)MARKER_WAIT_FRAMES);
    EXPECT_EQ(SmGetArgWord(machine_, 0), 0u);
    machine_->Stop();
}
} // namespace
