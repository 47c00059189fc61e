// The system menu on a game of the sample town: the walks between its lists, sliders, speed and
// quit; the cancel; the volumes it sets and reads back, and its sliders without their devices;
// saving into an empty and a used slot and on a full disk; the slot files it shows as of
// another version; the volumes it keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/button_panel.h"
#include "engine/controller.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/screen.h"
#include "engine/tick_timer.h"
#include "engine/volume_settings.h"
#include "game/save_game.h"
#include "game/save_slot_summary.h"
#include "game/slider.h"
#include "game/system_panel.h"
#include "platform/audio.h"
#include "platform/audio_headless.h"
#include "platform/cd_audio.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/safe_write.h"
#include "players/save_file.h"
#include "tests/engine/picture_pixels.h"
#include "tests/game/board_game_fixture.h"

namespace {
// A pad that plays queued polls, then, while answering, presses button 1 every other poll so
// that a message closes and a question takes its first answer.
class STEPPAD : public CONTROLLER {
public:
    // What is held down during one poll; whether that is a new press is worked out in Poll.
    struct STEP {
        uint32_t directions, buttons;
    };
    // Several polls in a row with the same state make one long hold, with a new press on the first
    // of them only.
    void Queue(uint32_t directions, uint32_t buttons, int polls = 1) {
        for (int i = 0; i < polls; ++i)
            steps.push_back({directions, buttons});
    }
    // Queued steps go first; the answering pulse starts only when the queue is empty, and without
    // it the pad reads as released.
    uint32_t Poll() override {
        STEP s{0, 0};
        if (!steps.empty()) {
            s = steps.front();
            steps.pop_front();
        } else if (answering) {
            // Successive polls give 0, 1, 1, 0, 0, 1, 1, 0: held for two, released for two. The
            // release is needed, since a button that stays down gives no further new press.
            s.buttons = (++pulse / 2) % 2 ? (uint32_t)PAD_BUTTON1 : 0u;
        }
        // The new presses must be worked out before the held state is overwritten. With Right held
        // before and Left and Right now, only Left is new.
        m_newDirections = s.directions & ~m_directions;
        m_newButtons = s.buttons & ~m_buttons;
        m_directions = s.directions;
        m_buttons = s.buttons;
        return 0;
    }
    std::deque<STEP> steps;
    bool answering = false;
    // Never set back, so a later stretch of answering goes on from where the pulse stopped.
    uint32_t pulse = 0;
};

// A file that cannot be opened gives an empty string, not an error.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SystemPanelTest : public BoardGameTest {
protected:
    void SetUp() override {
        BoardGameTest::SetUp();
        StartGame(1);
        g_Players[0]->SetController(&pad);
        // The load and quit requests are global flags, and the tests check whether the panel
        // raises them, so they must start clear.
        g_GeneralFlag &= ~(GENFLAG_LOAD | GENFLAG_QUIT);
    }
    // The panel goes first because it was opened on pad. The players then get the base fixture's
    // controller back, so that none of them still points at pad, which dies with this object.
    void TearDown() override {
        PlatInjectWriteFaults(-1, 0);
        Drop();
        for (PLAYER* p : g_Players)
            if (p) p->SetController(pad_);
        BoardGameTest::TearDown();
    }
    // Drops an earlier panel, so a test may call it in a loop and start each time from fresh
    // cursors. The opening takes a number of frames; the limit of 400 turns a panel that never
    // stands into a failure instead of a hang.
    void Open() {
        Drop();
        panel = new SYSTEMPANEL();
        panel->Open(g_Players[0], &pad);
        for (int i = 0; i < 400 && panel->GetState() != POPUP_STANDING; ++i)
            Step();
        ASSERT_EQ(panel->GetState(), POPUP_STANDING);
    }
    // Can be called at any time, also twice, because the pointer is cleared. Close comes before
    // the delete, and it is at closing that changed volumes are written to the registry.
    void Drop() {
        if (!panel) return;
        panel->Close();
        delete panel;
        panel = nullptr;
    }
    // The pad is polled just before Run, so the panel sees this frame's input. The result is
    // nonzero once the panel has closed.
    int Step() {
        WaitTicks(5);
        pad.Poll();
        const int r = panel->Run();
        g_Screen->Present();
        return r;
    }
    // One poll with the directions and buttons, one without; a frame each.
    void Tap(uint32_t directions, uint32_t buttons = 0) {
        pad.Queue(directions, buttons);
        // Without the released poll, a second Tap in the same direction would not count as a new
        // press.
        pad.Queue(0, 0);
        Step();
        Step();
    }
    void Taps(std::initializer_list<uint32_t> directions) {
        for (uint32_t d : directions)
            Tap(d);
    }
    int Focus() const { return panel->GetButtons()->GetFocused(); }
    std::string SlotPath(uint32_t slot) const {
        char name[SAVE_SLOT_NAME_SIZE];
        SaveSlotFileName(slot, name, sizeof name);
        return home_ + "/" + name;
    }
    void WriteSlot(uint32_t slot, const std::string& bytes) const {
        // The stream is a temporary, so the file is closed and its bytes written by the end of the
        // statement. Old contents are replaced.
        std::ofstream(SlotPath(slot), std::ios::binary) << bytes;
    }
    // Counts what has been logged since the last PlatHeadlessClearAudioEvents.
    static int Events(PLATAUDIOEVENTKIND kind) {
        int n = 0;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            n += e.kind == kind;
        return n;
    }

