// The SDL2 backend on SDL's dummy video driver: the window opens, SDL's events become our
// messages and key states, a frame can be presented, and the pump sleeps until a timer calls.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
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
#include "tests/support/sdl_events.h"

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

// What the window's pixels should show of an 8-bit frame: the frame at the largest whole scale
// that fits, centred, and black around it.
uint32_t ShownPixel(const std::vector<uint8_t>& frame, const PLATRGB* palette, int w, int h, int x,
                    int y) {
    int scale = std::min(w / PLAT_SCREEN_WIDTH, h / PLAT_SCREEN_HEIGHT);
    int fx = x - (w - PLAT_SCREEN_WIDTH * scale) / 2, fy = y - (h - PLAT_SCREEN_HEIGHT * scale) / 2;
    if (fx < 0 || fy < 0 || fx >= PLAT_SCREEN_WIDTH * scale || fy >= PLAT_SCREEN_HEIGHT * scale)
        return 0;
    const PLATRGB& c = palette[frame[(size_t)(fy / scale) * PLAT_SCREEN_WIDTH + fx / scale]];
    return (uint32_t)c.r << 16 | (uint32_t)c.g << 8 | c.b;
}

// The window's pixels as 0xRRGGBB against what they should show; the first that differs.
::testing::AssertionResult WindowShows(const std::vector<uint8_t>& frame, const PLATRGB* palette) {
    SDL_Surface* surface = SDL_GetWindowSurface(g_SdlWindow);
    if (!surface || surface->format->BytesPerPixel != 4)
        return ::testing::AssertionFailure() << "no 32-bit window surface";
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            uint32_t v =
                ((const uint32_t*)((const uint8_t*)surface->pixels + y * surface->pitch))[x];
            uint8_t r, g, b;
            SDL_GetRGB(v, surface->format, &r, &g, &b);
            uint32_t got = (uint32_t)r << 16 | (uint32_t)g << 8 | b;
            uint32_t want = ShownPixel(frame, palette, surface->w, surface->h, x, y);
            if (got != want)
                return ::testing::AssertionFailure()
                       << std::hex << "at " << std::dec << x << ", " << y << " in " << surface->w
                       << "x" << surface->h << ": " << std::hex << got << " where " << want;
        }
    return ::testing::AssertionSuccess();
}

// Each present draws only the rectangles that changed into the window's pixels (the software
// renderer of the dummy driver keeps them between frames): after frames that change a few
// rectangles, and a palette change, the window shows each frame whole, at every scale.
TEST_F(SdlBackend, PresentsOfChangedRectanglesShowTheWholeFrame) {
    const int sizes[][2] = {{1280, 960}, {1300, 1000}, {1920, 1440}, {700, 500}, {640, 480}};
    for (const auto& size : sizes) {
        SdlTestResize(size[0], size[1]);
        PLATRGB palette[256];
        for (int i = 0; i < 256; ++i)
            palette[i] = {(uint8_t)i, (uint8_t)(i * 3), (uint8_t)(255 - i)};
        std::vector<uint8_t> frame((size_t)PLAT_SCREEN_WIDTH * PLAT_SCREEN_HEIGHT);
        for (size_t i = 0; i < frame.size(); ++i)
            frame[i] = (uint8_t)(i % 7);
        auto present = [&] {
            PlatVideoPresent8(frame.data(), PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT,
                              PLAT_SCREEN_WIDTH, palette);
        };
        present();
        ASSERT_TRUE(WindowShows(frame, palette)) << "the first frame";
        const int rects[][4] = {
            {0, 0, 1, 1}, {100, 50, 40, 30}, {600, 470, 40, 10}, {0, 200, 640, 3}};
        for (const auto& r : rects) {
            for (int y = r[1]; y < r[1] + r[3]; ++y)
                for (int x = r[0]; x < r[0] + r[2]; ++x)
                    frame[(size_t)y * PLAT_SCREEN_WIDTH + x] = (uint8_t)(200 + x % 5);
            present();
            ASSERT_TRUE(WindowShows(frame, palette)) << size[0] << "x" << size[1] << ", " << r[0];
        }
        palette[3] = {1, 2, 3};
        present();
        ASSERT_TRUE(WindowShows(frame, palette)) << size[0] << "x" << size[1] << ", a new palette";
    }
}

