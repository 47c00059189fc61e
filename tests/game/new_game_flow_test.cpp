// The scenes from player select to the first frame of a new game: the seats filled and the
// players built for each game mode, map select over map files with gaps, without any, and with
// both buttons in one frame of the length choice, and the clean start of the game.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/button_panel.h"
#include "engine/marker_wait.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "game/autosave_ring.h"
#include "game/backdrop_picture.h"
#include "game/front_end_state.h"
#include "platform/files.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/lead_controller.h"
#include "players/player.h"
#include "players/turn_work.h"
#include "tests/game/front_end_fixture.h"
#include "tests/support/program_runner.h"
#include "tools/check_readers.h"
#include "tools/map_fixture.h"
#include "tools/map_writer.h"
#include "tools/pack_writer.h"

namespace {
const std::string kSampleSet = std::string(PELMUTTO_BUILD_DIR) + "/data";

// A data folder that links every file of the sample set but its maps, and then the sample maps
// 0, 1 and 2 under the numbers given (none: no map at all).
std::string DataWithMaps(const std::string& name, const std::vector<int>& numbers) {
    std::string dir = MakeTestDir(name);
    DIR* d = opendir(kSampleSet.c_str());
    while (dirent* e = d ? readdir(d) : nullptr) {
        std::string file = e->d_name;
        if (file == "." || file == ".." || file.rfind("map0", 0) == 0) continue;
        EXPECT_EQ(symlink((kSampleSet + "/" + file).c_str(), (dir + "/" + file).c_str()), 0);
    }
    if (d) closedir(d);
    for (size_t i = 0; i < numbers.size(); ++i) {
        char from[64], to[64];
        snprintf(from, sizeof from, "/map%04zu.dat", i);
        snprintf(to, sizeof to, "/map%04d.dat", numbers[i]);
        EXPECT_EQ(symlink((kSampleSet + from).c_str(), (dir + to).c_str()), 0);
    }
    return dir;
}

// The data folder `dir` with an interface pack in which the members `blank` hold nothing, so
// that the animations they were do not load.
void BlankInterfaceMembers(const std::string& dir, const std::vector<int>& blank) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadBytesFile(kSampleSet + "/interface.dat", &bytes));
    PACKVIEW view;
    ASSERT_TRUE(ReadPack(bytes.data(), (uint32_t)bytes.size(), &view));
    std::vector<std::vector<uint8_t>> members(view.members.size());
    for (size_t i = 0; i < members.size(); ++i)
        ASSERT_TRUE(DecodeMember(view.members[i], view.compressed, &members[i])) << i;
    for (int id : blank)
        members[(size_t)id].clear();
    PACKOPTIONS options;
    options.header = options.compressed = view.compressed;
    ASSERT_EQ(unlink((dir + "/interface.dat").c_str()), 0);
    ASSERT_TRUE(WriteBytesFile(dir + "/interface.dat", BuildPack(members, options)));
}

// A controller that presses button 1 at its first poll, and again at every other poll from its
// 40th on, so that a modal window waiting for a press gets one only after a wait; it counts its
// polls.
class LATEPRESSCONTROLLER : public SCRIPTEDCONTROLLER {
public:
    enum : int { LATE = 40 };
    uint32_t Poll() override {
        ++polls;
        const bool down = polls == 1 || (polls >= LATE && polls % 2 == 0);
        Hold(down ? (uint32_t)PAD_BUTTON1 : 0u);
        return SCRIPTEDCONTROLLER::Poll();
    }
    int polls = 0;
};

// A 12 x 12 map of plain road whose element set is `elementSet`, with its start squares along
// row 5; `plant` spoils its header.
void WriteRoadMap(const std::string& file, uint32_t elementSet,
                  void (*plant)(MAPWHEADER*) = nullptr) {
    MAPWGRID grid = PlainGrid(12, 12);
    for (uint32_t k = 1; k < 11; ++k)
        grid.At(k, 5, 0).flags = CELL_WALKWAY;
    MAPWHEADER header = PlainHeader(12, 12);
    header.elementSet = elementSet;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        header.start[seat] = MAPWPOINT{3 + seat, 5, 0};
    if (plant) plant(&header);
    ASSERT_TRUE(WriteBytesFile(file, BuildMapPack(grid, {}, header, {})));
}

