// The board-game play scene frame by frame on the sample town: the requests other parts leave
// in the game's flag word, the hand-over past players who have left, the keys that hand a seat
// to the computer and back, the rewards of the hidden sequences, the debugging view, and an
// exit that leaves nothing of the game behind.
#include <gtest/gtest.h>

#include <cstring>

#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_window.h"
#include "engine/hud_globals.h"
#include "engine/key_sequence.h"
#include "engine/keyboard.h"
#include "engine/palette.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "game/board_game_hud.h"
#include "game/board_palette_cycles.h"
#include "game/save_game.h"
#include "game/select_player_dialog.h"
#include "game/system_panel.h"
#include "platform/keyboard_device.h"
#include "platform/keys.h"
#include "players/computer_decision.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/lead_controller.h"
#include "players/player.h"
#include "players/player_result.h"
#include "players/turn_work.h"
#include "rules/event_obj.h"
#include "rules/tool_obj.h"
#include "tests/engine/screen_fixture.h"
#include "tests/game/board_game_fixture.h"
#include "tools/sample_palette.h"

namespace {
class BoardGameSceneTest : public BoardGameTest {};

// The system menu's quit and load lead away after the turn step; the later request stands,
// and a statement asked for in the same frame opens first. A load whose file does not pass its
// checks is dropped with a message and the game goes on; one that does comes back in play.
TEST_F(BoardGameSceneTest, QuitAndLoadLeaveAndAStatementComesFirst) {
    enum : uint32_t { NO_FILE = 0, SAVED = 3 };
    const struct {
        uint32_t flags, slot;
        uint32_t first, then;
    } kCases[] = {
        {GENFLAG_QUIT, NO_FILE, SCENE_TITLE, SCENE_TITLE}, // the title stays
        {GENFLAG_LOAD, NO_FILE, SCENE_BOARD_GAME, SCENE_BOARD_GAME},
        {GENFLAG_LOAD, SAVED, SCENE_LOAD_GAME, SCENE_BOARD_GAME},
        {GENFLAG_QUIT | GENFLAG_LOAD, SAVED, SCENE_LOAD_GAME, SCENE_BOARD_GAME},
        {GENFLAG_QUIT | GENFLAG_LOAD, NO_FILE, SCENE_TITLE, SCENE_TITLE},
        {GENFLAG_QUIT | GENFLAG_LOAD | GENFLAG_RANKING, SAVED, SCENE_RANKING, SCENE_LOAD_GAME},
    };
    for (const auto& c : kCases) {
        StartGame();
        ASSERT_EQ(SaveGame(SAVED), 1u);
        g_GeneralData = c.slot;
        g_GeneralFlag |= c.flags;
        Frame();
        EXPECT_EQ(CurrentScene(), c.first) << c.flags << " slot " << c.slot;
        if (c.first == SCENE_RANKING) {
            EXPECT_NE(g_Map, nullptr) << "the game waits under the statement";
            for (int frames = 0; CurrentScene() == SCENE_RANKING && frames < 1000; ++frames) {
                // The statement's pages go on with presses of the lead seat.
                pad_->Hold(frames % 8 < 4 ? (uint32_t)PAD_BUTTON1 : 0u);
                Frame();
            }
            pad_->Hold(0);
            EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_BOARD_GAME) << "the board resumes";
            EXPECT_FALSE(g_GeneralFlag & GENFLAG_RANKING);
        }
        Frame();
        EXPECT_EQ(CurrentScene(), c.then) << c.flags << " slot " << c.slot;
        EXPECT_EQ(g_Map == nullptr, c.then == SCENE_TITLE) << c.flags << " slot " << c.slot;
        EXPECT_FALSE(g_GeneralFlag & (GENFLAG_LOAD | GENFLAG_QUIT) && c.then == SCENE_BOARD_GAME)
            << "neither request outlives the frame that obeyed it";
        machine_->Stop();
        DeletePlayers(); // a game loaded under the load scene
        delete g_Map;
        g_Map = nullptr;
    }
}

// A quit in the frame after a computer chose its tool, before the tool's own state took it,
// frees the tool with the game (the fixture finds every surface released).
TEST_F(BoardGameSceneTest, LeavingBeforeTheComputersToolRunsFreesTheTool) {
    StartGame();
    if (!g_ComputerToolObject) g_ComputerToolObject = CreateTool(36); // as the decision leaves it
    ASSERT_NE(g_ComputerToolObject, nullptr);
    g_GeneralFlag |= GENFLAG_QUIT;
    Frame();
    Frame();
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_TITLE);
    EXPECT_EQ(g_ComputerToolObject, nullptr);
    machine_->Stop();
}

