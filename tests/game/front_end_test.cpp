// The title and the two menus on the sample data: the voice character, the prompt's bob, the
// title's drop and the panel's rise, input ignored while things move, the exits, button 2,
// the results file, the resume paths, the version stamp and captures of each screen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim_seq.h"
#include "engine/app_state.h"
#include "engine/button_panel.h"
#include "engine/marker_wait.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/text/font.h"
#include "game/front_end_state.h"
#include "game/menu_panel.h"
#include "game/scenes.h"
#include "platform/audio_headless.h"
#include "players/game_settings.h"
#include "tests/game/front_end_fixture.h"

namespace {
PICTURE* LayerPicture(int slot) {
    if (g_Screen->GetLayerFlags(slot) & LAYER_SPRITE) return nullptr;
    return (PICTURE*)g_Screen->GetLayerObject(slot);
}

ANIMSEQ* LayerSprite(int slot) {
    if (!(g_Screen->GetLayerFlags(slot) & LAYER_SPRITE)) return nullptr;
    return static_cast<ANIMSEQ*>((NODEOBJ*)g_Screen->GetLayerObject(slot));
}

size_t PlayEvents() {
    size_t n = 0;
    for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
        n += e.kind == PLAT_AUDIO_EV_PLAY;
    return n;
}

// Slots of the first entry: backdrops 0 and 1, the title picture 2 and the prompt 3; later
// the panel picture 2, its animation 3, the menu sprite 4 and the decoration picture 5.
enum : int { SLOT_PANEL = 2, SLOT_PANEL_ANIM = 3, SLOT_SPRITE = 4, SLOT_DECORATION = 5 };
} // namespace

TEST_F(FrontEndTest, VoiceCharacterIsNeverTwoAndThreeComesTwiceAsOften) {
    std::map<uint32_t, int> count;
    const int kEntries = 240;
    for (int i = 0; i < kEntries; ++i) {
        ASSERT_EQ(machine_->Enter(SCENE_TITLE), 1u);
        ++count[g_MenuVoice];
        machine_->phase = SM_PHASE_EXIT;
        SceneTitle(machine_, machine_);
    }
    machine_->current = nullptr;
    EXPECT_EQ(count.count(2), 0u);
    EXPECT_EQ(count.count(6), 0u);
    EXPECT_EQ(count.size(), 5u);
    double others = (count[0] + count[1] + count[4] + count[5]) / 4.0;
    EXPECT_GT(count[3], 1.5 * others);
    EXPECT_LT(count[3], 2.5 * others);
}

TEST_F(FrontEndTest, PromptBobsIn49FramesAndThePressDropsIt) {
    g_Inflation = 3.0f;
    ASSERT_EQ(machine_->Enter(SCENE_TITLE), 1u);
    EXPECT_EQ(PalFadeDirection(), 1) << "the first fade-in is not waited for";
    EXPECT_FLOAT_EQ(g_Inflation, 1.0f);
    bool track2 = false;
    for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
        track2 |= e.kind == PLAT_AUDIO_EV_CD_PLAY && e.value == 2;
    EXPECT_TRUE(track2);
    PICTURE* title = LayerPicture(2);
    PICTURE* prompt = LayerPicture(3);
    ASSERT_NE(prompt, nullptr);
    ASSERT_EQ(title, g_MenuPicture);
    EXPECT_EQ(title->x, 154);
    EXPECT_EQ(title->y, 138);
    std::vector<std::pair<int, int>> at;
    for (int i = 0; i < 100; ++i) {
        Frame();
        at.push_back({prompt->x, prompt->y});
    }
    // Entry k shows for two frames: x = 200 - trunc(5 cos(k 6.28 / 24)), y = 357 +
    // trunc(5 sin(k 12.56 / 24)); the 49th frame starts again from entry 0.
    EXPECT_EQ(at[0], std::make_pair(195, 357));
    EXPECT_EQ(at[1], std::make_pair(195, 357));
    EXPECT_EQ(at[2], std::make_pair(196, 359));
    EXPECT_EQ(at[12], std::make_pair(200, 357)); // entry 6: cos ~ 0, sin ~ 0
    EXPECT_EQ(at[24], std::make_pair(204, 357)); // entry 12: trunc(-4.99...) = -4
    EXPECT_EQ(at[48], at[0]);
    for (int i = 0; i < 49; ++i)
        EXPECT_EQ(at[i + 49], at[i]) << i;
    Capture("prompt");

    const PALCYCLE* cycle = PalCycleSlot(0);
    ASSERT_NE(cycle, nullptr);
    EXPECT_TRUE(cycle->used && cycle->running);
    EXPECT_EQ(cycle->first, 240u);
    EXPECT_EQ(cycle->last, 250u);
    size_t plays = PlayEvents();
    pad_->Hold(PAD_BUTTON1);
    Frame();
    EXPECT_EQ(PlayEvents(), plays + 2) << "the voice and sound effect 11";
    EXPECT_EQ(g_Screen->GetLayerObject(3), nullptr) << "the prompt goes in the same frame";
    EXPECT_FALSE(PalCycleSlot(0)->used);
    EXPECT_EQ(title->y, 138);
    Frame();
    EXPECT_EQ(title->y, 143);
}