class NewGameFlowTest : public FrontEndTest {
protected:
    void SetUp() override {
        setenv("PELMUTTO_DATE", "2028-02-29", 1);
        FrontEndTest::SetUp();
        unsetenv("PELMUTTO_DATE");
        g_AnimePack = new RESPACK();
        g_AnimePack->Open("anime.dat", 4194304, 0x10000);
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            g_SlotControllers[seat] = seats_[seat] = new SCRIPTEDCONTROLLER();
    }
    void TearDown() override {
        if (machine_) machine_->Stop();
        DeletePlayers();
        delete g_Map;
        g_Map = nullptr;
        delete g_AnimePack;
        g_AnimePack = nullptr;
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            delete seats_[seat];
            g_SlotControllers[seat] = nullptr;
        }
        g_LeadController = nullptr;
        FrontEndTest::TearDown();
    }
    // Button presses of one seat: held for a frame, then released for a frame.
    void SeatPress(int seat, uint32_t buttons, uint32_t directions = 0) {
        seats_[seat]->Hold(buttons, directions);
        Frame();
        seats_[seat]->Hold(0);
        Frame();
    }
    // Four players as player select leaves them: seat 2 a person, the others computers.
    void SeatFourPlayers() {
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            g_Players[seat] = CreatePlayer(seat, seat == 2 ? 0 : 1, seat);
            g_Players[seat]->SetController(seats_[seat]);
            g_TurnOrder.AddTail(g_Players[seat]);
        }
        g_LeadController = seats_[2];
    }
    // Map select entered from the step before it, so that its way back has a scene to go to.
    // Player select leaves its backdrop and palette behind, faded out.
    void EnterMapSelect(const std::string& data) {
        MemFree(ShowBackdropPicture(54));
        PalFadeOut();
        PalWaitFade();
        PlatSetDirs(data.c_str(), home_.c_str());
        ASSERT_EQ(machine_->Enter(SCENE_TO_MAP_SELECT), 1u);
        ASSERT_GT(RunUntilScene(SCENE_MAP_SELECT, 5), 0);
    }
    static int UsedLayers() {
        int used = 0;
        for (int slot = 0; slot < 40; ++slot)
            used += g_Screen->GetLayerObject(slot) != nullptr;
        return used;
    }
    SCRIPTEDCONTROLLER* seats_[SEAT_COUNT] = {};
};

TEST_F(NewGameFlowTest, OneSeatJoinsAndTheComputerFillsTheRestForEachMode) {
    const struct {
        uint32_t mode, next;
    } kModes[] = {{GAMEMODE_BOARD, SCENE_MAP_SELECT},
                  {GAMEMODE_CHALLENGE, SCENE_CHALLENGE},
                  {GAMEMODE_FREEPLAY, SCENE_MINIGAME_PICKER}};
    for (const auto& m : kModes) {
        SmSetArgWord(machine_, 0, m.mode);
        ASSERT_EQ(machine_->Enter(SCENE_PLAYER_SELECT), 1u);
        Frame();
        SeatPress(2, PAD_BUTTON1);  // joins on place 0
        SeatPress(2, 0, PAD_RIGHT); // moves to place 1
        SeatPress(2, PAD_BUTTON1);  // confirms: the prompt opens
        SeatPress(0, PAD_BUTTON1);  // another seat is not heard any more
        Frames(12);                 // the prompt opens
        SeatPress(2, PAD_BUTTON1);  // accepts
        ASSERT_GT(RunUntilScene(m.next, 200), 0) << "mode " << m.mode;
        EXPECT_EQ(g_ComputerPlayerCount, 3u);
        EXPECT_EQ(g_LeadController, seats_[2]);
        EXPECT_EQ(g_TurnOrder.Count(), 4u);
        NODEOBJ* inOrder = g_TurnOrder.First();
        uint32_t characters = 0;
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            ASSERT_NE(g_Players[seat], nullptr);
            EXPECT_EQ(g_Players[seat]->GetIndex(), seat);
            EXPECT_EQ(g_Players[seat]->GetControlType(), seat == 2 ? 0u : 1u);
            EXPECT_EQ(g_Players[seat]->GetController(), seats_[seat]);
            EXPECT_EQ(inOrder, g_Players[seat]) << "seat order";
            inOrder = g_TurnOrder.Next();
            characters |= 1u << g_Players[seat]->GetCharacterId();
            EXPECT_EQ(g_ChallengePlayers[seat].place & CHALLENGE_PLACE_COMPUTER,
                      seat == 2 ? 0 : CHALLENGE_PLACE_COMPUTER);
            EXPECT_NE(g_ChallengePlayers[seat].place & 7, 3) << "character 6 stays locked";
        }
        EXPECT_EQ(g_Players[2]->GetCharacterId(), 1u) << "the place the seat moved to";
        EXPECT_EQ(__builtin_popcount(characters), 4);
        machine_->Stop();
    }
}

