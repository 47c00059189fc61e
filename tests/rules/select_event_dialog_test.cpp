// The event chooser of debug play: its list, its OK storing the pick and Cancel keeping the last.
#include <gtest/gtest.h>

#include "engine/app_state.h"
#include "engine/dialog/dialog_calls.h"
#include "engine/dialog/dialog_face.h"
#include "engine/text/font.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "rules/select_event_dialog.h"
#include "tests/engine/dialog/dialog_driver.h"
#include "tests/support/program_runner.h"

// Drives the SELECTEVENT dialog through three scripted key sequences and checks its return value
// and the two globals it writes. Each case opens a new dialog, while the globals carry over from
// one case to the next, so the order of the cases matters.
TEST(SelectEventDialog, OkStoresThePickAndCancelKeepsTheLastOne) {
    ASSERT_EQ(StartDialogPlatform("SelectEvent"), 1) << "the sample set is missing";
    const struct {
        std::vector<DIALOGSTEP> steps;
        // Escape is expected to return 1 just as Return does, so only the globals tell the two
        // apart.
        intptr_t result;
        uint32_t pick, selection;
    } cases[] = {
        {{[](DIALOG* d) {
              // The 35 entries have indexes 0 to 34: End lands on 34 and Up on 33, the pick Return
              // then stores.
              EXPECT_EQ(SendDlgItemMessage(d, 1001, CB_GETCOUNT, 0, 0), 35);
              EXPECT_EQ(SendDlgItemMessage(d, 1001, CB_GETCURSEL, 0, 0), 0);
              EXPECT_EQ(d->Item(1001)->items[34], "Event 34");
              EXPECT_EQ(IsDlgButtonChecked(d, 1009), 0u);
          },
          FocusControl(1001), PressKey(PLAT_VK_END), PressKey(PLAT_VK_UP),
          PressKey(PLAT_VK_RETURN)},
         1,
         33,
         1},
        {{FocusControl(1001), PressKey(PLAT_VK_DOWN), PressKey(PLAT_VK_ESCAPE)}, 1, 33, 1},
        {{FocusControl(1009), PressKey(PLAT_VK_SPACE), PressKey(PLAT_VK_RETURN)}, 1, 0, 0},
    };
    // Set once, outside the loop: the Escape case expects the 33 left by the first case.
    g_DebugEventPick = 0;
    g_EventSelection = 1;
    for (const auto& c : cases) {
        intptr_t result = 0;
        DriveDialogs(c.steps, [&] {
            result = DialogBoxParam("SELECTEVENT", nullptr, SelectEventDlgProc, 0);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(g_DebugEventPick, c.pick);
        EXPECT_EQ(g_EventSelection, c.selection);
    }
    g_EventSelection = 1;
    g_DebugEventPick = 0;
    FreeFonts();
    PlatShutdown();
}
