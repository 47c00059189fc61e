// The winner scene on the sample data set: the show goes on with the winner's own button 1;
// only one person against three computers with a character other than the seventh types a
// name and keeps a record; character 0 at the best rank earns the seventh character's marker;
// the registry record is stored even when the record cannot be added, and nothing is stored
// without the program's key.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/app_state.h"
#include "engine/picture.h"
#include "engine/reg_record.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/seat_controllers.h"
#include "engine/state_machine.h"
#include "game/result_file.h"
#include "game/winner_scene.h"
#include "platform/headless.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/player_result.h"
#include "tests/engine/screen_fixture.h"
#include "tests/game/front_end_fixture.h"

namespace {
const uint32_t DAYS = 360;

class WinnerSceneTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        g_ComputerPlayerCount = 3;
        g_DayCount = DAYS;
        s_pad = pad_;
    }
    void TearDown() override {
        PlatHeadlessSetPresentObserver(nullptr);
        for (CONTROLLER*& c : g_SlotControllers)
            c = nullptr;
        s_pad = nullptr;
        FrontEndTest::TearDown();
    }

    // The inode of the registry value, 0 when there is none: a store replaces the file.
    ino_t RegistryFile() const {
        struct stat st;
        return stat((home_ + "/registry/Data").c_str(), &st) == 0 ? st.st_ino : 0;
    }

    // Enters the scene for the winner and plays it to the ending, pressing button 1 wherever
    // the show waits for it, typing `name` and Return, and answering no to the print offer.
    // The steps the scene went through.
    std::set<int> PlayToTheEnding(uint32_t character, uint32_t seat, float assets,
                                  const std::string& name = "") {
        const PLAYERRESULT entry = {character, seat, assets, {3, 2, 1, 0, 1}};
        memcpy(machine_->args, &entry, sizeof entry);
        g_SlotControllers[seat] = pad_;
        PlatHeadlessSetPresentObserver(AnswerNoWhileAsked);
        std::set<int> steps;
        EXPECT_EQ(machine_->Enter(SCENE_WINNER), 1u);
        size_t typed = 0;
        for (int frame = 0; frame < 3000 && CurrentScene() == SCENE_WINNER; ++frame) {
            const int step = WinnerSceneStep();
            // For a person to look at: the lots panel, the assets panel and the typed name.
            if ((step == 4 || step == 7 || step == 12) && !steps.count(step))
                Capture("winner-step" + std::to_string(step));
            steps.insert(step);
            if (step == 11 && !g_CharTyped) {
                g_LastChar = typed < name.size() ? (uint8_t)name[typed] : 13;
                g_CharTyped = 1;
                ++typed;
            }
            if (step != 13)
                pad_->Hold(frame % 2 && (step == 0 || step == 4 || step == 7)
                               ? (uint32_t)PAD_BUTTON1
                               : 0u);
            Frame();
        }
        EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_ENDING);
        machine_->Stop();
        return steps;
    }

    // While the print offer is up (step 13), Right and then button 1: no.
    static void AnswerNoWhileAsked() {
        static int s_count = 0;
        if (!s_pad || WinnerSceneStep() != 13) return;
        const int n = s_count++ % 8;
        s_pad->Hold(n == 4 || n == 5 ? (uint32_t)PAD_BUTTON1 : 0u,
                    n < 2 ? (uint32_t)PAD_RIGHT : 0u);
    }

    static inline SCRIPTEDCONTROLLER* s_pad = nullptr;
};

REGRECORD Stored() {
    REGRECORD r{};
    EXPECT_EQ(LoadRegRecord(&r), 1);
    return r;
}

