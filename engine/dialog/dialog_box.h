// Running a dialog modally: DialogBoxParam's loop (a frame every 30 ms over a copy of the last
// presented screen, input from the platform, waiting in the pump), EndDialog, nesting, a quit
// that cancels every open dialog, and the hooks tests and scripts use.
#pragma once
#include <cstdint>

#include "engine/dialog/dialog_messages.h"

// Runs the template's dialog until EndDialog; returns its result, or -1 (with a diagnostic)
// when the template does not exist or the dialog cannot be shown. The owner lies beneath it.
intptr_t DialogBoxParam(const char* templateName, DIALOG* owner, DLGPROC proc, intptr_t param);
// Ends the dialog after the current message; its controls stay readable until the procedure
// returns. 1, or 0 for a null dialog.
int EndDialog(DIALOG* dialog, intptr_t result);
// The game screens' way of opening a dialog: the cursor shown, the screen handed over, the
// dialog, the cursor hidden again.
intptr_t OpenGameDialog(const char* templateName, DIALOG* owner, DLGPROC proc);

// The dialog on top (null when none is open), and how many are open.
DIALOG* TopDialog();
int OpenDialogCount();

// Tests: instead of the platform's input, the hook acts on the top dialog once per frame; the
// dialog then runs without a screen and without waiting. After 10,000 frames the dialogs are
// ended as cancelled. Null puts the platform back.
typedef void (*DLGFRAMEHOOK)(DIALOG* top);
void SetDialogFrameHook(DLGFRAMEHOOK hook);
// Called with the template's name whenever a dialog has opened (the script's await).
typedef void (*DLGOPENOBSERVER)(const char* name);
void SetDialogOpenObserver(DLGOPENOBSERVER observer);
// Where a control's centre lies on the screen when the named dialog stands where it opens
// (centred); 0 when there is no such template or control.
int DialogControlCentre(const char* templateName, int32_t id, int* x, int* y);
