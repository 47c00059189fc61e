// The board game's debugging dialogs: the mini-game chooser and the player information with its
// quantity dialog, opened and answered as a tester would.
#include <gtest/gtest.h>

#include "engine/app_state.h"
#include "engine/dialog/dialog_calls.h"
#include "engine/dialog/dialog_face.h"
#include "engine/text/font.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "players/characters.h"
#include "players/game_choices.h"
#include "players/human_info_dialog.h"
#include "players/minigame_square.h"
#include "players/player.h"
#include "players/select_game_dialog.h"
#include "rules/event_obj.h"
#include "rules/tool_obj.h"
#include "tests/engine/dialog/dialog_driver.h"
#include "tests/support/program_runner.h"

namespace {
// Opens the dialogs from code and answers them with a list of steps, each run on the dialog on top
// at that moment. DriveDialogs takes the steps and the call that opens the dialog; once it
// returns, the tests read the outcome from the globals or from the player. The player's dialog
// shows the seat in g_CurrentSeat, which is 0 unless a test changes it. Players put into g_Players
// belong to the fixture, whose TearDown deletes them.
std::string ItemText(DIALOG* d, int32_t id, int index) {
    // One byte more than the limit, and all zero, so a text of full length still ends and an item
    // that writes nothing reads as an empty string.
    char text[DLG_ITEM_LIMIT + 1] = {};
    SendDlgItemMessage(d, id, LB_GETTEXT, (uintptr_t)index, (intptr_t)text);
    return text;
}

// The list gets the focus before its row is chosen, so that a key pressed in the next step goes to
// this list. The captures are by value because the step runs after Select has returned.
DIALOGSTEP Select(int32_t id, int index) {
    return [id, index](DIALOG* d) {
        FocusControl(id)(d);
        SendDlgItemMessage(d, id, LB_SETCURSEL, (uintptr_t)index, 0);
    };
}

DIALOGSTEP Expect(std::function<void(DIALOG*)> check) {
    return check;
}
} // namespace

class DebugDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_EQ(StartDialogPlatform("DebugDialogs"), 1) << "the sample set is missing";
        g_DebugMode = 1;
        g_MiniGameSelect = 1;
    }
    void TearDown() override {
        // The loop variable is a reference to the pointer, so the seat itself is emptied and the
        // next test starts without players.
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
        g_DebugMode = 0;
        g_CurrentSeat = 0;
        FreeFonts();
        PlatShutdown();
    }
    // A Marvela player in seat 0 with one tool held of every kind 36 and an effect of tool 10
    // that nobody placed.
    PLAYER* Marvela(uint32_t control) {
        // Seat 0 is overwritten without deleting its player, so a caller that comes here twice
        // must delete the first one itself.
        PLAYER* p = CreatePlayer(3, control, 0);
        g_Players[0] = p;
        p->GetToolCounts()[36] = 1;
        p->GetToolEffects().AddTail(CreateTool(10));
        // The half in 2000.5 matters: the dialog shows 2000, so cash that is still 2000.5 after
        // Cancel was not written back from the text.
        MONEYREC m = {2000.5f, 300.0f, 10.0f, 1.25f};
        p->SetMoney(&m);
        return p;
    }
};

TEST_F(DebugDialogsTest, TheMiniGameChooserShowsTheSquaresPickAndStoresTheTestersChoice) {
    // In the second case Home goes to row 0 and two Downs to row 2, which is game 2. The ticked
    // box is stored the other way round, as g_MiniGameSelect 0.
    const struct {
        std::vector<DIALOGSTEP> steps;
        uint32_t game, select;
    } cases[] = {
        {{Expect([](DIALOG* d) {
              EXPECT_EQ(SendDlgItemMessage(d, 1001, CB_GETCURSEL, 0, 0), 5);
              EXPECT_EQ(d->Item(1001)->items[5], "Mini. Game 05");
              EXPECT_EQ(IsDlgButtonChecked(d, 1009), 0u);
          }),
          PressKey(PLAT_VK_ESCAPE)},
         5,
         1}, // Cancel keeps the square's random pick
        {{FocusControl(1001), PressKey(PLAT_VK_HOME), PressKey(PLAT_VK_DOWN),
          PressKey(PLAT_VK_DOWN), FocusControl(1009), PressKey(PLAT_VK_SPACE),
          PressKey(PLAT_VK_RETURN)},
         2,
         0}, // "Don't ask me again" turns the dialog off
    };
    for (const auto& c : cases) {
        // Both globals are set again because a case may change them. The last case leaves
        // g_MiniGameSelect at 0, and the check after the loop depends on that.
        g_SelectedMiniGame = 5;
        g_MiniGameSelect = 1;
        DriveDialogs(c.steps, [] { AskForMiniGame(); });
        EXPECT_EQ(g_SelectedMiniGame, c.game);
        EXPECT_EQ(g_MiniGameSelect, c.select);
    }
    // Switched off, the square asks nothing.
    DriveDialogs({[](DIALOG*) { ADD_FAILURE() << "asked with the selection off"; }},
                 [] { AskForMiniGame(); });
}

