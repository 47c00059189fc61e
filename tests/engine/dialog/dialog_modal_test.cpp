// The modal loop: results, a missing template, nesting with the owner beneath, and a quit that
// ends every open dialog as cancelled.
#include "platform/keys.h"
#include "platform/window.h"
#include "tests/engine/dialog/dialog_fixture.h"

namespace {
// Written by a step lambda, which captures nothing and so can reach the test only through a
// static.
int s_depthSeen = 0;
intptr_t s_innerResult = 0;

// Ends its dialog only on IDCANCEL; any other command is answered with 1 and leaves it open.
intptr_t OuterProc(DIALOG* d, uint32_t message, uintptr_t w, intptr_t) {
    if (message != WM_COMMAND) return 0;
    if (CommandId(w) == IDOK) {
        // Blocks inside the outer dialog's command until the inner one ends, so the two modal
        // loops are stacked on the call stack.
        s_innerResult = DialogBoxParam("INPUTQTY", d, nullptr, 0);
        return 1;
    }
    // 7 is neither button's id, so a result of 7 can only have come from this call.
    if (CommandId(w) == IDCANCEL) EndDialog(d, 7);
    return 1;
}
} // namespace

TEST_F(DialogTest, TheResultIsWhatEndDialogGaveAndAMissingTemplateGivesMinusOne) {
    s_EndOnButtons = true;
    EXPECT_EQ(RunModal("SELECTGAME", RecordProc, {[](DIALOG* d) { d->Key(PLAT_VK_RETURN, 0); }}),
              IDOK);
    EXPECT_EQ(RunModal("SELECTGAME", RecordProc, {[](DIALOG* d) { d->Key(PLAT_VK_ESCAPE, 0); }}),
              IDCANCEL);
    EXPECT_EQ(DialogBoxParam("NOSUCH", nullptr, RecordProc, 0), -1);
    EXPECT_EQ(OpenDialogCount(), 0);
}

TEST_F(DialogTest, DialogsNestOverTheirOwners) {
    // The steps follow whichever dialog is running: the first gets the outer, the second the
    // inner, the third the outer again once EndDialog(d, 3) has let OuterProc return.
    intptr_t result = RunModal("SELECTPLAYER", OuterProc,
                               {[](DIALOG* d) { d->Key(PLAT_VK_RETURN, 0); }, // opens the inner one
                                [](DIALOG* d) {
                                    s_depthSeen = OpenDialogCount();
                                    EXPECT_STREQ(d->Name(), "INPUTQTY");
                                    EXPECT_STREQ(d->Owner()->Name(), "SELECTPLAYER");
                                    EndDialog(d, 3);
                                },
                                [](DIALOG* d) { d->Key(PLAT_VK_ESCAPE, 0); }});
    EXPECT_EQ(s_depthSeen, 2);
    EXPECT_EQ(s_innerResult, 3);
    EXPECT_EQ(result, 7);
}

TEST_F(DialogTest, AQuitEndsEveryOpenDialogAsCancelledAndIsLeftForTheProgram) {
    intptr_t result = RunModal("SELECTPLAYER", OuterProc,
                               {[](DIALOG* d) { d->Key(PLAT_VK_RETURN, 0); },
                                [](DIALOG*) { PlatPostQuitMessage(0); },
                                [](DIALOG*) { ADD_FAILURE() << "a frame after the quit"; }});
    // One quit unwinds both loops: the inner call returns 0 to OuterProc, then the outer returns 0
    // instead of 7.
    EXPECT_EQ(s_innerResult, 0);
    EXPECT_EQ(result, 0);
    // The quit must still be queued after both loops have seen it, so that the program's own loop
    // ends too.
    PLATMSG m;
    ASSERT_TRUE(PlatPeekMessage(&m));
    EXPECT_EQ(m.message, (uint32_t)PLAT_WM_QUIT);
}
