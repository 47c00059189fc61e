// The game's dialogs: the start-up settings and the players view with its repeated View.
#include <gtest/gtest.h>

#include "engine/app_state.h"
#include "engine/dialog/dialog_calls.h"
#include "engine/dialog/dialog_face.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/text/font.h"
#include "game/little_dialogs.h"
#include "game/mode_select_dialog.h"
#include "game/new_game_reset.h"
#include "game/print_picture.h"
#include "game/select_player_dialog.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "players/characters.h"
#include "players/game_choices.h"
#include "players/player.h"
#include "rules/select_event_dialog.h"
#include "tests/engine/dialog/dialog_driver.h"
#include "tests/support/program_runner.h"

// Runs the game's dialogs from scripts: DriveDialogs takes a list of steps (key presses, focus
// moves, or callables that get the open DIALOG) and a lambda that opens the dialog under test.
// What a dialog did is then read from its result, from the globals it writes or from the pages the
// headless printer kept. Those globals are shared by the whole program, so the fixture starts the
// platform before a test and puts the players and switches back after it. The height calculation
// and the new game reset are called directly, with no dialog.
class StartDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, but TearDown still runs, so it has
        // to cope with a platform that did not start.
        ASSERT_EQ(StartDialogPlatform("StartDialogs"), 1) << "the sample set is missing";
    }
    void TearDown() override {
        // The loop variable is a reference to the pointer, so the null lands in g_Players itself.
        // Tests that create no players pass through here too, as deleting null does nothing.
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
        g_FullScreen = 1;
        g_SingleController = 0;
        g_DebugMode = 0;
        g_EventSelection = g_MiniGameSelect = 1;
        FreeFonts();
        PlatShutdown();
    }
};

TEST_F(StartDialogsTest, TheSettingsDialogWritesEverySwitchOnOkOnly) {
    const struct {
        std::vector<DIALOGSTEP> steps;
        uint32_t full, single, debug, events, games;
    } cases[] = {
        // Nothing ticked turns both selections off, though they start on.
        {{PressKey(PLAT_VK_RETURN)}, 1, 0, 0, 0, 0},
        // Escape and the close box send Cancel, which this dialog does not answer.
        {{PressKey(PLAT_VK_ESCAPE), FocusControl(1001), PressKey(PLAT_VK_DOWN), FocusControl(1002),
          PressKey(PLAT_VK_DOWN), FocusControl(1009), PressKey(PLAT_VK_SPACE), FocusControl(1011),
          PressKey(PLAT_VK_SPACE), PressKey(PLAT_VK_RETURN)},
         0,
         1,
         1,
         0,
         1},
    };
    for (const auto& c : cases) {
        // Put back for each case, since the first one leaves both selections at 0 and the second
        // would otherwise not show that events goes from 1 to 0.
        g_FullScreen = 1;
        g_SingleController = 0;
        g_DebugMode = 0;
        g_EventSelection = g_MiniGameSelect = 1;
        // Starts at 0 so that the 1 expected below can only come from the dialog's own end.
        intptr_t result = 0;
        DriveDialogs(c.steps,
                     [&] { result = DialogBoxParam("MODESEL", nullptr, ModeSelDlgProc, 0); });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(g_FullScreen, c.full);
        EXPECT_EQ(g_SingleController, c.single);
        EXPECT_EQ(g_DebugMode, c.debug);
        EXPECT_EQ(g_EventSelection, c.events);
        EXPECT_EQ(g_MiniGameSelect, c.games);
    }
}