TEST_F(FrontEndTest, TitleDropsIn29FramesThenThePanelRisesIn16WithInputIgnored) {
    ASSERT_EQ(machine_->Enter(SCENE_TITLE), 1u);
    PICTURE* title = g_MenuPicture;
    pad_->Hold(PAD_BUTTON1);
    Frame();
    EXPECT_EQ(PalFadeDirection(), 1) << "pressed while the first fade-in runs";
    EXPECT_EQ(g_Screen->GetLayerObject(3), nullptr) << "the prompt goes at once";
    pad_->Hold(0);
    Frame(); // the first drop step
    ASSERT_NE(title, nullptr);
    size_t plays = PlayEvents();
    int frames = 1;
    // Buttons pressed and released all the while.
    while (g_MenuPicture == title && frames < 100) {
        pad_->Hold(frames % 2 ? (uint32_t)(PAD_BUTTON1 | PAD_BUTTON2) : 0u,
                   frames % 4 ? (uint32_t)PAD_DOWN : 0u);
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 30) << "29 steps of 5 from 138, then the frame that finds 283";
    ASSERT_NE(g_MenuSprite, nullptr);
    EXPECT_EQ(LayerPicture(SLOT_DECORATION), g_MenuPicture);
    EXPECT_EQ(g_MenuPicture->y, 283);
    PICTURE* panel = LayerPicture(SLOT_PANEL);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->y, 148 + 368);
    EXPECT_EQ(LayerSprite(SLOT_SPRITE), g_MenuSprite);
    ANIMSEQ* unroll = LayerSprite(SLOT_PANEL_ANIM);
    ASSERT_NE(unroll, nullptr);
    EXPECT_EQ(unroll->GetAnimIndex(), 21u);
    int rise = 0;
    while (panel->y != 148 && rise < 100) {
        pad_->Hold(rise % 2 ? (uint32_t)PAD_BUTTON1 : 0u);
        Frame();
        ++rise;
    }
    EXPECT_EQ(rise, 16);
    int32_t x, y;
    g_MenuSprite->GetPosition(&x, &y);
    EXPECT_EQ(x, 196);
    EXPECT_EQ(y, 112);
    unroll->GetPosition(&x, &y);
    EXPECT_EQ(y, 148);
    EXPECT_EQ(PlayEvents(), plays) << "no voice, no click while things move";
    pad_->Hold(0);
    int open = 0;
    while (!g_ButtonPanel && open < 200) {
        Frame();
        ++open;
    }
    ASSERT_NE(g_ButtonPanel, nullptr);
    EXPECT_EQ(g_ButtonPanel->GetCount(), 5);
    EXPECT_TRUE(g_Screen->GetLayerFlags(SLOT_PANEL) & LAYER_VISIBLE);
    EXPECT_FALSE(g_Screen->GetLayerFlags(SLOT_PANEL_ANIM) & LAYER_VISIBLE);
    const BUTTONITEM* item = g_ButtonPanel->GetItem(4);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->hitX, 226u + 22);
    EXPECT_EQ(item->hitY, 148 + 20 + 4 * 32);
    Frames(3);
    Capture("title");
}

namespace {
struct EXITCASE {
    uint32_t from;     // the title, or the menu reached by its item
    int menuItem;      // the title item that leads to the menu, or -1
    int item;          // the item chosen
    uint32_t next;     // the scene reached
    int32_t arg0;      // word 0 of the arguments, -1: not checked
    bool keepsObjects; // menu sprite and picture still there
};

const EXITCASE kExits[] = {
    {SCENE_TITLE, -1, 0, SCENE_BOARD_MENU, -1, true},
    {SCENE_TITLE, -1, 1, SCENE_MINIGAME_MENU, -1, true},
    {SCENE_TITLE, -1, 2, SCENE_CONTROLLER_SETUP, -1, false},
    {SCENE_TITLE, -1, 3, SCENE_BEST_RECORD, -1, false},
    {SCENE_BOARD_MENU, 0, 0, SCENE_PLAYER_SELECT, GAMEMODE_BOARD, false},
    {SCENE_BOARD_MENU, 0, 1, SCENE_LOAD_SLOTS, -1, false},
    {SCENE_BOARD_MENU, 0, 2, SCENE_RECORDS, -1, false},
    {SCENE_MINIGAME_MENU, 1, 0, SCENE_PLAYER_SELECT, GAMEMODE_CHALLENGE, false},
    {SCENE_MINIGAME_MENU, 1, 1, SCENE_PLAYER_SELECT, GAMEMODE_FREEPLAY, false},
};
} // namespace

