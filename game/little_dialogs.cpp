// The juke box, the about box, the map chooser and the main window's commands.
#include "game/little_dialogs.h"

#include <cstdio>
#include <string>

#include "engine/cd_music.h"
#include "engine/cd_player.h"
#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_calls.h"
#include "players/game_choices.h"
#include "resources/program_icon.h"

namespace {
// SelectMapDlgProc adds the names in this order and stores the selected index as the map number,
// so the order here has to follow the map numbers.
const char* const s_mapNames[3] = {"Map 00: the sample town", "Map 01: the harbour",
                                   "Map 02: the hills"};
}

intptr_t JukeboxDlgProc(DIALOG* d, uint32_t message, uintptr_t w, intptr_t) {
    if (message == WM_INITDIALOG) {
        char line[24];
        // Rows are added from track 0 up, and the play command passes the selected row on as the
        // track number. The two digits keep text order equal to track order.
        for (uint32_t i = 0; i < GetCDTrackCount(); ++i) {
            snprintf(line, sizeof line, "Track %02u", i);
            SendDlgItemMessage(d, 1002, LB_ADDSTRING, 0, (intptr_t)line);
        }
        CentreDialog(d);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    switch (CommandId(w)) {
    case 1: {
        // Without a selection nothing plays.
        intptr_t track = SendDlgItemMessage(d, 1002, LB_GETCURSEL, 0, 0);
        if (track >= 0) PlayCDMusic((uint32_t)track, CD_REPEAT_FLAG);
        return 0;
    }
    case 3: StopCDMusic(); return 0;
    // This is the one command that closes the box; play and stop leave it open for another choice.
    case 2: EndDialog(d, 0); return 1;
    default: return 0;
    }
}

intptr_t AboutDlgProc(DIALOG* d, uint32_t message, uintptr_t w, intptr_t) {
    if (message == WM_INITDIALOG) {
        std::string about =
            std::string(g_VersionBlock.product) + "\n\n" + g_VersionBlock.description;
        SetDlgItemText(d, 1001, about.c_str());
        std::string version =
            std::string("Version ") + g_VersionBlock.version + "\n" + g_VersionBlock.copyright;
        SetDlgItemText(d, 1002, version.c_str());
        CentreDialog(d);
        return 1;
    }
    // Both buttons end the box with the same result, so a caller cannot tell them apart.
    if (message == WM_COMMAND && (CommandId(w) == IDOK || CommandId(w) == IDCANCEL)) {
        EndDialog(d, 1);
        return 1;
    }
    return 0;
}

intptr_t SelectMapDlgProc(DIALOG* d, uint32_t message, uintptr_t w, intptr_t) {
    if (message == WM_INITDIALOG) {
        for (const char* name : s_mapNames)
            SendDlgItemMessage(d, 1001, CB_ADDSTRING, 0, (intptr_t)name);
        SendDlgItemMessage(d, 1001, CB_SETCURSEL, 0, 0);
        CentreDialog(d);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    if (CommandId(w) == IDOK) {
        EndDialog(d, 1);
        // The selection is read after EndDialog, which relies on the controls still existing until
        // this procedure returns. A negative index, no selection, leaves g_MapNumber as it was.
        intptr_t map = SendDlgItemMessage(d, 1001, CB_GETCURSEL, 0, 0);
        if (map >= 0) g_MapNumber = (uint32_t)map;
        return 1;
    }
    // Cancel gives the same result as OK; the difference is that g_MapNumber is not written.
    if (CommandId(w) == IDCANCEL) {
        EndDialog(d, 1);
        return 1;
    }
    return 0;
}

// The two command values differ, so at most one dialog opens per call; other commands are ignored.
void MainWndOnCommand(DIALOG* window, uint32_t command) {
    if (command == COMMAND_JUKEBOX) OpenGameDialog("JUKEBOX", window, JukeboxDlgProc);
    if (command == COMMAND_ABOUT) OpenGameDialog("IDD_DIALOG1", window, AboutDlgProc);
}
