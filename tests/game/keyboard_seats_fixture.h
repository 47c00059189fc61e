// The front-end fixture with the seats' real controllers as the start-up builds them with no
// joystick (arrows, mouse, W A S D, I J K L), driven by keys of the headless keyboard, so that
// a scene that rebuilds the controllers goes on being driven.
#pragma once
#include <vector>

#include "engine/controller.h"
#include "engine/joystick.h"
#include "engine/scene_ids.h"
#include "engine/seat_controllers.h"
#include "game/device_choice.h"
#include "platform/keys.h"
#include "players/lead_controller.h"
#include "tests/game/front_end_fixture.h"

class KeyboardSeatsTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        delete g_AnyController;
        g_AnyController = nullptr;
        g_JoystickCount = 0;
        UseSeats({4, 7, 5, 6});
    }
    void TearDown() override {
        g_LeadController = nullptr;
        DeleteSeatControllers();
        FrontEndTest::TearDown();
    }
    // The seats' controllers by device code, and the combined one over them.
    void UseSeats(const std::vector<uint32_t>& codes) {
        DeleteSeatControllers();
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            g_SlotControllers[seat] = CreateDeviceController(codes[seat]);
        g_AnyController = new MULTICONTROLLER;
        g_AnyController->SetControllers(g_SlotControllers);
    }
    // A key down for one frame and up for one.
    void Key(const char* name) {
        PlatFeedKey(PlatFindKey(name), 1);
        Frame();
        PlatFeedKey(PlatFindKey(name), 0);
        Frame();
    }
    void Keys(const std::vector<const char*>& names) {
        for (const char* name : names)
            Key(name);
    }
    // From the title's first entry, its item `item` chosen with the arrows and Delete; frames
    // until scene `id`, and one more, whose poll finds the choosing key released.
    void ChooseTitleItem(int item, uint32_t id) {
        ASSERT_EQ(machine_->Enter(SCENE_TITLE), 1u);
        Key("Delete");
        ASSERT_TRUE(WaitForPanel());
        for (int i = 0; i < item; ++i)
            Key("Down");
        Key("Delete");
        ASSERT_GT(RunUntilScene(id), 0);
        Frame();
    }
};