TEST_F(FrontEndTest, ExitTable) {
    WriteResultsFile(); // so that the records item is accepted
    for (const EXITCASE& c : kExits) {
        SCOPED_TRACE(testing::Message() << c.from << " item " << c.item);
        OpenTitle();
        if (c.menuItem >= 0) {
            Choose(c.menuItem);
            ASSERT_GT(RunUntilScene(c.from), 0);
            ASSERT_TRUE(WaitForPanel());
        }
        SmSetArgWord(machine_, 0, 77);
        Choose(c.item);
        ASSERT_GT(RunUntilScene(c.next), 0);
        if (c.arg0 >= 0) {
            EXPECT_EQ(SmGetArgWord(machine_, 0), (uint32_t)c.arg0);
        }
        EXPECT_EQ(g_MenuSprite != nullptr, c.keepsObjects);
        EXPECT_EQ(g_MenuPicture != nullptr, c.keepsObjects);
        EXPECT_EQ(g_ButtonPanel, nullptr);
        // Player select's, the controller set-up's, the best records' and the load slots' own
        // objects go with their exit; what is left is the menu's.
        if (c.next == SCENE_PLAYER_SELECT || c.next == SCENE_CONTROLLER_SETUP ||
            c.next == SCENE_BEST_RECORD || c.next == SCENE_LOAD_SLOTS)
            machine_->Stop();
        // The backdrops and, when kept, the sprite, the picture and the menu's new panel.
        int used = 0;
        for (int s = 0; s < 40; ++s)
            used += g_Screen->GetLayerObject(s) != nullptr;
        EXPECT_EQ(used, c.keepsObjects ? 6 : 2);
        machine_->Stop();
        DropMenuObjects();
    }
}

TEST_F(FrontEndTest, ExitWaitsForTheVoiceThenStops) {
    OpenTitle();
    Choose(4);
    bool heardBeforeQuit = false;
    for (int i = 0; i < 300 && machine_->current; ++i) {
        heardBeforeQuit |= g_Sound->IsPlaying(g_VoiceChannel) && !g_QuitRequested;
        Frame();
    }
    EXPECT_EQ(machine_->current, nullptr) << "SM_REQ_STOP";
    EXPECT_EQ(g_QuitRequested, 1u);
    EXPECT_EQ(machine_->request, (uint32_t)SM_REQ_STOP);
    EXPECT_TRUE(heardBeforeQuit);
    EXPECT_FALSE(g_Sound->IsPlaying(g_VoiceChannel)) << "the voice ended before the quit";
    EXPECT_NE(g_MenuSprite, nullptr) << "kept";
}

TEST_F(FrontEndTest, ButtonTwoGoesBackInTheFrameOfAnActivation) {
    for (int menuItem : {0, 1}) {
        SCOPED_TRACE(menuItem);
        OpenTitle();
        Choose(menuItem);
        uint32_t menu = menuItem ? SCENE_MINIGAME_MENU : SCENE_BOARD_MENU;
        ASSERT_GT(RunUntilScene(menu), 0);
        ASSERT_TRUE(WaitForPanel());
        size_t plays = PlayEvents();
        pad_->Hold(PAD_BUTTON1 | PAD_BUTTON2);
        Frame();
        pad_->Hold(0);
        EXPECT_EQ(PlayEvents(), plays + 3) << "click, the item's voice, sound effect 74";
        ASSERT_GT(RunUntilScene(SCENE_TITLE), 0);
        EXPECT_NE(g_MenuSprite, nullptr);
        // Back from a menu: no fade, the sprite plays forwards from its first frame and the
        // panel animation waits 9 frames in the slots the menu panel had.
        EXPECT_EQ(g_MenuSprite->GetDirection(), 1u);
        EXPECT_EQ(g_MenuSprite->GetFrame(), 1) << "one step from its first frame";
        ANIMSEQ* unroll = LayerSprite(g_MenuPanelLayer + 1);
        ASSERT_NE(unroll, nullptr);
        EXPECT_EQ(unroll->GetDelay(), 9 - 1) << "one frame presented since";
        EXPECT_EQ(g_MenuPanelLayer, SLOT_PANEL);
        ASSERT_TRUE(WaitForPanel());
        machine_->Stop();
        DropMenuObjects();
    }
}