TEST_F(NewGameFlowTest, MapsWithGapsBrowseFromTheMiddleOneAndBothButtonsStartTheGame) {
    SeatFourPlayers();
    EnterMapSelect(DataWithMaps("NewGameFlow.maps-3-7-12", {3, 7, 12}));
    Frames(120);               // the intro, the spread and the frame's opening
    SeatPress(2, PAD_BUTTON1); // confirm map 7, the middle one
    Frames(60);                // the sides clear, the centre rises, the length panel opens
    SeatPress(2, 0, PAD_RIGHT);
    SeatPress(2, 0, PAD_LEFT);
    seats_[2]->Hold(PAD_BUTTON1 | PAD_BUTTON2); // both in one frame: the game starts
    ASSERT_GT(RunUntilScene(SCENE_BOARD_GAME, 20), 0);
    seats_[2]->Hold(0);
    EXPECT_EQ(g_MapNumber, 7u);
    EXPECT_EQ(g_GameLength, 1);
    ASSERT_NE(g_Map, nullptr);
    // Map 7 is the sample's map 1: every player stands on its start square.
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        MAPPOINT start{};
        ASSERT_TRUE(g_Map->GetStartPoint(seat, &start));
        float at[2];
        g_Players[seat]->GetPosition(at);
        EXPECT_EQ(at[0], (float)start.x) << seat;
        EXPECT_EQ(at[1], (float)start.y) << seat;
        EXPECT_LE(g_Players[seat]->GetFacing(), (uint32_t)DIR_RIGHT);
    }
}

// Button 2 goes back to the board-game menu only while every seat is open.
TEST_F(NewGameFlowTest, ButtonTwoLeadsBackOnlyWhenNoSeatIsJoined) {
    OpenTitle();
    Choose(0); // Board game
    ASSERT_GT(RunUntilScene(SCENE_BOARD_MENU), 0);
    ASSERT_TRUE(WaitForPanel());
    Choose(0); // New game
    ASSERT_GT(RunUntilScene(SCENE_PLAYER_SELECT), 0);
    SeatPress(1, PAD_BUTTON1); // seat 1 joins
    SeatPress(0, PAD_BUTTON2);
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_PLAYER_SELECT) << "seat 1 is still joined";
    SeatPress(1, PAD_BUTTON2); // seat 1 leaves
    SeatPress(0, PAD_BUTTON2);
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_BOARD_MENU);
    EXPECT_EQ(SmGetArgWord(machine_, 0), 0u) << "the menu fades in by itself";
    EXPECT_NE(g_MenuSprite, nullptr) << "the menu backdrop is drawn again";
    EXPECT_TRUE(WaitForPanel()) << "the menu opens its panel again";
}