    STEPPAD pad;
    SYSTEMPANEL* panel = nullptr;
};

TEST_F(SystemPanelTest, TheWalksBetweenTheItems) {
    const uint32_t U = PAD_UP, D = PAD_DOWN, L = PAD_LEFT, R = PAD_RIGHT;
    // Focus runs from 0 for the save list through load, sound, music and speed to 5 for quit. The
    // save and load lists have slots 0 to 2 in the top row and 3 and 4 below, so slot 2 has
    // nothing under it and Down leaves the list at once. For example, {D, D, R, U} goes save 0,
    // save 3, load 0, load 1, save 4.
    const struct {
        const char* walk;
        std::vector<uint32_t> taps;
        int focus;
        uint32_t save, load;
    } kCases[] = {
        {"right along the save list stops at 4", {R, R, R, R, R, R}, 0, 4, 0},
        {"down from save slot 2 to load slot 2", {R, R, D}, 1, 2, 2},
        {"down from save slot 0 to its bottom row", {D}, 0, 3, 0},
        {"up from load slot 0 to save slot 3", {D, D, U}, 0, 3, 0},
        {"up from load slot 1 to save slot 4", {D, D, R, U}, 0, 4, 1},
        {"up from load slot 2 to save slot 2", {D, D, R, R, U}, 0, 2, 2},
        {"left along the load list stops at 0", {D, D, R, L, L, L}, 1, 3, 0},
        {"down from the load list's bottom row to the sound slider", {D, D, D, D}, 2, 3, 3},
        {"up from the save list to quit", {U}, 5, 0, 0},
        {"down from quit to the save list", {U, D}, 0, 0, 0},
        {"up from quit to speed", {U, U}, 4, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.walk);
        Open();
        for (uint32_t d : c.taps)
            Tap(d);
        EXPECT_EQ(Focus(), c.focus);
        EXPECT_EQ(panel->GetSaveCursor(), c.save);
        EXPECT_EQ(panel->GetLoadCursor(), c.load);
        // The place below slot 2 would be 5, and no slot has that number.
        EXPECT_NE(panel->GetSaveCursor(), 5u);
    }
}

TEST_F(SystemPanelTest, ButtonTwoHeldClosesWithNoRequest) {
    Open();
    // Moves to the load list first, where a wrongly handled button would be most likely to leave a
    // load request.
    Taps({PAD_DOWN, PAD_DOWN});
    pad.Queue(0, PAD_BUTTON2, 3);
    int closed = 0;
    // Stops at the first nonzero result, because a closed panel should not be run again.
    for (int i = 0; i < 400 && !closed; ++i)
        closed = Step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(g_GeneralFlag & (GENFLAG_LOAD | GENFLAG_QUIT), 0u);
}

TEST_F(SystemPanelTest, LeftAndRightHeldOnTheSpeedGiveNormalPlay) {
    Open();
    // Up from the save list reaches quit, and a second Up reaches speed.
    Taps({PAD_UP, PAD_UP});
    ASSERT_EQ(Focus(), SYSTEMPANEL_ITEM_SPEED);
    // Left gives normal play even with Right held too. The Right entries switch it off in between,
    // so that each normal result is a real change.
    const struct {
        uint32_t held;
        bool normal;
    } kCases[] = {
        {PAD_RIGHT, false}, {PAD_LEFT | PAD_RIGHT, true}, {PAD_RIGHT, false}, {PAD_LEFT, true}};
    for (const auto& c : kCases) {
        Tap(c.held);
        EXPECT_EQ((g_GeneralFlag & GENFLAG_NORMAL_SPEED) != 0, c.normal) << c.held;
        EXPECT_EQ(g_FramePeriod, c.normal ? 4u : 0u);
        EXPECT_EQ(Focus(), SYSTEMPANEL_ITEM_SPEED);
    }
}

