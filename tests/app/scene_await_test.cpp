// The script's wait for a scene: its list of scenes, and the release when the scene machine
// enters one of them (and only then).
#include "app/scene_await.h"

#include <gtest/gtest.h>

#include "engine/state_machine.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/script.h"

namespace {
// A list is one to eight numbers, or one template name standing alone. Nine numbers, a name mixed
// with a number, a stray letter or a number too large for 32 bits are refused.
TEST(SceneAwaitTest, TheVerbTakesOneToEightSceneNumbers) {
    const struct {
        const char* args;
        int ok;
    } kCases[] = {{"260", 1},
                  {" 100  290 270 ", 1},
                  {"", 0},
                  {"SELECTGAME", 1}, // a dialog's template name
                  {"SELECTGAME 260", 0},
                  {"SELECT-GAME", 0},
                  {"260x", 0},
                  {"1 2 3 4 5 6 7 8", 1},
                  {"1 2 3 4 5 6 7 8 9", 0},
                  {"99999999999", 0}};
    for (const auto& c : kCases)
        EXPECT_EQ(ParseSceneAwait(c.args), c.ok) << c.args;
    ASSERT_TRUE(ParseSceneAwait("100 290"));
    EXPECT_TRUE(SceneAwaited(290));
    EXPECT_FALSE(SceneAwaited(260));
    EXPECT_FALSE(DialogAwaited("SELECTGAME"));
    // A new list replaces the old one, so 290 is no longer awaited afterwards. The name matches
    // without regard to case.
    ASSERT_TRUE(ParseSceneAwait("humaninfo"));
    EXPECT_TRUE(DialogAwaited("HUMANINFO"));
    EXPECT_FALSE(SceneAwaited(290));
}

TEST(SceneAwaitTest, OpeningAnAwaitedDialogReleasesTheScript) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    AddSceneAwaitVerb();
    // Both lines belong to frame 0, so only the wait keeps the quit from following at once.
    ASSERT_TRUE(PlatScriptLoadText("0 await HUMANINFO\n0 quit\n"));
    PlatScriptRunFrame(0);
    ASSERT_TRUE(PlatScriptWaiting());
    NoteDialogOpened("SELECTPLAYER");
    EXPECT_TRUE(PlatScriptWaiting());
    NoteDialogOpened("HUMANINFO");
    EXPECT_FALSE(PlatScriptWaiting());
    // The script is dropped so that its quit line cannot reach a later test.
    PlatScriptClear();
}

// The scenes need a handler but no behaviour. Clearing the request keeps the machine from being
// asked to change scene.
uint32_t Idle(STATEMACHINE*, STATEMACHINE* machine) {
    machine->request = 0;
    return 1;
}

TEST(SceneAwaitTest, EnteringAnAwaitedSceneReleasesTheScript) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    AddSceneAwaitVerb();
    ASSERT_TRUE(PlatScriptLoadText("0 await 20\n0 quit\n"));
    PlatScriptRunFrame(0);
    ASSERT_TRUE(PlatScriptWaiting());
    STATEMACHINE machine(4);
    machine.AddState(Idle, 10, 0);
    machine.AddState(Idle, 20, 0);
    machine.Enter(10);
    // The note is given after Enter, because it goes by the scene the machine is in by then.
    NoteSceneEntry(&machine);
    EXPECT_TRUE(PlatScriptWaiting()) << "scene 10 is not awaited";
    machine.Enter(20);
    NoteSceneEntry(&machine);
    EXPECT_FALSE(PlatScriptWaiting());
    // A null machine must be accepted, even with no wait pending.
    NoteSceneEntry(nullptr);
    PlatScriptClear();
}
} // namespace
