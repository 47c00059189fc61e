// The debug choosers' shared procedure.
#include "engine/dialog/pick_dialog.h"

#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_calls.h"

// Fills the chooser's list when the dialog starts, and on OK writes the chosen line and the
// inverted check box back through the pointers in `pick`. Cancel only ends the dialog with its own
// result, and any other message or command returns 0 as not handled.
intptr_t PickDialogMessage(const DLGPICK& pick, DIALOG* d, uint32_t message, uintptr_t w) {
    if (message == WM_INITDIALOG) {
        char line[DLG_ITEM_LIMIT + 1];
        for (uint32_t i = 0; i < pick.count; ++i) {
            pick.name(i, line, sizeof line);
            SendDlgItemMessage(d, 1001, CB_ADDSTRING, 0, (intptr_t)line);
        }
        SendDlgItemMessage(d, 1001, CB_SETCURSEL, pick.selected, 0);
        CheckDlgButton(d, 1009, *pick.askSwitch ? BST_UNCHECKED : BST_CHECKED);
        CentreDialog(d);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    if (CommandId(w) == IDOK) {
        EndDialog(d, 1);
        // The controls are still read after EndDialog, so ending the dialog must leave them in
        // place until this procedure returns.
        intptr_t chosen = SendDlgItemMessage(d, 1001, CB_GETCURSEL, 0, 0);
        // Nothing selected leaves the pick as it was.
        if (chosen >= 0 && chosen < (intptr_t)pick.count) *pick.pick = (uint32_t)chosen;
        *pick.askSwitch = IsDlgButtonChecked(d, 1009) ? 0 : 1;
        return 1;
    }
    if (CommandId(w) == IDCANCEL) {
        EndDialog(d, pick.cancelResult);
        return 1;
    }
    return 0;
}