TEST_F(StartDialogsTest, ViewCanBePressedTwiceAndShowsTheSeatThenSelected) {
    // Seat 2 gets character 6, so the list's third line is the one that reads "Yellow Pelmutto".
    const uint32_t characters[SEAT_COUNT] = {0, 3, 6, 1};
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        g_Players[seat] = CreatePlayer(characters[seat], CONTROL_COMPUTER, seat);
    std::vector<std::string> shown;
    // Serves as the step for both openings of the info dialog: it notes the name shown, then
    // closes the dialog so that the next step reaches the players view again. A failed ASSERT
    // leaves this lambda only, not the test.
    auto name = [&](DIALOG* d) {
        ASSERT_STREQ(d->Name(), "HUMANINFO");
        shown.push_back(d->Item(1008)->text);
        d->Key(PLAT_VK_ESCAPE, 0);
    };
    // The counter runs on across the program, so only its growth is compared.
    uint32_t opened = g_SelectPlayerOpened;
    DriveDialogs({[](DIALOG* d) {
                      EXPECT_EQ(SendDlgItemMessage(d, 1001, CB_GETCOUNT, 0, 0), 4);
                      EXPECT_EQ(d->Item(1001)->items[2], "Yellow Pelmutto");
                      EXPECT_EQ(SendDlgItemMessage(d, 1001, CB_GETCURSEL, 0, 0), 0);
                  },
                  PressKey(PLAT_VK_RETURN), name, FocusControl(1001), PressKey(PLAT_VK_DOWN),
                  PressKey(PLAT_VK_DOWN), PressKey(PLAT_VK_RETURN), name,
                  PressKey(PLAT_VK_ESCAPE)}, // Exit
                 [] { RunSelectPlayerDialog(); });
    EXPECT_EQ(shown, (std::vector<std::string>{"Pelmutto", "Yellow Pelmutto"}));
    // Two views happen within one opening of the players dialog, hence one more and not two.
    EXPECT_EQ(g_SelectPlayerOpened, opened + 1);
}

TEST_F(StartDialogsTest, TheMapChooserStoresItsChoiceAndTheAboutBoxEndsOnOkOrCancel) {
    // 7 differs from the 2 stored further down, so the test can tell a kept number from a written
    // one. Escape also ends with 1, which means that the result does not tell OK from Cancel.
    g_MapNumber = 7;
    DriveDialogs({PressKey(PLAT_VK_ESCAPE)},
                 [] { EXPECT_EQ(DialogBoxParam("SELECTMAP", nullptr, SelectMapDlgProc, 0), 1); });
    EXPECT_EQ(g_MapNumber, 7u);
    // End jumps to the last entry of the list, which is stored as 2.
    DriveDialogs({FocusControl(1001), PressKey(PLAT_VK_END), PressKey(PLAT_VK_RETURN)},
                 [] { EXPECT_EQ(DialogBoxParam("SELECTMAP", nullptr, SelectMapDlgProc, 0), 1); });
    EXPECT_EQ(g_MapNumber, 2u);
    DriveDialogs({[](DIALOG* d) {
                     // Only the start of each text is compared: 13 characters are "Version 1.21"
                     // with its line break, 10 are "Pelmutto" with two.
                     EXPECT_EQ(d->Item(1002)->text.substr(0, 13), "Version 1.21\n");
                     EXPECT_EQ(d->Item(1001)->text.substr(0, 10), "Pelmutto\n\n");
                 }},
                 [] { DialogBoxParam("IDD_DIALOG1", nullptr, AboutDlgProc, 0); });
    for (uint8_t key : {PLAT_VK_RETURN, PLAT_VK_ESCAPE})
        DriveDialogs({PressKey(key)},
                     [] { EXPECT_EQ(DialogBoxParam("IDD_DIALOG1", nullptr, AboutDlgProc, 0), 1); });
}

TEST_F(StartDialogsTest, TheJukeBoxWithoutADiscListsNothingAndPlaysNothing) {
    std::vector<std::string> opened;
    DriveDialogs({[&](DIALOG* d) {
                      // The names are gathered in order of opening, which shows that the about box
                      // comes up after the jukebox has been closed by Escape.
                      opened.push_back(d->Name());
                      EXPECT_EQ(SendDlgItemMessage(d, 1002, LB_GETCOUNT, 0, 0), 0);
                  },
                  PressKey(PLAT_VK_RETURN), // Play without a selection
                  [](DIALOG* d) { EXPECT_FALSE(d->Ended()); }, PressKey(PLAT_VK_ESCAPE),
                  [&](DIALOG* d) { opened.push_back(d->Name()); }, PressKey(PLAT_VK_RETURN)},
                 [] {
                     MainWndOnCommand(nullptr, COMMAND_JUKEBOX);
                     MainWndOnCommand(nullptr, COMMAND_ABOUT);
                     // An unknown command must open no dialog; one that did would upset the order
                     // of the steps or add a third name.
                     MainWndOnCommand(nullptr, 121); // nothing
                 });
    EXPECT_EQ(opened, (std::vector<std::string>{"JUKEBOX", "IDD_DIALOG1"}));
}

