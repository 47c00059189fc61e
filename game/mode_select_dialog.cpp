// The start-up settings dialog.
#include "game/mode_select_dialog.h"

#include "engine/app_state.h"
#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_calls.h"

// Fills the two lists of the settings dialog when it starts, and on OK ends the dialog and turns
// the list selections and three check boxes into the global settings. Other messages return 0 and
// change nothing.
intptr_t ModeSelDlgProc(DIALOG* d, uint32_t message, uintptr_t w, intptr_t) {
    if (message == WM_INITDIALOG) {
        SendDlgItemMessage(d, 1001, CB_ADDSTRING, 0, (intptr_t) "Full screen");
        SendDlgItemMessage(d, 1001, CB_ADDSTRING, 0, (intptr_t) "Windowed mode");
        SendDlgItemMessage(d, 1002, CB_ADDSTRING, 0, (intptr_t) "Multiple controller");
        SendDlgItemMessage(d, 1002, CB_ADDSTRING, 0, (intptr_t) "Single controller");
        SendDlgItemMessage(d, 1001, CB_SETCURSEL, 0, 0);
        SendDlgItemMessage(d, 1002, CB_SETCURSEL, 0, 0);
        CentreDialog(d);
        return 1;
    }
    // Escape and the close box send Cancel, which this dialog leaves unanswered.
    if (message != WM_COMMAND || CommandId(w) != IDOK) return 0;
    EndDialog(d, 1);
    // The index carries the meaning, in the order the strings were added: 0 is "Full screen" here
    // and "Multiple controller" below. Reordering the strings alone would swap the settings.
    g_FullScreen = SendDlgItemMessage(d, 1001, CB_GETCURSEL, 0, 0) == 0 ? 1 : 0;
    g_SingleController = SendDlgItemMessage(d, 1002, CB_GETCURSEL, 0, 0) != 0 ? 1 : 0;
    g_DebugMode = IsDlgButtonChecked(d, 1009);
    g_EventSelection = IsDlgButtonChecked(d, 1010);
    g_MiniGameSelect = IsDlgButtonChecked(d, 1011);
    return 1;
}