// The pumps a busy wait on a 6 ms timer takes until it has called ten times, each pump made by
// `pump` with the timer and the calls still wanted; -1 when no timer can be had.
int PumpsForTenCalls(void (*pump)(uint32_t timerId, uint32_t callsLeft)) {
    static std::atomic<int> calls{0};
    calls = 0;
    uint32_t id = PlatTimerStart(
        6, [](uint32_t, void*) { ++calls; }, nullptr);
    if (!id) return -1;
    int pumps = 0;
    while (calls < 10)
        pump(id, (uint32_t)(10 - calls)), ++pumps;
    PlatTimerStop(id);
    return pumps;
}

TEST_F(SdlBackend, PumpSleepsUntilATimerCalls) {
    // Each pump sleeps until the timer is due, where pausing a fraction of a millisecond and
    // polling took some thirty pumps a call.
    int pumps = PumpsForTenCalls([](uint32_t, uint32_t) { PlatPump(); });
    ASSERT_GE(pumps, 0);
    // A call that comes late (a busy machine holds its thread up) costs a few short waits. No
    // lower bound: calls made while this thread waits for a core pile up and one pump sees them
    // all, so fewer pumps than calls is no fault.
    EXPECT_LT(pumps, 10 * 8);
}

TEST_F(SdlBackend, IdlePumpSleepsThroughTheTimersEarlierCalls) {
    // The frame loop's pump, with nothing to do before the tenth call: the wait runs on through
    // the calls before it, where a plain pump wakes at each of them.
    int pumps = PumpsForTenCalls([](uint32_t id, uint32_t left) { PlatPumpIdleFor(id, left); });
    ASSERT_GE(pumps, 0);
    // A late call (a busy machine holds its thread up) costs a short wait or two.
    EXPECT_LT(pumps, 10);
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

// The pointer is asked to stay in the window (while the window has the focus).
bool Confined() {
    return (SDL_GetWindowFlags(g_SdlWindow) & SDL_WINDOW_MOUSE_GRABBED) != 0;
}

// A box takes the focus from the game's window; once it is closed the game counts itself active
// again, where no window manager gives the focus back. While it is up the pointer is free to
// reach it.
TEST_F(SdlBackend, TheGameIsActiveAgainAfterAMessageBox) {
    static bool s_confinedDuring = true;
    SDL_SetWindowMouseGrab(g_SdlWindow, SDL_TRUE); // as the window's focus has it
    g_PlatShowBox = [](uint32_t, const char*, const char*) {
        s_confinedDuring = Confined();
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
    EXPECT_FALSE(s_confinedDuring);
    EXPECT_TRUE(Confined());
}

// SIGTERM or SIGINT while a box is up ends the process, and the process of its own that shows
// the box (SDL forks one): SDL's own handler would only queue a quit that nothing reads while
// the box waits for its OK.
bool Running(pid_t pid) {
    char state = 0;
    FILE* stat = fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (!stat) return false;
    const bool read = fscanf(stat, "%*d %*s %c", &state) == 1;
    fclose(stat);
    return read && state != 'Z';
}

TEST_F(SdlBackend, ASignalEndsTheProcessWhileABoxIsUp) {
    static int s_signal = 0, s_report = -1;
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        s_signal = sig;
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        s_report = pipeFds[1];
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            g_PlatShowBox = [](uint32_t, const char*, const char*) {
                const pid_t box = fork();
                if (box == 0) {
                    sleep(30);
                    _exit(0);
                }
                if (write(s_report, &box, sizeof box) != sizeof box) _exit(2);
                raise(s_signal);
                waitpid(box, nullptr, 0);
                return 0;
            };
            PlatMessageBox("Error in hardware initialization, program cannot run!", "Notice",
                           PLAT_MB_OK);
            _exit(0);
        }
        close(pipeFds[1]);
        pid_t box = -1;
        ASSERT_EQ(read(pipeFds[0], &box, sizeof box), (ssize_t)sizeof box);
        close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
        for (int i = 0; i < 500 && Running(box); ++i)
            usleep(10000);
        EXPECT_FALSE(Running(box)) << "the box's process stays";
        if (Running(box)) kill(box, SIGKILL);
    }
    // Outside a box the signal is SDL's again: a quit the game reads.
    raise(SIGTERM);
    bool destroyed = false;
    PLATMSG m;
    while (!destroyed && PlatPeekMessage(&m))
        destroyed = m.message == PLAT_WM_DESTROY || !PlatGetMessage(&m);
    EXPECT_TRUE(destroyed);
}