TEST_F(FrontEndTest, BoardMenuPanelAndRecordsItemFollowTheResultsFile) {
    OpenTitle();
    Choose(0);
    ASSERT_GT(RunUntilScene(SCENE_BOARD_MENU), 0);
    ANIMSEQ* unroll = LayerSprite(g_MenuPanelLayer + 1);
    ASSERT_NE(unroll, nullptr);
    EXPECT_EQ(unroll->GetAnimIndex(), 20u) << "the panel without records";
    ASSERT_TRUE(WaitForPanel());
    Capture("board-menu");
    size_t plays = PlayEvents();
    Choose(2);
    Frames(60);
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_BOARD_MENU);
    EXPECT_NE(g_ButtonPanel, nullptr) << "the panel stays open";
    EXPECT_EQ(PlayEvents(), plays + 3) << "the focus move's and the click's sounds only";
    WriteResultsFile(); // tried again: now accepted
    Press(PAD_BUTTON1);
    ASSERT_GT(RunUntilScene(SCENE_RECORDS), 0);
    // Button 2 on the records' list goes back: the board menu comes back in the dark with the
    // panel that has records.
    Frame(); // the list is built
    pad_->Hold(PAD_BUTTON2);
    Frame();
    pad_->Hold(0);
    ASSERT_EQ(CurrentScene(), (uint32_t)SCENE_BOARD_MENU);
    unroll = LayerSprite((int)(g_BackdropSlots & 0xFF));
    ASSERT_NE(unroll, nullptr);
    EXPECT_EQ(unroll->GetAnimIndex(), 57u);
    EXPECT_EQ(unroll->GetDelay(), 5 - 1) << "one frame presented since";
    EXPECT_EQ(PalFadeDirection(), 0) << "the fade-in was waited for";
    EXPECT_EQ(g_BackdropSlots, 0x0203u);
    EXPECT_EQ(LayerSprite(SLOT_SPRITE), g_MenuSprite);
    EXPECT_EQ(LayerPicture(SLOT_DECORATION), g_MenuPicture);
}

TEST_F(FrontEndTest, TitleResumesInTheDarkAfterTheControllerSetup) {
    OpenTitle();
    Choose(2);
    ASSERT_GT(RunUntilScene(SCENE_CONTROLLER_SETUP), 0);
    EXPECT_EQ(g_MenuSprite, nullptr);
    // Down, down, right onto the exit button, which opens; button 1 leaves.
    for (uint32_t direction : {PAD_DOWN, PAD_DOWN, PAD_RIGHT}) {
        pad_->Hold(0, direction);
        Frame();
        pad_->Hold(0);
        Frame();
    }
    Frames(20);
    Press(PAD_BUTTON1);
    ASSERT_GT(RunUntilScene(SCENE_TITLE, 60), 0);
    EXPECT_EQ(g_MenuBackdropRedrawn, 0u) << "the title clears it";
    ASSERT_NE(g_MenuSprite, nullptr);
    EXPECT_EQ(g_MenuSprite->GetDelay(), 0) << "the sprite starts at once";
    ANIMSEQ* unroll = LayerSprite((int)(g_BackdropSlots & 0xFF));
    ASSERT_NE(unroll, nullptr);
    EXPECT_EQ(unroll->GetDelay(), 5 - 1) << "one frame presented since";
    EXPECT_EQ(PalFadeDirection(), 0);
    EXPECT_FLOAT_EQ(PalFadeLevel(), 1.0f);
    ASSERT_TRUE(WaitForPanel());
}

TEST_F(FrontEndTest, MiniGameMenuCapture) {
    OpenTitle();
    Choose(1);
    ASSERT_GT(RunUntilScene(SCENE_MINIGAME_MENU), 0);
    ANIMSEQ* unroll = LayerSprite(g_MenuPanelLayer + 1);
    ASSERT_NE(unroll, nullptr);
    EXPECT_EQ(unroll->GetAnimIndex(), 19u);
    ASSERT_TRUE(WaitForPanel());
    EXPECT_EQ(g_ButtonPanel->GetCount(), 2);
    Frames(3);
    Capture("minigame-menu");
}