TEST_F(DebugDialogsTest, ThePlayerInformationShowsThePlayerAndItsEffects) {
    PLAYER* p = Marvela(CONTROL_COMPUTER);
    p->GetEventEffects().AddTail(CreateEvent(2));
    DriveDialogs({Expect([](DIALOG* d) {
                      EXPECT_EQ(d->Item(1008)->text, "Marvela");
                      // Box 1009 stands for computer control; the next test clears it with Space
                      // and expects CONTROL_HUMAN.
                      EXPECT_EQ(IsDlgButtonChecked(d, 1009), 1u);
                      EXPECT_EQ(ItemText(d, 1002, 0).substr(0, 7), "Tool 10");
                      EXPECT_NE(ItemText(d, 1002, 0).find("Owner ID = <Unknow>"),
                                std::string::npos);
                      EXPECT_EQ(ItemText(d, 1003, 0).substr(0, 9), "Event 2, ");
                      // The list has a row for each kind, held or not, so the row number is also
                      // the tool's kind.
                      EXPECT_EQ(SendDlgItemMessage(d, 1007, LB_GETCOUNT, 0, 0), 42);
                      EXPECT_EQ(ItemText(d, 1007, 36), "Tool 36, Qty 1");
                      EXPECT_EQ(d->Item(1004)->text, "2000");
                      EXPECT_EQ(d->Item(1005)->text, "300");
                      EXPECT_EQ(d->Item(1006)->text, "1.250000");
                  }),
                  PressKey(PLAT_VK_ESCAPE)},
                 [] { DialogBoxParam("HUMANINFO", nullptr, HumanInfoDlgProc, 0); });
}

TEST_F(DebugDialogsTest, MoneyQuantityAndControlAreStoredOnOkOnly) {
    // The two keys are separate because the two dialogs store at different moments. Text is read
    // as a leading number: "  +12x" gives 12 and "none" gives 0. A quantity is then held to 0 to
    // 99, so 250 becomes 99, and cash of -5000000 stops at -999999.
    const struct {
        const char* cash;
        const char* qty;
        uint8_t qtyKey, infoKey;
        float wantCash;
        uint32_t wantQty, wantControl;
    } cases[] = {
        {"1500", "4", PLAT_VK_RETURN, PLAT_VK_RETURN, 1500.0f, 4, CONTROL_HUMAN},
        {"1500", "4", PLAT_VK_ESCAPE, PLAT_VK_RETURN, 1500.0f, 1, CONTROL_HUMAN},
        // The quantity is stored at once; Cancel in the player's dialog keeps it.
        {"1500", "4", PLAT_VK_RETURN, PLAT_VK_ESCAPE, 2000.5f, 4, CONTROL_COMPUTER},
        // Numbers are held within their ranges: no -5 tools, no cash past the counter.
        {"-5000000", "-5", PLAT_VK_RETURN, PLAT_VK_RETURN, -999999.0f, 0, CONTROL_HUMAN},
        {"  +12x", "250", PLAT_VK_RETURN, PLAT_VK_RETURN, 12.0f, 99, CONTROL_HUMAN},
        {"none", "x", PLAT_VK_RETURN, PLAT_VK_RETURN, 0.0f, 0, CONTROL_HUMAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        // Marvela replaces the pointer in seat 0, so the player of the case before is deleted
        // first; on the first pass this deletes null.
        delete g_Players[0];
        PLAYER* p = Marvela(CONTROL_COMPUTER);
        std::string cash = c.cash, qty = c.qty;
        // What is typed has to replace the text already in the field, or 1500 would be joined to
        // the 2000 shown there.
        DriveDialogs({FocusControl(1004), TypeText(cash), FocusControl(1009),
                      PressKey(PLAT_VK_SPACE), Select(1007, 36),
                      PressKey(PLAT_VK_SPACE), // opens the quantity dialog
                      Expect([](DIALOG* d) {
                          // The quantity dialog is on top now, so the step receives it and not the
                          // player's dialog. A failed ASSERT leaves this step only; the later
                          // steps still run.
                          ASSERT_STREQ(d->Name(), "INPUTQTY");
                          EXPECT_EQ(d->Item(1004)->text, "1");
                      }),
                      FocusControl(1004), TypeText(qty), PressKey(c.qtyKey), Expect([&](DIALOG* d) {
                          ASSERT_STREQ(d->Name(), "HUMANINFO");
                          // Read after the quantity dialog has closed and before the outer one is
                          // answered, which shows that the row is refreshed at once, or still says
                          // 1 after Escape.
                          EXPECT_EQ(ItemText(d, 1007, 36),
                                    "Tool 36, Qty " + std::to_string(c.wantQty));
                      }),
                      PressKey(c.infoKey)},
                     [] { DialogBoxParam("HUMANINFO", nullptr, HumanInfoDlgProc, 0); });
        MONEYREC m;
        p->GetMoney(&m);
        // Exact comparison is fine here, as a float holds each of these amounts without rounding.
        EXPECT_EQ(m.cash, c.wantCash);
        EXPECT_EQ(p->GetToolCounts()[36], c.wantQty);
        EXPECT_EQ(p->GetControlType(), c.wantControl);
    }
}

TEST_F(DebugDialogsTest, AnEmptySeatShowsAndChangesNothing) {
    // Nobody sits in seat 2, so the dialog has no player to list or to store the typed 77 in, yet
    // OK still ends it with 1.
    g_CurrentSeat = 2;
    DriveDialogs(
        {Expect([](DIALOG* d) { EXPECT_EQ(SendDlgItemMessage(d, 1007, LB_GETCOUNT, 0, 0), 0); }),
         FocusControl(1004), TypeText("77"), PressKey(PLAT_VK_RETURN)},
        [] { EXPECT_EQ(DialogBoxParam("HUMANINFO", nullptr, HumanInfoDlgProc, 0), 1); });
    EXPECT_EQ(g_Players[2], nullptr);
}
