// pelmutto-data dialog: one of the program's dialogs with its own procedure, over a plain
// grey backdrop in a window (or headless, where a script answers and captures it), on fixture
// players: four seats of characters 3, 0, 6 and 1, the first holding tools 36 and 10.
#include <cstdio>
#include <cstring>

#include "engine/app_state.h"
#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_colours.h"
#include "engine/dialog/dialog_face.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/screen.h"
#include "engine/text/font.h"
#include "game/little_dialogs.h"
#include "game/mode_select_dialog.h"
#include "game/print_picture.h"
#include "game/select_player_dialog.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "players/characters.h"
#include "players/human_info_dialog.h"
#include "players/player.h"
#include "players/select_game_dialog.h"
#include "rules/select_event_dialog.h"
#include "tools/cli/command_table.h"

namespace dialog_command {
// Runs one dialog, picked by name, on a screen and players set up just for it. The table pairs
// each template name with its procedure. Run brings up the platform, fonts, window and screen in
// that order, seats the players, waits for the dialog to end, and takes everything down again. The
// dialog's own result is only printed and does not affect the exit code.
struct DIALOGENTRY {
    const char* name;
    DLGPROC proc;
};

// The name serves twice: it is matched against the argument without regard to case, and handed to
// DialogBoxParam as the template to show.
const DIALOGENTRY s_dialogs[] = {
    {"SELECTGAME", SelectGameDlgProc}, {"HUMANINFO", HumanInfoDlgProc},
    {"INPUTQTY", InputQtyDlgProc},     {"SELECTEVENT", SelectEventDlgProc},
    {"MODESEL", ModeSelDlgProc},       {"SELECTPLAYER", SelectPlayerDlgProc},
    {"JUKEBOX", JukeboxDlgProc},       {"SELECTMAP", SelectMapDlgProc},
    {"IDD_DIALOG1", AboutDlgProc},     {"PRINT", PrintDlgProc},
};

intptr_t DialogWindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    // Destroying the window posts the quit message; everything else gets the default handling.
    if (message == PLAT_WM_DESTROY) PlatPostQuitMessage(0);
    return PlatDefWindowProc(message, wParam, lParam);
}

void SeatFixturePlayers() {
    const uint32_t characters[SEAT_COUNT] = {3, 0, 6, 1};
    // The position in the array is the seat, so seat 2 gets character 6.
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        g_Players[seat] = CreatePlayer(characters[seat], CONTROL_HUMAN, seat);
    PLAYER* p = g_Players[0];
    p->GetToolCounts()[36] = 1;
    p->GetToolCounts()[10] = 2;
    MONEYREC m = {1250.0f, 800.0f, 40.0f, 3.5f};
    p->SetMoney(&m);
}

// A plain backdrop in the dialog palette's shadow grey, so that the dialog stands out.
PICTURE* Backdrop() {
    PICTURE* back = CreatePicture(SCREEN_WIDTH, SCREEN_HEIGHT, 0);
    if (back) FillPicture(back, 2);
    return back;
}

// Returns 2 for a wrong name or a platform that does not start, 1 when the fonts, window, screen
// or backdrop fail, and 0 once the dialog has ended.
int Run(const std::vector<std::string>& args) {
    const DIALOGENTRY* entry = nullptr;
    // The argument count is tested inside the search, so none or several arguments match nothing
    // and end in the usage message.
    for (const DIALOGENTRY& d : s_dialogs)
        if (args.size() == 1 && strcasecmp(args[0].c_str(), d.name) == 0) entry = &d;
    if (!entry) {
        fprintf(stderr, "dialog: needs one of the templates' names\n");
        return 2;
    }
    if (!PlatInit()) return 2;
    if (!LoadFonts()) return 1;
    ResetDialogFace();
    g_FullScreen = 0;
    // Stays 1 until the dialog has returned, so the failures below need no code of their own.
    int code = 1;
    if (PlatCreateWindow("Pelmutto", DialogWindowProc, 0)) {
        g_Screen = new SCREENOBJ();
        PICTURE* back = nullptr;
        // The backdrop is made only after the screen is initialised; until then the pointer stays
        // null.
        if (g_Screen->Init(0, 4, 0) && (back = Backdrop())) {
            PALETTE palette;
            MakeDialogPalette(&palette);
            // The palette and layer are set before presenting, so that the backdrop is already up
            // in the dialog's colours when the dialog opens.
            g_Screen->StorePalette(&palette);
            g_Screen->SetLayer(0, back, 0);
            g_Screen->Present();
            SeatFixturePlayers();
            intptr_t result = DialogBoxParam(entry->name, nullptr, entry->proc, 0);
            printf("%s ended with %ld\n", entry->name, (long)result);
            code = 0;
        }
        // Looping by reference clears the global slots too. After an early failure, deleting slots
        // that are still null does nothing.
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
        FreePicture(back);
        // The screen is deleted while its window still exists, the reverse of the order in which
        // they were made.
        delete g_Screen;
        g_Screen = nullptr;
        PlatDestroyWindow();
    }
    FreeFonts();
    PlatShutdown();
    return code;
}

COMMANDREGISTRAR s_Register({"dialog", "NAME",
                             "runs one of the program's dialogs (HUMANINFO on a fixture player) "
                             "in a window until it ends; headless with PELMUTTO_VIDEO=headless",
                             Run});
} // namespace dialog_command