TEST_F(SystemPanelTest, VolumesAreSetAndReadBackOnTheSlidersScale) {
    EXPECT_EQ(VolumeFromSlider(212), 0xFFFFFFFFu);
    EXPECT_EQ(VolumeSliderValue(0xFFFFFFFFu), 212u);
    // 210 * 65535 / 212 is 64916 after cutting, and it goes into both the low and the high half,
    // one for each side.
    const uint32_t level = 210u * 65535u / 212u;
    EXPECT_EQ(VolumeFromSlider(210), level | level << 16);
    // Reading back is not exact: 210 comes back as 208. The later checks count on this.
    EXPECT_EQ(VolumeSliderValue(level | level << 16), 208u);
    EXPECT_EQ(VolumeSliderValue(level << 16), 208u) << "the louder side";
    ASSERT_TRUE(PlatWaveOutIsPresent());
    ASSERT_TRUE(PlatCdIsPresent());
    // Set before Open, since the sliders take their values from the devices when the panel opens.
    PlatWaveOutSetVolume(VolumeFromSlider(210));
    PlatCdSetVolume(VolumeFromSlider(212));
    Open();
    EXPECT_EQ(panel->GetSlider(0)->GetValue(), 208u);
    EXPECT_EQ(panel->GetSlider(1)->GetValue(), 212u);
    // Save 0, save 3, load 0, load 3, then the sound slider.
    Taps({PAD_DOWN, PAD_DOWN, PAD_DOWN, PAD_DOWN});
    ASSERT_EQ(Focus(), SYSTEMPANEL_ITEM_SOUND);
    PlatHeadlessClearAudioEvents();
    Tap(PAD_LEFT);
    // One step is 10, taken from the value read back: 208 becomes 198, not 200.
    EXPECT_EQ(panel->GetSlider(0)->GetValue(), 198u);
    uint32_t volume = 0;
    PlatWaveOutGetVolume(&volume);
    EXPECT_EQ(volume, VolumeFromSlider(198));
    EXPECT_EQ(Events(PLAT_AUDIO_EV_WAVE_OUT_VOLUME), 1);
    EXPECT_EQ(Events(PLAT_AUDIO_EV_PLAY), 1) << "the step's effect";
    Tap(PAD_DOWN);
    Tap(PAD_LEFT);
    EXPECT_EQ(panel->GetSlider(1)->GetValue(), 202u);
    PlatCdGetVolume(&volume);
    EXPECT_EQ(volume, VolumeFromSlider(202));
}

TEST_F(SystemPanelTest, WithoutTheirDevicesTheSlidersAreDisabledAtZero) {
    int opens = 0;
    // The device may have been opened more than once, so it is closed until it is gone, and the
    // count lets the end of the test open it as often again.
    while (PlatWaveOutIsPresent()) {
        PlatAudioClose();
        ++opens;
    }
    PlatCdClose();
    Open();
    for (int item : {SYSTEMPANEL_ITEM_SOUND, SYSTEMPANEL_ITEM_MUSIC}) {
        // The disabled mark is a bit within hitX, so it is tested with a mask. Subtracting the
        // sound item turns the item number into slider 0 or 1.
        EXPECT_TRUE(panel->GetButtons()->GetItem(item)->hitX & BUTTON_DISABLED) << item;
        EXPECT_EQ(panel->GetSlider(item - SYSTEMPANEL_ITEM_SOUND)->GetValue(), 0u);
    }
    // The ring passes through them, and the music slider still moves, setting nothing.
    Taps({PAD_DOWN, PAD_DOWN, PAD_DOWN, PAD_DOWN, PAD_DOWN});
    ASSERT_EQ(Focus(), SYSTEMPANEL_ITEM_MUSIC);
    PlatHeadlessClearAudioEvents();
    Tap(PAD_RIGHT);
    EXPECT_EQ(panel->GetSlider(1)->GetValue(), 10u);
    EXPECT_EQ(Events(PLAT_AUDIO_EV_CD_VOLUME), 0);
    // The panel is closed while the devices are still away, before the audio is opened again.
    Drop();
    for (int i = 0; i < opens; ++i)
        PlatAudioOpen();
}