// The stored value's bytes.
std::string StoredBytes(const std::string& home) {
    std::ifstream in(home + "/registry/Data", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Once the banner has unrolled, the winner's portrait at (191, 81) shows whole under it: in its
// top rows nearly every pixel of the portrait is on the screen (a piece of confetti may fall
// over a few).
TEST_F(WinnerSceneTest, TheBannerLeavesThePortraitsTopClear) {
    const uint32_t character = 2;
    const PLAYERRESULT entry = {character, 1, 900.0f * DAYS, {3, 2, 1, 0, 1}};
    memcpy(machine_->args, &entry, sizeof entry);
    g_SlotControllers[1] = pad_;
    ASSERT_EQ(machine_->Enter(SCENE_WINNER), 1u);
    for (int frame = 0; frame < 400 && WinnerSceneStep() < 3; ++frame) {
        pad_->Hold(frame % 2 && WinnerSceneStep() == 0 ? (uint32_t)PAD_BUTTON1 : 0u);
        Frame();
    }
    ASSERT_EQ(WinnerSceneStep(), 3);
    Capture("winner-banner");
    PICTURE* portrait = LoadPackPicture(g_Sprite2Pack, 400 + character);
    ASSERT_NE(portrait, nullptr);
    const BYTES pixels = Pixels(portrait);
    const std::vector<uint8_t>& screen = PlatHeadlessLastFrame();
    const int rows = std::min<int>(20, portrait->height);
    int shown = 0, drawn = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < portrait->width; ++x) {
            const uint8_t c = pixels[(size_t)y * portrait->width + x];
            if (c == 255) continue;
            ++drawn;
            shown += screen[(size_t)(81 + y) * 640 + 191 + x] == c;
        }
    FreePicture(portrait);
    EXPECT_GT(drawn, 0);
    EXPECT_GE(shown * 10, drawn * 9) << shown << " of " << drawn << " portrait pixels shown";
    machine_->Stop();
}

// Two people, or the seventh character, see both panels and then the ending: no name box, no
// record, no registry write.
TEST_F(WinnerSceneTest, OnlyOnePersonAgainstThreeComputersKeepsARecord) {
    const struct {
        const char* what;
        uint32_t computers, character;
    } kCases[] = {{"two people", 2, 0}, {"the seventh character", 3, 6}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        g_ComputerPlayerCount = c.computers;
        Stored(); // a missing value is stored as the default one
        const std::string before = StoredBytes(home_);
        const ino_t file = RegistryFile();
        std::set<int> steps = PlayToTheEnding(c.character, 1, 900.0f * DAYS);
        for (int step : {1, 2, 3, 5, 6, 8, 9, 30})
            EXPECT_TRUE(steps.count(step)) << step;
        EXPECT_FALSE(steps.count(10)) << "no name box";
        EXPECT_EQ(ReadResultFile().size(), 0u);
        EXPECT_EQ(RegistryFile(), file) << "no registry write";
        EXPECT_EQ(StoredBytes(home_), before);
    }
}

// The record holds the typed name and the figures; character 0 at rank 0 stores a marker
// that player select accepts, anything else stores the record as it was.
TEST_F(WinnerSceneTest, TheRecordIsKeptAndTheMarkerEarnedAtTheBestRankByCharacterZero) {
    const struct {
        uint32_t character;
        float assets;
        bool marker;
    } kCases[] = {{0, 900.0f * DAYS, true}, {0, 899.0f * DAYS, false}, {1, 900.0f * DAYS, false}};
    size_t kept = 0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.character);
        SCOPED_TRACE(c.assets);
        ASSERT_FALSE(UnlockMarkerPasses(Stored().unlockMarker));
        const std::string before = StoredBytes(home_);
        const ino_t file = RegistryFile();
        PlayToTheEnding(c.character, 2, c.assets, "Ada");
        std::vector<RESULTRECORD> records = ReadResultFile();
        ASSERT_EQ(records.size(), ++kept);
        const RESULTRECORD& r = records.back();
        EXPECT_EQ(r.result.characterId, c.character);
        EXPECT_EQ(r.result.seat, 2u);
        EXPECT_EQ(r.days, (uint32_t)DAYS);
        EXPECT_EQ(r.nameLength, 3u);
        EXPECT_EQ(memcmp(r.name, "Ada", 4), 0);
        EXPECT_EQ(r.result.lots[0], 3u);
        EXPECT_NE(RegistryFile(), file) << "the registry record is stored";
        const REGRECORD after = Stored();
        EXPECT_EQ(UnlockMarkerPasses(after.unlockMarker) != 0, c.marker);
        if (!c.marker) {
            EXPECT_EQ(StoredBytes(home_), before);
        }
        // The next case starts without the marker.
        REGRECORD fresh;
        BuildDefaultRegRecord(&fresh);
        ASSERT_EQ(SaveRegRecord(&fresh), 1);
    }
}

// Without the program's key nothing is stored and the scene goes on; when "result.dat" cannot
// be written the registry record is stored all the same.
TEST_F(WinnerSceneTest, AMissingKeyOrAFailedAppendDoesNotHoldTheSceneUp) {
    ASSERT_EQ(system(("rm -rf '" + home_ + "/registry'").c_str()), 0);
    PlayToTheEnding(0, 0, 900.0f * DAYS);
    EXPECT_EQ(RegistryFile(), 0u);
    EXPECT_EQ(ReadResultFile().size(), 1u);

    ASSERT_EQ(mkdir((home_ + "/registry").c_str(), 0700), 0);
    ASSERT_EQ(system(("rm -f '" + home_ + "/result.dat'").c_str()), 0);
    ASSERT_EQ(mkdir((home_ + "/result.dat").c_str(), 0700), 0);
    PlayToTheEnding(0, 0, 900.0f * DAYS);
    EXPECT_NE(RegistryFile(), 0u);
    EXPECT_TRUE(UnlockMarkerPasses(Stored().unlockMarker));
}
} // namespace