TEST_F(BoardGameSceneTest, TheHandOverSkipsPlayersWhoHaveLeft) {
    StartGame();
    g_Players[1]->LeaveGame();
    g_Players[2]->LeaveGame();
    g_RoundPerDay = 50; // no game day, which would end a game without a person
    SetFastPlay(true);
    std::vector<uint32_t> turns = {g_CurrentPlayer->GetIndex()};
    for (int frame = 0; frame < 6000 && turns.size() < 5; ++frame) {
        Frame();
        ASSERT_NE(g_CurrentPlayer, nullptr);
        uint32_t seat = g_CurrentPlayer->GetIndex();
        if (seat != turns.back()) turns.push_back(seat);
    }
    EXPECT_EQ(turns, (std::vector<uint32_t>{0, 3, 0, 3, 0}));
    EXPECT_EQ(g_Players[1]->GetTurnMachine(), nullptr) << "never started again";
    EXPECT_EQ(g_Players[2]->GetTurnMachine(), nullptr);
    EXPECT_EQ(g_RoundPerDayCounter, 2u);
}

TEST_F(BoardGameSceneTest, EachRewardIsGivenOnce) {
    StartGame();
    PLAYER* p = g_CurrentPlayer;
    MONEYREC before;
    p->GetMoney(&before);
    uint32_t toolsBefore[CARRIED_TOOL_KINDS];
    std::copy(p->GetToolCounts(), p->GetToolCounts() + CARRIED_TOOL_KINDS, toolsBefore);
    g_KeySeqDone = KEYSEQ_CASH | KEYSEQ_TOOLS | KEYSEQ_FORCE_DIE;
    Frames(2);
    MONEYREC after;
    p->GetMoney(&after);
    EXPECT_FLOAT_EQ(after.cash, before.cash + 1000.0f);
    for (uint32_t id = 0; id < CARRIED_TOOL_KINDS; ++id)
        EXPECT_EQ(p->GetToolCounts()[id], toolsBefore[id] + 1) << "tool " << id;
    EXPECT_EQ(g_KeySeqDone, (uint32_t)KEYSEQ_FORCE_DIE) << "only the rewards' bits are taken";
}

TEST_F(BoardGameSceneTest, FElevenHandsAPersonsSeatToTheComputerAndFTwelveBack) {
    const uint32_t H = CONTROL_HUMAN, C = CONTROL_COMPUTER;
    const struct {
        uint32_t control;
        bool chosenByAPerson;
        const char* key;
        uint32_t after;
    } kCases[] = {
        {H, true, "F11", C},  {C, true, "F11", C}, {C, true, "F12", H},
        {C, false, "F12", C}, {H, true, "F12", H},
    };
    StartGame();
    PLAYER* p = g_CurrentPlayer;
    for (const auto& c : kCases) {
        p->SetControlType(c.control);
        if (c.chosenByAPerson)
            p->SetFlags(PF_HUMAN);
        else
            p->ClearFlags(PF_HUMAN);
        Key(c.key, 1);
        Frame();
        Key(c.key, 0);
        EXPECT_EQ(p->GetControlType(), c.after) << c.key << " on " << c.control;
    }
}

TEST_F(BoardGameSceneTest, FTwoOpensThePlayersViewOncePerPressInDebuggingMode) {
    StartGame();
    // The tester leaves the view at once.
    SetDialogFrameHook([](DIALOG* view) { view->Key(PLAT_VK_ESCAPE, 0); });
    for (uint32_t debug : {0u, 1u}) {
        g_DebugMode = debug;
        g_SelectPlayerOpened = 0;
        for (int press = 0; press < 2; ++press) {
            Key("F2", 1);
            Frames(4);
            Key("F2", 0);
            Frame();
        }
        EXPECT_EQ(g_SelectPlayerOpened, debug ? 2u : 0u);
    }
    SetDialogFrameHook(nullptr);
}

TEST_F(BoardGameSceneTest, TheExitLeavesNothingOfTheGame) {
    StartGame();
    for (int slot : g_BoardPaletteCycles) {
        ASSERT_GE(slot, 0);
        EXPECT_TRUE(PalCycleSlot(slot)->running);
    }
    int slots[BOARD_PALETTE_CYCLES];
    std::copy(std::begin(g_BoardPaletteCycles), std::end(g_BoardPaletteCycles), slots);
    EXPECT_NE(g_HudCalendarBadge, nullptr);
    EXPECT_NE(g_AmbientFlyer, nullptr);
    SetFastPlay(true);
    Frames(3);
    machine_->Stop();
    EXPECT_EQ(g_FramePeriod, 4u) << "normal speed again";
    for (int slot : slots)
        EXPECT_FALSE(PalCycleSlot(slot)->used) << slot;
    EXPECT_EQ(g_CurrentPlayer, nullptr);
    EXPECT_EQ(g_TurnOrder.Count(), 0u);
    EXPECT_EQ(g_TurnOrder.First(), nullptr);
    for (PLAYER* p : g_Players)
        EXPECT_EQ(p, nullptr);
    EXPECT_EQ(g_Map, nullptr);
    const void* hud[] = {g_HudPanelTop, g_HudPanelBottom, g_HudCalendarBadge, g_HudPoints,
                         g_HudCash,     g_ButtonPanel,    g_AmbientFlyer};
    for (const void* object : hud)
        EXPECT_EQ(object, nullptr);
}