TEST_F(SystemPanelTest, SavingIntoAnEmptySlotAndOverAUsedOne) {
    pad.answering = true;
    for (uint32_t slot : {0u, 1u}) {
        SCOPED_TRACE(slot);
        // The contents are no valid save, yet the slot must still count as used.
        if (slot == 1) WriteSlot(1, "an old file of another game");
        Open();
        pad.answering = false;
        // Taken before the save as the picture to compare with afterwards.
        const std::vector<uint8_t> grid = Pixels(panel->GetCleanSlotGrid());
        EXPECT_EQ(panel->IsSlotUsed(slot), slot == 1 ? 1u : 0u);
        if (slot == 1) Tap(PAD_RIGHT);
        // Must be on before the Tap: the pulses begin once its two queued polls are used up, and
        // they answer whatever the save asks or reports.
        pad.answering = true;
        Tap(0, PAD_BUTTON1);
        pad.answering = false;
        SLOTSUMMARY summary;
        // Reads the slot's file again, so the check covers what reached the disk and not just the
        // panel's own note of it.
        ReadSlotSummary(slot, &summary);
        EXPECT_EQ(summary.state, SLOT_SAVED);
        EXPECT_EQ(panel->IsSlotUsed(slot), 1u);
        EXPECT_NE(Pixels(panel->GetCleanSlotGrid()), grid) << "the grid shows the date";
        EXPECT_EQ(panel->GetState(), POPUP_STANDING) << "the panel stays open";
    }
}

TEST_F(SystemPanelTest, AFullDiskKeepsTheOldFileAndTheGrid) {
    WriteSlot(1, "an old file of another game");
    Open();
    Tap(PAD_RIGHT);
    const std::vector<uint8_t> grid = Pixels(panel->GetCleanSlotGrid());
    // Comes after the old file is written and the panel is open, so that only the save meets the
    // fault. TearDown ends it even when a check fails.
    PlatInjectWriteFaults(100, 0);
    pad.answering = true;
    Tap(0, PAD_BUTTON1);
    pad.answering = false;
    EXPECT_EQ(Read(SlotPath(1)), "an old file of another game");
    EXPECT_EQ(Pixels(panel->GetCleanSlotGrid()), grid);
    EXPECT_EQ(panel->GetState(), POPUP_STANDING);
}

// Whatever its header length says, no more than the header is read, and anything but this
// version's header counts as a used slot of another version.
TEST_F(SystemPanelTest, FilesOfAnotherVersionShowAsSuchAndCountAsUsed) {
    // A real save serves as the base, so each altered copy is turned down for its one difference.
    ASSERT_EQ(SaveGame(0), 1u);
    const std::string good = Read(SlotPath(0));
    ASSERT_GE(good.size(), (size_t)SAVE_HEADER_SIZE);
    // Returns a copy with four bytes replaced, lowest first: 0x101 is stored as 01 01 00 00.
    auto withWord = [&](size_t at, uint32_t v) {
        std::string s = good;
        for (int i = 0; i < 4; ++i)
            s[at + i] = (char)(v >> (8 * i));
        return s;
    };
    // The offsets follow the file's start: the header length at 0, the tag at 4 and the version
    // right after the tag.
    const struct {
        const char* what;
        std::string bytes;
    } kCases[] = {
        {"another version", withWord(4 + SAVE_TAG_SIZE, 0x101)},
        {"shorter than its header", good.substr(0, 40)},
        {"a header length above 76", withWord(0, 200)},
        {"a header length below 76", withWord(0, 20)},
    };
    char text[40];
    SLOTSUMMARY summary;
    // The unaltered file must read as saved; otherwise the cases below would pass for the wrong
    // reason.
    ReadSlotSummary(0, &summary);
    EXPECT_EQ(summary.state, SLOT_SAVED);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        WriteSlot(2, c.bytes);
        ReadSlotSummary(2, &summary);
        EXPECT_EQ(summary.state, SLOT_OTHER_VERSION);
        SlotSummaryText(summary, text, sizeof text);
        // The text holds a backslash and an N as two characters, not a line break.
        EXPECT_STREQ(text, "Incorrect\\Nsave ver.");
        Open();
        EXPECT_EQ(panel->IsSlotUsed(2), 1u);
    }
    // Nothing was written to slot 4, so it stands for a missing file.
    ReadSlotSummary(4, &summary);
    SlotSummaryText(summary, text, sizeof text);
    EXPECT_STREQ(text, "EMPTY");
}
} // namespace

