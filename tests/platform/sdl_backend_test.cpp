// The SDL2 backend on SDL's dummy video driver: the window opens, SDL's events become our
// messages and key states, a frame can be presented, and the pump sleeps until a timer calls.
#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/sdl_state.h"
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

// Typed text comes as UTF-8; the game's characters are Windows-1252 bytes. A character that has
// no byte there is left out, and nothing around it.
TEST_F(SdlBackend, TypedTextBecomesWindows1252Bytes) {
    struct Case {
        const char* utf8;
        std::vector<uintptr_t> bytes;
    };
    const Case cases[] = {
        {"Zo\xC3\xAB", {'Z', 'o', 0xEB}},
        {"Jos\xC3\xA9", {'J', 'o', 's', 0xE9}},
        {"\xE2\x82\xAC\xC5\x93\xC2\xA0", {0x80, 0x9C, 0xA0}}, // euro, oe, no-break space
        {"a\xCE\xA9"
         "b\xE4\xB8\xAD"
         "c\xF0\x9F\x98\x80",
         {'a', 'b', 'c'}}, // none in 1252
    };
    for (const Case& c : cases) {
        SDL_Event text = {};
        text.type = SDL_TEXTINPUT;
        strncpy(text.text.text, c.utf8, sizeof text.text.text - 1);
        SDL_PushEvent(&text);
        std::vector<uintptr_t> typed;
        PLATMSG m;
        while (PlatPeekMessage(&m) && PlatGetMessage(&m) == 1)
            if (m.message == PLAT_WM_CHAR) typed.push_back(m.wParam);
        EXPECT_EQ(typed, c.bytes) << c.utf8;
    }
}

// A box takes the focus from the game's window; once it is closed the game counts itself active
// again, where no window manager gives the focus back.
TEST_F(SdlBackend, TheGameIsActiveAgainAfterAMessageBox) {
    g_PlatShowBox = [](uint32_t, const char*, const char*) {
        SDL_Event e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(g_SdlWindow);
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
        return 0;
    };
    PlatMessageBox("The result was not printed.", "Print", PLAT_MB_OK);
    g_PlatShowBox = PlatSdlShowBox;
    std::vector<uintptr_t> activations;
    PLATMSG m;
    while (PlatPeekMessage(&m) && PlatGetMessage(&m) == 1)
        if (m.message == PLAT_WM_ACTIVATEAPP) activations.push_back(m.wParam);
    ASSERT_FALSE(activations.empty());
    EXPECT_EQ(activations.back(), 1u);
}

// SIGTERM or SIGINT while a box is up ends the process: SDL's own handler would only queue a
// quit that nothing reads while the box waits for its OK.
TEST_F(SdlBackend, ASignalEndsTheProcessWhileABoxIsUp) {
    static int s_signal = 0;
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        s_signal = sig;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            g_PlatShowBox = [](uint32_t, const char*, const char*) {
                raise(s_signal);
                return 0;
            };
            PlatMessageBox("Error in hardware initialization, program cannot run!", "Notice",
                           PLAT_MB_OK);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
    }
    // Outside a box the signal is SDL's again: a quit the game reads.
    raise(SIGTERM);
    bool destroyed = false;
    PLATMSG m;
    while (!destroyed && PlatPeekMessage(&m))
        destroyed = m.message == PLAT_WM_DESTROY || !PlatGetMessage(&m);
    EXPECT_TRUE(destroyed);
}