// A new game after one left by the system menu's quit past a month's start finds every value
// of the game as a new game has it.
TEST_F(BoardGameSceneTest, ASecondGameStartsWithNothingOfTheFirst) {
    SeatGame(1u << 2);
    g_GameLength = 1;
    ASSERT_EQ(machine_->Enter(SCENE_GAME_START), 1u);
    Frame();
    ASSERT_EQ(CurrentScene(), (uint32_t)SCENE_BOARD_GAME);
    const uint32_t startDay = g_Day, startMonth = g_Month, startYear = g_Year;
    g_Players[2]->SetControlType(CONTROL_COMPUTER); // handed to the computer, as F11 does
    SetFastPlay(true);
    bool statement = false;
    for (int frame = 0; frame < 40000 && !(statement && CurrentScene() == SCENE_BOARD_GAME &&
                                           g_RoundPerDayCounter == 0 && g_CurrentPlayer);
         ++frame) {
        Frame();
        statement |= CurrentScene() == SCENE_RANKING;
    }
    ASSERT_TRUE(statement) << "the first game passed a month's start";
    ASSERT_GT(g_DayCount, 0u);
    ASSERT_GT(g_Inflation, 1.0f);
    ASSERT_FALSE(SavedSlots().empty());
    g_GeneralFlag |= GENFLAG_QUIT;
    Frame();
    ASSERT_EQ(CurrentScene(), (uint32_t)SCENE_TITLE);
    machine_->Stop();

    SeatGame(1u << 2);
    ASSERT_EQ(machine_->Enter(SCENE_GAME_START), 1u);
    Frame();
    ASSERT_EQ(CurrentScene(), (uint32_t)SCENE_BOARD_GAME);
    EXPECT_EQ(g_Day, startDay);
    EXPECT_EQ(g_Month, startMonth);
    EXPECT_EQ(g_Year, startYear);
    EXPECT_EQ(g_DayCount, 0u);
    EXPECT_EQ(g_RoundPerDayCounter, 0u);
    EXPECT_EQ(g_AutoSaveIndex, 0u);
    EXPECT_EQ(g_Inflation, 1.0f);
    EXPECT_EQ(g_Bonus, 50u);
    EXPECT_EQ(g_GeneralFlag, (uint32_t)GENFLAG_NORMAL_SPEED);
    EXPECT_EQ(g_FramePeriod, 4u);
    EXPECT_EQ(g_CurrentPlayer, g_Players[0]);
    EXPECT_EQ(g_TurnWork.systemPanel, nullptr);
    EXPECT_EQ(g_TurnWork.tool, nullptr);
}

// A HUD picture that does not load is left out with a diagnostic line; the game plays on.
TEST_F(BoardGameSceneTest, AHudPictureThatDoesNotLoadIsLeftOut) {
    RESPACK* kept = g_Sprite2Pack;
    g_Sprite2Pack = new RESPACK(); // opens nothing: every picture fails
    ::testing::internal::CaptureStderr();
    StartGame();
    Frames(30);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("HUD picture 0 of sprite2.dat not loaded"), std::string::npos) << said;
    EXPECT_NE(said.find("HUD picture 1 of sprite2.dat not loaded"), std::string::npos);
    EXPECT_EQ(g_HudPanelTop, nullptr);
    EXPECT_NE(g_ButtonPanel, nullptr) << "the menu is built all the same";
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_BOARD_GAME);
    machine_->Stop();
    delete g_Sprite2Pack;
    g_Sprite2Pack = kept;
}

