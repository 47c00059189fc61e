// Test fixture for the mini-game scenes in the front end's scene machine: the front end's
// fixture with the animation pack the players need and a scripted controller on each seat.
#pragma once
#include "engine/controller.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/seat_controllers.h"
#include "engine/state_machine.h"
#include "players/lead_controller.h"
#include "tests/game/front_end_fixture.h"

class SeatSceneTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        g_AnimePack = new RESPACK();
        g_AnimePack->Open("anime.dat", 4194304, 0x10000);
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            g_SlotControllers[seat] = seats_[seat] = new SCRIPTEDCONTROLLER();
    }
    void TearDown() override {
        if (machine_) machine_->Stop();
        DeletePlayers();
        delete g_AnimePack;
        g_AnimePack = nullptr;
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            delete seats_[seat];
            g_SlotControllers[seat] = nullptr;
        }
        g_LeadController = nullptr;
        FrontEndTest::TearDown();
    }
    // Seat 0 presses for one frame and lets go for one.
    void SeatPress(uint32_t buttons, uint32_t directions = 0) {
        seats_[0]->Hold(buttons, directions);
        Frame();
        seats_[0]->Hold(0);
        Frame();
    }
    // Player select in the mode: seat 0 joins, confirms and accepts; the computer takes the
    // other three seats. The frames until the scene `until` came, or -1.
    int JoinSeatZero(uint32_t mode, uint32_t until) {
        if (machine_->current) machine_->Stop();
        SmSetArgWord(machine_, 0, mode);
        if (machine_->Enter(SCENE_PLAYER_SELECT) != 1) return -1;
        Frame();
        SeatPress(PAD_BUTTON1);
        SeatPress(PAD_BUTTON1);
        Frames(12);
        SeatPress(PAD_BUTTON1);
        return RunUntilScene(until, 300);
    }

    SCRIPTEDCONTROLLER* seats_[SEAT_COUNT] = {};
};