// A map whose header gives no start facing: the seats face along the road they start on.
TEST_F(NewGameFlowTest, AStartFacingTheMapDoesNotGiveFollowsTheRoad) {
    const struct {
        bool across;
        uint32_t facing;
    } kRoads[] = {{false, DIR_UP}, {true, DIR_LEFT}};
    for (const auto& road : kRoads) {
        MAPWGRID grid = PlainGrid(12, 12);
        MAPWHEADER header = PlainHeader(12, 12);
        for (uint32_t k = 1; k < 11; ++k) {
            MAPWCELL& cell = road.across ? grid.At(k, 5, 0) : grid.At(5, k, 0);
            cell.flags = CELL_WALKWAY;
        }
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            header.start[seat] =
                road.across ? MAPWPOINT{3 + seat, 5, 0} : MAPWPOINT{5, 3 + seat, 0};
        std::string data =
            DataWithMaps(road.across ? "NewGameFlow.across" : "NewGameFlow.down", {});
        ASSERT_TRUE(WriteBytesFile(data + "/map0005.dat", BuildMapPack(grid, {}, header, {})));
        SeatFourPlayers();
        EnterMapSelect(data);
        Frames(120);
        SeatPress(2, PAD_BUTTON1); // the one map
        Frames(60);
        seats_[2]->Hold(PAD_BUTTON1); // one year
        ASSERT_GT(RunUntilScene(SCENE_BOARD_GAME, 20), 0);
        seats_[2]->Hold(0);
        EXPECT_EQ(g_MapNumber, 5u);
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            EXPECT_EQ(g_Players[seat]->GetFacing(), road.facing) << "seat " << seat;
        machine_->Stop();
        for (PLAYER*& p : g_Players) {
            g_TurnOrder.Remove(p);
            delete p;
            p = nullptr;
        }
    }
}

// Maps that open as packs but build no board (a start square off the grid, an element file
// that is not there) are left out: the one that builds is the only one offered.
TEST_F(NewGameFlowTest, AMapThatBuildsNoBoardIsNotOffered) {
    SeatFourPlayers();
    std::string data = DataWithMaps("NewGameFlow.unbuildable", {3});
    WriteRoadMap(data + "/map0005.dat", 0, [](MAPWHEADER* h) { h->start[1] = {12, 5, 0}; });
    WriteRoadMap(data + "/map0007.dat", 42);
    testing::internal::CaptureStderr();
    EnterMapSelect(data);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("map0005.dat builds no board"), std::string::npos) << err;
    EXPECT_NE(err.find("map0007.dat builds no board"), std::string::npos) << err;
    Frames(120);
    SeatPress(2, PAD_BUTTON1); // the middle map: with only one offered, that one
    Frames(60);
    seats_[2]->Hold(PAD_BUTTON1);
    ASSERT_GT(RunUntilScene(SCENE_BOARD_GAME, 20), 0);
    seats_[2]->Hold(0);
    EXPECT_EQ(g_MapNumber, 3u);
    uint32_t w = 0, h = 0;
    ASSERT_NE(g_Map, nullptr);
    EXPECT_EQ(g_Map->GetSize(&w, &h), 1);
}

// The element file of the middle map is taken away after map select offered it: starting it
// shows a message over the loading picture, and map select comes back without it.
TEST_F(NewGameFlowTest, AMapThatFailsAtTheStartShowsAMessageAndMapSelectComesBack) {
    SeatFourPlayers();
    std::string data = DataWithMaps("NewGameFlow.damaged-at-start", {3});
    WriteRoadMap(data + "/map0005.dat", 7);
    ASSERT_EQ(
        symlink((kSampleSet + "/mapElem0000.dat").c_str(), (data + "/mapElem0007.dat").c_str()), 0);
    EnterMapSelect(data);
    Frames(120);               // maps 3 and 5: the browse starts on map 5
    SeatPress(2, PAD_BUTTON1); // confirm it
    Frames(60);
    ASSERT_EQ(unlink((data + "/mapElem0007.dat").c_str()), 0);
    LATEPRESSCONTROLLER lead;
    g_LeadController = &lead;
    testing::internal::CaptureStderr();
    Frames(5); // the length is confirmed, the loading picture shows, the board fails
    std::string err = testing::internal::GetCapturedStderr();
    g_LeadController = seats_[2];
    EXPECT_NE(err.find("mapElem0007.dat"), std::string::npos) << err;
    EXPECT_NE(err.find("map 5 cannot be loaded"), std::string::npos) << err;
    // The length choice polls once a frame; the rest are the message's, which waited for the
    // late press.
    EXPECT_GE(lead.polls, (int)LATEPRESSCONTROLLER::LATE) << "no message waited for a press";
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_MAP_SELECT);
    EXPECT_EQ(g_Map, nullptr);
    Frames(120);
    Capture("map-select-again");
    SeatPress(2, PAD_BUTTON1); // the one map left
    Frames(60);
    seats_[2]->Hold(PAD_BUTTON1);
    ASSERT_GT(RunUntilScene(SCENE_BOARD_GAME, 20), 0);
    seats_[2]->Hold(0);
    EXPECT_EQ(g_MapNumber, 3u);
    ASSERT_NE(g_Map, nullptr);
}

