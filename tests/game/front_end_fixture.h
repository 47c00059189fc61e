// Test fixture for the front-end scenes: the headless backend over the sample data set, the
// screen with its two backdrops, the packs, fonts, palette manager, sound, voices and tick timer
// that the menus use, a scripted controller as the menus' controller, and a scene machine with
// every scene registered, run frame by frame over the virtual clock.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/controller.h"
#include "engine/state_machine.h"

// A seat controller whose held buttons the test sets; newly pressed bits as a device reports.
class SCRIPTEDCONTROLLER : public CONTROLLER {
public:
    void Hold(uint32_t buttons, uint32_t directions = 0) {
        m_HeldButtons = buttons;
        m_HeldDirections = directions;
    }
    uint32_t Poll() override {
        m_newButtons = m_HeldButtons & ~m_buttons;
        m_newDirections = m_HeldDirections & ~m_directions;
        m_buttons = m_HeldButtons;
        m_directions = m_HeldDirections;
        return 0;
    }

private:
    uint32_t m_HeldButtons = 0, m_HeldDirections = 0;
};

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame: five ticks of the virtual clock, the scene machine, then the screen.
    void Frame();
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Frames until the current scene is `id` (at most `limit`); the frames run, or -1.
    int RunUntilScene(uint32_t id, int limit = 400);
    // A press of the buttons for one frame, then released for one frame.
    void Press(uint32_t buttons);
    // The title from its first entry to the panel taking choices.
    void OpenTitle();
    // Frames until a button panel exists, and one more, whose poll finds the buttons of the
    // press that led here released. False when no panel came.
    bool WaitForPanel();
    // Focus moved down n items and the item activated; frames until the scene changes.
    void Choose(int n);
    uint32_t CurrentScene() const;
    // Presses Escape for one frame (the stand-in scenes go back on it).
    void PressEscape();
    // A PNG of the last presented frame in the test area.
    std::string Capture(const std::string& name);
    void WriteResultsFile();
    // The four players out of the turn order and deleted; no current player.
    static void DeletePlayers();

    std::string home_;
    STATEMACHINE* machine_ = nullptr;
    SCRIPTEDCONTROLLER* pad_ = nullptr;
};