// The height is horz * h / w, scaled by lpy / lpx: 4800 * 800 / 600 gives 6400, and half the
// vertical resolution halves it to 3200. A zero picture width or a zero lpx, both divisors, must
// give 0.
TEST_F(StartDialogsTest, ThePrintedPictureFillsThePageWidthWithItsProportions) {
    const struct {
        int32_t w, h, horz, lpx, lpy, height;
    } cases[] = {
        {600, 800, 4800, 600, 600, 6400}, {600, 800, 4800, 600, 300, 3200},
        {640, 480, 2400, 300, 300, 1800}, {0, 480, 2400, 300, 300, 0},
        {640, 480, 2400, 0, 300, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintedHeight(c.w, c.h, c.horz, c.lpx, c.lpy), c.height);
}

TEST_F(StartDialogsTest, APrintGoesToTheChosenPrinterAndACancelPrintsNothing) {
    // Clears the printers and also the pages already printed, which the last check of this test
    // relies on.
    PlatResetPrinters();
    PlatAddPrinter({"Office", 400, 600, 100, 100});
    PlatAddPrinter({"Draft", 300, 200, 50, 100});
    DriveDialogs({PressKey(PLAT_VK_ESCAPE)}, [] { PrintPicture(); });
    EXPECT_TRUE(PlatPrintedPages().empty());
    // Down moves from "Office" to "Draft", so the page must take Draft's size of 300 by 200.
    DriveDialogs({FocusControl(1001), PressKey(PLAT_VK_DOWN), PressKey(PLAT_VK_RETURN)},
                 [] { PrintPicture(); });
    ASSERT_EQ(PlatPrintedPages().size(), 1u);
    const PLATPRINTEDPAGE& page = PlatPrintedPages()[0];
    EXPECT_EQ(page.printer, "Draft");
    EXPECT_EQ(page.document, "Print by Dunel");
    EXPECT_EQ(page.width, 300);
    EXPECT_EQ(page.height, 200);
    PlatResetPrinters();
    DriveDialogs({PressKey(PLAT_VK_RETURN)}, [] { PrintPicture(); }); // no printer to choose
    EXPECT_TRUE(PlatPrintedPages().empty());
}

TEST_F(StartDialogsTest, ThePrintTestPageFillsThePageWidthAndLeavesTheRestWhite) {
    // The pack must be open before PrintPicture runs. It is deleted ahead of the assertions on the
    // page, so that a failure there leaves no pack behind.
    g_BitmapsPack = new RESPACK();
    ASSERT_NE(g_BitmapsPack->Open("bitmaps.dat", 1 << 21, 0), 0);
    PlatResetPrinters();
    PlatAddPrinter({"Office", 400, 600, 100, 100});
    DriveDialogs({PressKey(PLAT_VK_RETURN)}, [] { PrintPicture(); });
    delete g_BitmapsPack;
    g_BitmapsPack = nullptr;
    ASSERT_EQ(PlatPrintedPages().size(), 1u);
    const PLATPRINTEDPAGE& page = PlatPrintedPages()[0];
    // Three bytes a pixel in rows of 400: at(9, 300) starts at byte (300 * 400 + 9) * 3 = 360027.
    auto at = [&](int x, int y) { return &page.rgb[((size_t)y * 400 + (size_t)x) * 3]; };
    // The 600 x 800 page at 400 pixels across is 533 rows high: its black frame shows at the
    // left, and below it the paper stays white.
    const int height = PrintedHeight(600, 800, 400, 100, 100);
    // 400 * 800 / 600 is 533.3, cut to 533. Row 525 is therefore still in the picture, and row 538
    // is already bare paper.
    ASSERT_EQ(height, 533);
    EXPECT_LT(at(9, 300)[0], 60);
    EXPECT_LT(at(200, height - 8)[0], 60);
    EXPECT_EQ(at(200, height + 5)[0], 255);
    EXPECT_EQ(at(399, 599)[2], 255);
    PlatResetPrinters();
}

TEST_F(StartDialogsTest, ANewGameKeepsTheDebugSwitchesAndTheLastEventPick) {
    // Each value differs from the one TearDown restores, so a reset that touched these switches
    // would show.
    g_DebugMode = 1;
    g_EventSelection = 0;
    g_MiniGameSelect = 0;
    g_DebugEventPick = 7;
    ResetForNewGame();
    EXPECT_EQ(g_DebugMode, 1u);
    EXPECT_EQ(g_EventSelection, 0u);
    EXPECT_EQ(g_MiniGameSelect, 0u);
    EXPECT_EQ(g_DebugEventPick, 7u);
    // TearDown does not cover this global, so the test clears it itself.
    g_DebugEventPick = 0;
}