// The intro, the frame's opening and the length panel do not load: each of the three waits
// for them runs to its limit and says so with the line every given-up wait prints, and the
// scene goes on to the length choice.
TEST_F(NewGameFlowTest, MapSelectSaysOfEachWaitForAMissingAnimationThatItGaveUp) {
    SeatFourPlayers();
    const std::string data = DataWithMaps("NewGameFlow.no-animations", {3, 7});
    BlankInterfaceMembers(data, {24, 25, 26});
    PlatSetDirs(data.c_str(), home_.c_str());
    delete g_InterfacePack;
    g_InterfacePack = new RESPACK();
    g_InterfacePack->Open("interface.dat", 51200, 0);
    // The lines of one wait that gave up; each step's wait names itself.
    auto lines = [](const std::string& err, const std::string& wait) {
        const std::string line =
            wait + " raised no marker in " + std::to_string(MARKER_WAIT_FRAMES) + " frames\n";
        int n = 0;
        for (size_t at = err.find(line); at != std::string::npos; at = err.find(line, at + 1))
            ++n;
        return n;
    };
    g_GameLength = -1;
    testing::internal::CaptureStderr();
    EnterMapSelect(data);
    Frames(MARKER_WAIT_FRAMES); // the intro's wait
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err, "Map select's opening"), 1) << err;
    testing::internal::CaptureStderr();
    Frames(MARKER_WAIT_FRAMES + 20); // the spread, then the frame's opening
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err, "Map select's ring"), 1) << err;
    testing::internal::CaptureStderr();
    SeatPress(2, PAD_BUTTON1);       // confirm the map
    Frames(MARKER_WAIT_FRAMES + 30); // the sides clear, the centre rises, the panel's wait
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err, "Map select's length panel"), 1) << err;
    EXPECT_EQ(g_GameLength, 1) << "the length choice has begun";
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_MAP_SELECT);
}

TEST_F(NewGameFlowTest, WithoutMapsAMessageShowsAndTheWayLeadsBack) {
    SeatFourPlayers();
    EnterMapSelect(DataWithMaps("NewGameFlow.no-maps", {}));
    Frames(30);
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_MAP_SELECT) << "the message stays a while";
    Capture("no-maps");
    seats_[2]->Hold(PAD_BUTTON1);
    Frame();
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_TO_MAP_SELECT) << "back where it came from";
    seats_[2]->Hold(0);
    EXPECT_EQ(g_Map, nullptr);
}

// The three scenes that nothing enters: one stays, two lead on.
TEST_F(NewGameFlowTest, TheScenesNothingEntersStayOrLeadOn) {
    const struct {
        uint32_t scene, next;
        int32_t mode; // word 0 of the arguments afterwards, -1: not looked at
    } kCases[] = {{SCENE_EMPTY, SCENE_EMPTY, -1},
                  {SCENE_NEWGAME_INTRO, SCENE_PLAYER_SELECT, (int32_t)GAMEMODE_BOARD},
                  {SCENE_TO_MAP_SELECT, SCENE_MAP_SELECT, -1}};
    SeatFourPlayers();
    for (const auto& c : kCases) {
        SmSetArgWord(machine_, 0, 77);
        ASSERT_EQ(machine_->Enter(c.scene), 1u);
        Frames(2);
        EXPECT_EQ(CurrentScene(), c.next) << c.scene;
        if (c.mode >= 0) {
            EXPECT_EQ(SmGetArgWord(machine_, 0), (uint32_t)c.mode) << c.scene;
        }
        machine_->Stop();
    }
}

