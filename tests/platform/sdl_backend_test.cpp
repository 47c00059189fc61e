// The SDL2 backend on SDL's dummy video driver: the window opens, SDL's events become our
// messages and key states, a frame can be presented, and the pump sleeps until a timer calls.
#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "platform/window.h"

namespace {
class SdlBackend : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        PlatInitBackend(PLAT_BACKEND_SDL);
        ASSERT_TRUE(PlatCreateWindow("Pelmutto", nullptr, 0));
    }
    void TearDown() override {
        PlatShutdown();
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
    }
};

void PushKey(SDL_Scancode sc, bool down) {
    SDL_Event e = {};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = sc;
    SDL_PushEvent(&e);
}
} // namespace

TEST_F(SdlBackend, EventsBecomeMessagesAndKeys) {
    PushKey(SDL_SCANCODE_ESCAPE, true);
    SDL_Event text = {};
    text.type = SDL_TEXTINPUT;
    text.text.text[0] = 'x';
    SDL_PushEvent(&text);
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    PLATMSG m;
    ASSERT_EQ(PlatGetMessage(&m), 1);
    EXPECT_EQ(m.message, (uint32_t)PLAT_WM_CHAR);
    EXPECT_EQ(m.wParam, (uintptr_t)'x');
    ASSERT_EQ(PlatGetMessage(&m), 1);
    EXPECT_EQ(m.message, (uint32_t)PLAT_WM_DESTROY);
    EXPECT_TRUE(PlatGetAsyncKeyState(PLAT_VK_ESCAPE) & 0x8000);
    PushKey(SDL_SCANCODE_ESCAPE, false);
    PlatPeekMessage(&m);
    EXPECT_FALSE(PlatGetAsyncKeyState(PLAT_VK_ESCAPE) & 0x8000);
}

// The keys that the name entry reads as characters: Return and keypad Enter 13, Backspace 8;
// Alt+Enter only switches the screen mode.
TEST_F(SdlBackend, ReturnAndBackspaceAreTypedCharacters) {
    PushKey(SDL_SCANCODE_RETURN, true);
    PushKey(SDL_SCANCODE_RETURN, false);
    PushKey(SDL_SCANCODE_KP_ENTER, true);
    PushKey(SDL_SCANCODE_BACKSPACE, true);
    PushKey(SDL_SCANCODE_A, true);
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    std::vector<uintptr_t> typed;
    PLATMSG m;
    while (PlatGetMessage(&m) == 1 && m.message != PLAT_WM_DESTROY)
        if (m.message == PLAT_WM_CHAR) typed.push_back(m.wParam);
    EXPECT_EQ(typed, (std::vector<uintptr_t>{13, 13, 8}));
}

TEST_F(SdlBackend, PresentsAFrame) {
    static uint8_t pixels[PLAT_SCREEN_WIDTH * PLAT_SCREEN_HEIGHT];
    static PLATRGB palette[256];
    EXPECT_TRUE(PlatVideoPresent8(pixels, PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT, PLAT_SCREEN_WIDTH,
                                  palette));
}

TEST_F(SdlBackend, PumpSleepsUntilATimerCalls) {
    // A busy wait on a 6 ms timer: each pump sleeps until the timer's call ends it, where
    // pausing a fraction of a millisecond and polling took some thirty pumps a call.
    static std::atomic<int> calls{0};
    calls = 0;
    uint32_t id = PlatTimerStart(
        6, [](uint32_t, void*) { ++calls; }, nullptr);
    ASSERT_NE(id, 0u);
    int pumps = 0;
    while (calls < 10)
        PlatPump(), ++pumps;
    PlatTimerStop(id);
    // A call that comes late (a busy machine holds its thread up) costs a few short waits.
    EXPECT_LT(pumps, 10 * 8);
    EXPECT_GE(pumps, 9);
}
