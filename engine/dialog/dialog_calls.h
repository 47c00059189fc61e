// The calls the dialog procedures make on their dialog and its controls, in the window
// system's shapes: messages to a control, its text and check state, and the dialog's window.
#pragma once
#include <cstdint>

#include "engine/dialog/dialog_messages.h"

struct DLGWINRECT {
    int32_t left, top, right, bottom;
};

// CB_/LB_ list messages (an item's text in the second parameter), BM_ check messages,
// WM_SETTEXT/WM_GETTEXT (the buffer's size in the first parameter) and EM_SETSEL. Texts read
// with CB_GETLBTEXT and LB_GETTEXT need DLG_ITEM_LIMIT + 1 bytes. Unknown ids and messages
// give 0 (CB_ERR for the list messages' failures).
intptr_t SendDlgItemMessage(DIALOG* dialog, int32_t id, uint32_t message, uintptr_t w, intptr_t l);
// The control's text, cut to the buffer (always terminated); returns the bytes copied.
uint32_t GetDlgItemText(DIALOG* dialog, int32_t id, char* buffer, uint32_t size);
int SetDlgItemText(DIALOG* dialog, int32_t id, const char* text);
int CheckDlgButton(DIALOG* dialog, int32_t id, uint32_t state);
uint32_t IsDlgButtonChecked(DIALOG* dialog, int32_t id);

// The window calls: the desktop is the whole screen.
DIALOG* GetDesktopWindow();
int GetWindowRect(DIALOG* window, DLGWINRECT* out);
int ShowWindow(DIALOG* window, int32_t command);
// Moves a dialog (its size stays: SWP_NOSIZE is implied; dialogs are always on top).
int SetWindowPos(DIALOG* window, DIALOG* insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy,
                 uint32_t flags);
// The placing every dialog procedure does on WM_INITDIALOG: hidden, centred on the desktop,
// topmost, shown again.
void CentreDialog(DIALOG* dialog);