// Stands in for the play scene, whose exit would take the board and the players of the next
// case: the test looks only at what the game start leaves for it.
uint32_t PlaySceneStandIn(STATEMACHINE*, STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_UPDATE) machine->request = 0;
    return 1;
}

TEST_F(NewGameFlowTest, TheGameStartsCleanWhateverTheLastGameLeft) {
    const struct {
        int32_t chosen, held;
    } kLengths[] = {{9, GAME_LENGTH_UNLIMITED}, {1, 1}, {8, 8}};
    machine_->table[machine_->FindState(SCENE_BOARD_GAME)].handler = PlaySceneStandIn;
    SeatFourPlayers();
    PACKFILE* pack = PackOpen("map0000.dat");
    ASSERT_NE(pack, nullptr);
    g_Map = new BOARDMAP(pack);
    PackClose(pack);
    int32_t chosenX = 0, chosenY = 0;
    for (const auto& c : kLengths) {
        // What a game played before leaves behind.
        for (uint32_t i = 0; i < SAVE_RING_SLOTS; ++i) {
            char name[32];
            AutoSaveFileName(i, name, sizeof name);
            WriteTextFile(home_ + "/" + name, "old");
        }
        g_DayCount = 40;
        g_AutoSaveIndex = 3;
        g_RoundPerDayCounter = 1;
        g_Bonus = 900;
        g_Inflation = 2.5f;
        g_GeneralFlag = GENFLAG_LOAD;
        g_FramePeriod = 0;
        g_TurnWork.sliding = 1;
        g_TurnWork.chosenState = 7;
        g_GameLength = c.chosen;
        int layersBefore = UsedLayers();
        g_Map->ChooseSquare(seats_[2], &chosenX, &chosenY, 1, nullptr, 0); // left choosing
        ASSERT_NE(BOARDMAP::GetChooserCursor(), nullptr);
        ASSERT_EQ(machine_->Enter(SCENE_GAME_START), 1u);
        EXPECT_EQ(g_FramePeriod, 4u);
        Frame();
        EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_BOARD_GAME);
        EXPECT_EQ(g_GameLength, c.held);
        EXPECT_EQ(g_DayCount, 0u);
        EXPECT_EQ(g_AutoSaveIndex, 0u);
        EXPECT_EQ(g_RoundPerDayCounter, 0u);
        EXPECT_EQ(g_Bonus, 50u);
        EXPECT_EQ(g_Inflation, 1.0f);
        EXPECT_EQ(g_GeneralFlag, (uint32_t)GENFLAG_NORMAL_SPEED);
        EXPECT_EQ(g_TurnWork.sliding, 0u);
        EXPECT_EQ(g_TurnWork.chosenState, 0u);
        EXPECT_EQ(BOARDMAP::GetChooserCursor(), nullptr) << "the square chooser's cursor is gone";
        EXPECT_EQ(UsedLayers(), layersBefore) << "its markers are gone too";
        for (uint32_t i = 0; i < SAVE_RING_SLOTS; ++i) {
            char name[32];
            AutoSaveFileName(i, name, sizeof name);
            EXPECT_FALSE(PlatFileExists(name)) << name;
        }
        // The date from the clock, a leap day, is the start date too.
        EXPECT_EQ(g_Day, 29u);
        EXPECT_EQ(g_Month, 2u);
        EXPECT_EQ(g_Year, 2028u);
        EXPECT_EQ(g_StartCalendar.day, 29u);
        EXPECT_EQ(g_StartCalendar.month, 2u);
        EXPECT_EQ(g_CurrentPlayer, g_Players[0]);
        EXPECT_EQ(g_TurnOrder.Next(), g_Players[1]) << "the hand-over goes on from seat 1";
        machine_->Stop();
    }
}
} // namespace