// The kept value is written when the panel closes after a change only, and applied when it is
// eight bytes; any other value leaves full volume.
TEST_F(SystemPanelTest, KeptVolumesAreWrittenAfterAChangeAndAppliedWhenWellFormed) {
    // Opened and closed with no change, to show that closing alone writes nothing.
    Open();
    Drop();
    uint32_t size = 0;
    EXPECT_FALSE(PlatRegQueryValueSize("Volume", &size)) << "nothing changed, nothing written";
    Open();
    Taps({PAD_DOWN, PAD_DOWN, PAD_DOWN, PAD_DOWN});
    Tap(PAD_LEFT);
    Drop();
    uint32_t waveOut = 0, cd = 0;
    ASSERT_EQ(LoadKeptVolumes(&waveOut, &cd), 1);
    // One step down from full: 212 - 10 = 202. The CD volume was not touched but is kept along
    // with it.
    EXPECT_EQ(waveOut, VolumeFromSlider(202));
    EXPECT_EQ(cd, VOLUME_FULL);

    // Two words, lowest byte first: 1, 0, 2, 0 reads as 0x00020001 and 3, 0, 4, 0 as 0x00040003.
    const uint8_t kept[8] = {1, 0, 2, 0, 3, 0, 4, 0};
    const struct {
        const char* what;
        uint32_t size;
        uint32_t waveOut, cd;
    } kCases[] = {{"eight bytes", 8, 0x00020001u, 0x00040003u},
                  {"five bytes", 5, VOLUME_FULL, VOLUME_FULL},
                  {"twelve bytes", 12, VOLUME_FULL, VOLUME_FULL}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Twelve bytes, so that the longest case stays inside the buffer; those past the eight
        // kept ones are zero.
        uint8_t bytes[12] = {};
        memcpy(bytes, kept, sizeof kept);
        ASSERT_EQ(PlatRegWriteValue("Volume", bytes, c.size), 1);
        // Clears away what an earlier case applied, so that full volume afterwards means the value
        // was ignored.
        PlatWaveOutSetVolume(VOLUME_FULL);
        PlatCdSetVolume(VOLUME_FULL);
        ApplyKeptVolumes();
        PlatWaveOutGetVolume(&waveOut);
        PlatCdGetVolume(&cd);
        EXPECT_EQ(waveOut, c.waveOut);
        EXPECT_EQ(cd, c.cd);
    }
}

// A load of a used slot is asked of the play scene; when it refuses the file (and drops the
// request) the panel comes back as it opened; an empty slot asks nothing.
TEST_F(SystemPanelTest, ALoadIsAskedAndARefusedOneOpensThePanelAgain) {
    WriteSlot(1, "a file of another version");
    Open();
    Taps({PAD_DOWN, PAD_DOWN, PAD_RIGHT});
    ASSERT_EQ(Focus(), SYSTEMPANEL_ITEM_LOAD);
    Tap(0, PAD_BUTTON1);
    EXPECT_TRUE(g_GeneralFlag & GENFLAG_LOAD);
    // The slot number travels beside the flag in g_GeneralData.
    EXPECT_EQ(g_GeneralData, 1u);
    EXPECT_EQ(panel->GetState(), POPUP_LEAVING);
    // The test plays the part of the play scene here: dropping the flag while the panel is leaving
    // is how a refusal reaches it.
    g_GeneralFlag &= ~GENFLAG_LOAD; // refused
    Step();
    EXPECT_EQ(panel->GetState(), POPUP_OPENING);
    // The reopened panel starts over, with the cursor back from 1 to 0 and the focus on the save
    // list.
    EXPECT_EQ(panel->GetLoadCursor(), 0u);
    for (int i = 0; i < 400 && panel->GetState() != POPUP_STANDING; ++i)
        Step();
    ASSERT_EQ(panel->GetState(), POPUP_STANDING);
    EXPECT_EQ(Focus(), SYSTEMPANEL_ITEM_SAVE);

    // Slot 0 of the load list, which has no file.
    Taps({PAD_DOWN, PAD_DOWN});
    pad.answering = true; // the empty slot's message
    Tap(0, PAD_BUTTON1);
    pad.answering = false;
    EXPECT_FALSE(g_GeneralFlag & GENFLAG_LOAD);
    EXPECT_EQ(panel->GetState(), POPUP_LEAVING);
    int closed = 0;
    // No request is pending this time, so the leaving runs to its end instead of turning back into
    // an opening.
    for (int i = 0; i < 400 && !closed; ++i)
        closed = Step();
    EXPECT_EQ(closed, 1) << "the empty slot's message closes the panel";
}
