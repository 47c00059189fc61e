// Test fixture for the board-game play scene on the sample town: the front end's set-up with
// the packs a game needs and the keyboard, a game seated as map select leaves it, and the play
// scene entered on it.
#pragma once
#include <gtest/gtest.h>

#include <utility>

#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/keyboard.h"
#include "engine/pack_file.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "game/select_player_dialog.h"
#include "platform/keyboard_device.h"
#include "platform/keys.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/lead_controller.h"
#include "players/player.h"
#include "tests/game/front_end_fixture.h"

class BoardGameTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        for (auto& [pack, name] : kPacks) {
            *pack = new RESPACK();
            ASSERT_NE((*pack)->Open(name, 1 << 21, 0), 0) << name;
        }
        ASSERT_TRUE(PlatDiSucceeded(PlatDirectInputCreate(0x500, &g_DirectInput)));
        ASSERT_EQ(CreateKeyboardDevice(), 1);
        g_LeadController = pad_;
        g_SelectPlayerOpened = 0;
    }
    void TearDown() override {
        for (const char* key : {"F2", "F11", "F12"})
            PlatFeedKey(PlatFindKey(key), 0);
        if (machine_) machine_->Stop();
        g_DebugMode = 0;
        g_LeadController = nullptr;
        ReleaseKeyboardDevice();
        PlatDirectInputRelease(g_DirectInput);
        g_DirectInput = nullptr;
        for (auto& [pack, name] : kPacks) {
            delete *pack;
            *pack = nullptr;
        }
        FrontEndTest::TearDown();
    }
    // A game as the game start leaves it on the sample town: four players on their start
    // squares, computers but for the seats given, seat 0 current; then the play scene entered
    // and its first frame.
    void StartGame(uint32_t humanSeats = 0) {
        SeatGame(humanSeats);
        ResetGameSettings();
        // A fixed first day in place of the clock's, the start and the live date alike.
        g_StartCalendar = {3, 10, 2031, 1, 0};
        SetLiveCalendar(g_StartCalendar);
        g_GameLength = GAME_LENGTH_UNLIMITED;
        g_CurrentPlayer = static_cast<PLAYER*>(g_TurnOrder.First());
        ASSERT_EQ(machine_->Enter(SCENE_BOARD_GAME), 1u);
        Frame();
    }
    // The board and the four players as map select leaves them.
    void SeatGame(uint32_t humanSeats) {
        g_MapNumber = 0;
        PACKFILE* pack = PackOpen("map0000.dat");
        ASSERT_NE(pack, nullptr);
        g_Map = new BOARDMAP(pack);
        PackClose(pack);
        g_TurnOrder.Init();
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            bool human = humanSeats & (1u << seat);
            PLAYER* p = CreatePlayer(seat, human ? CONTROL_HUMAN : CONTROL_COMPUTER, seat);
            MAPPOINT start{};
            ASSERT_TRUE(g_Map->GetStartPoint(seat, &start));
            const float at[2] = {(float)start.x, (float)start.y};
            p->SetPosition(at);
            p->SetController(pad_);
            p->SetFlags(PF_GREETED); // the opening lines are not what these tests follow
            g_Players[seat] = p;
            g_TurnOrder.AddTail(p);
        }
    }
    static void Key(const char* name, int down) { PlatFeedKey(PlatFindKey(name), down); }
    // The front-end stage opens the fonts.
    const std::pair<RESPACK**, const char*> kPacks[2] = {{&g_AnimePack, "anime.dat"},
                                                         {&g_EventsPack, "Events.dat"}};
};