// However many held tools fan out round the current player's portrait, their icons and uses
// badges leave the name on it whole: every pixel of its white lettering shows on the screen.
TEST_F(BoardGameSceneTest, TheFanOfHeldToolsLeavesTheNameOnThePortraitClear) {
    g_ToolsPack = new RESPACK();
    ASSERT_NE(g_ToolsPack->Open("Tools.dat", 1 << 21, 0), 0);
    StartGame(1); // a person's turn waits in the menu
    PLAYER* p = g_CurrentPlayer;
    ASSERT_NE(p->GetPortrait(), nullptr);
    const BYTES portrait = Pixels(p->GetPortrait());
    const int size = p->GetPortrait()->width, x0 = p->GetPortrait()->x, y0 = p->GetPortrait()->y;
    // The white of the Points and Cash bar's captions and counters, with no tool held.
    Frames(3);
    std::vector<size_t> caption;
    for (int y = 410; y < 460; ++y)
        for (int x = 400; x < 640; ++x)
            if (PlatHeadlessLastFrame()[(size_t)y * 640 + x] == COLOUR_WHITE)
                caption.push_back((size_t)y * 640 + x);
    EXPECT_FALSE(caption.empty());
    for (int32_t id : {10, 11, 9, 19, 22, 28, 31, 34}) {
        TOOLOBJ* tool = CreateTool(id);
        tool->SetUser(p);
        p->AddToolEffect(tool, 0);
        p->ShowEffectIcons(1);
        Frames(3);
        const std::vector<uint8_t>& screen = PlatHeadlessLastFrame();
        int letters = 0, shown = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (portrait[(size_t)y * size + x] == COLOUR_WHITE) {
                    ++letters;
                    shown += screen[(size_t)(y0 + y) * 640 + x0 + x] == COLOUR_WHITE;
                }
        EXPECT_GT(letters, 0);
        EXPECT_EQ(shown, letters) << p->GetToolEffects().Count() << " tools held";
        int captionShown = 0;
        for (size_t at : caption)
            captionShown += screen[at] == COLOUR_WHITE;
        EXPECT_EQ(captionShown, (int)caption.size())
            << p->GetToolEffects().Count() << " tools held: the bar's captions or counters covered";
    }
    Capture("held-tools-fan");
    machine_->Stop();
    delete g_ToolsPack;
    g_ToolsPack = nullptr;
}
} // namespace

namespace {
// The current player's lot records and the squares' states say the same thing.
void ExpectLotsAgree(PLAYER* p) {
    for (const OWNEDLOT* lot = (const OWNEDLOT*)p->GetLots()->head; lot;
         lot = (const OWNEDLOT*)lot->next) {
        const LOTSTATE* state = g_Map->GetLot(lot->x, lot->y);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->owner, p);
        EXPECT_EQ(state->level, lot->level) << lot->x << "," << lot->y;
        EXPECT_EQ(state->development != 0, lot->kind != 0) << lot->x << "," << lot->y;
    }
}

// Seeds the random source so that its first Random (n) draw is `value`.
void SeedDraw(int n, int value) {
    for (uint32_t seed = 1; seed < (1u << 24); ++seed) {
        SeedRandom(seed);
        if (Random(n) == value) {
            SeedRandom(seed);
            return;
        }
    }
}

// Money, a free lot and a free level on it, the collapse, the shrink and the carry to site 3
// act on the current player in the running play scene; each leaves a capture to look at.
TEST_F(BoardGameSceneTest, EventsActOnTheCurrentPlayerInThePlayScene) {
    StartGame();
    PLAYER* p = g_CurrentPlayer;
    ASSERT_NE(p, nullptr);
    MONEYREC before;
    p->GetMoney(&before);
    const struct {
        uint32_t kind;
        const char* capture;
    } kSteps[] = {{EVENT_CASH_GAIN, "event-08-money"},    {EVENT_FREE_LOT, "event-03-lot"},
                  {EVENT_FREE_UPGRADE, "event-04-house"}, {EVENT_ID_27, "event-27-collapse"},
                  {EVENT_SHRINK, "event-22-small"},       {EVENT_ID_30, "event-30-site3"}};
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.kind);
        SeedDraw(1000, 0); // for one player
        EVENTOBJ* event = CreateEvent(step.kind);
        ASSERT_TRUE(event->CanApply(p));
        event->BeforeApply(p);
        event->Apply(p);
        p->RefreshSprite();
        p->ShowEffectIcons(1);
        g_Map->RedrawTerrain(1);
        g_Screen->Present();
        Capture(step.capture);
        if (!event->GetDuration() || !event->GetTarget()) delete event;
        ExpectLotsAgree(p);
    }
    MONEYREC after;
    p->GetMoney(&after);
    EXPECT_FLOAT_EQ(after.cash, before.cash + 1000.0f);
    ASSERT_EQ(p->GetLots()->Count(), 1u);
    const OWNEDLOT* lot = (const OWNEDLOT*)p->GetLots()->head;
    EXPECT_EQ(lot->level, 0u) << "built by the free level, flattened by the collapse";
    EXPECT_NE(p->GetAnimSet(), 0u);
    EXPECT_NE(p->GetEventEffect(EVENT_SHRINK), nullptr);
    EXPECT_TRUE(p->GetFlags() & PF_IN_SITE3);
    MAPPOINT site{};
    ASSERT_TRUE(g_Map->GetSitePoint(3, &site));
    int32_t at[2];
    p->GetCell(at);
    EXPECT_EQ(at[0], (int32_t)site.x);
    EXPECT_EQ(at[1], (int32_t)site.y);
    machine_->Stop();
}
} // namespace