TEST_F(FrontEndTest, VersionStampEndsTenPixelsFromTheRightEdge) {
    ASSERT_EQ(machine_->Enter(SCENE_TITLE), 1u);
    PICTURE* plain = LoadPcxPicture(g_BitmapsPack, 53);
    ASSERT_NE(plain, nullptr);
    PICTURE* a = LockPicture(g_Backdrop1);
    PICTURE* b = LockPicture(plain);
    ASSERT_TRUE(a && b);
    int minX = 640, maxX = -1, minY = 480, maxY = -1;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (a->pixels[y * a->width + x] != b->pixels[y * b->width + x]) {
                EXPECT_EQ(a->pixels[y * a->width + x], 0) << "ink colour 0";
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    UnlockPicture(plain);
    UnlockPicture(g_Backdrop1);
    MemFree(a);
    MemFree(b);
    FreePicture(plain);
    int width = TextWidth("Version 1.21T");
    EXPECT_GE(minX, 630 - width);
    EXPECT_LE(maxX, 629);
    EXPECT_GE(maxX, 625);
    EXPECT_GE(minY, 455);
    EXPECT_LT(maxY, 455 + SelectedFontHeight());
}

// A panel animation and a menu sprite whose entries do not load never raise their ends: the menu
// opens, and closes, once a marker would have been waited for as long as any, and each wait
// says that it gave up.
TEST_F(FrontEndTest, AMenuWhoseAnimationsNeverEndStillOpensAndCloses) {
    const int missing = (int)g_InterfacePack->GetCount() + 5;
    const std::string gaveUp =
        " raised no marker in " + std::to_string(MARKER_WAIT_FRAMES) + " frames\n";
    MENUPANEL panel{};
    OpenMenuPanel(&panel, missing, ANIM_FLAG_LAZY | ANIM_FLAG_KEEP, -1, -1, 0);
    int calls = 1;
    testing::internal::CaptureStderr();
    while (!StepPanelOpen(&panel, 3) && calls < 1000)
        ++calls;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "The menu panel's opening" + gaveUp)
        << "the wait says why it waited";
    EXPECT_EQ(calls, (int)MARKER_WAIT_FRAMES);
    EXPECT_EQ(panel.step, MENU_CHOOSE);
    ASSERT_NE(g_ButtonPanel, nullptr) << "the items take choices";

    ANIMSEQ* kept = g_MenuSprite;
    g_MenuSprite = new ANIMSEQ(g_InterfacePack, g_Sprite1Pack, missing, nullptr, ANIM_FLAG_LAZY);
    StartPanelClose(&panel, 1);
    calls = 1;
    testing::internal::CaptureStderr();
    while (!StepPanelClose(&panel, 1) && calls < 1000)
        ++calls;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "The menu's closing" + gaveUp);
    EXPECT_EQ(calls, (int)MARKER_WAIT_FRAMES);
    EXPECT_EQ(g_ButtonPanel, nullptr);
    delete g_MenuSprite;
    g_MenuSprite = kept;
    FreeMenuPanel(&panel);
}

namespace {
// One frame of a wait that the front end makes on an animation that is not there at all.
struct NULLANIMWAIT {
    const char* what;
    bool (*frame)(MENUPANEL* panel);
};

const NULLANIMWAIT kNullAnimationWaits[] = {
    {"the menu panel opening", [](MENUPANEL* p) { return StepPanelOpen(p, 3) != 0; }},
    {"the menu panel closing", [](MENUPANEL* p) { return StepPanelClose(p, 0) != 0; }},
    // Map select waits for its intro, its ring and its length panel with the same routine.
    {"a map select step", [](MENUPANEL* p) { return p->markerWait.AwaitEnd(nullptr, "A step"); }},
};
} // namespace

// An animation that did not load is read one way wherever the front end waits for one: as an
// animation whose end never comes, given up on once a marker has been waited for as long as
// any, and the next wait counts afresh.
TEST_F(FrontEndTest, AMissingAnimationEndsEveryFrontEndWaitOnTheLimitsFrame) {
    ANIMSEQ* kept = g_MenuSprite;
    g_MenuSprite = nullptr;
    for (const NULLANIMWAIT& c : kNullAnimationWaits) {
        SCOPED_TRACE(c.what);
        MENUPANEL panel{};
        panel.picture = NewPanelPicture(-1, MENU_PANEL_Y);
        for (int wait = 0; wait < 2; ++wait) {
            int frames = 1;
            while (!c.frame(&panel) && frames < 1000)
                ++frames;
            EXPECT_EQ(frames, (int)MARKER_WAIT_FRAMES) << "wait " << wait;
        }
        FreeButtonPanel();
        FreeMenuPanel(&panel);
    }
    g_MenuSprite = kept;
}
