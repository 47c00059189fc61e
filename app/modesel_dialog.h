// The hidden set-up dialog "System Setting", shown before the lock and the game window.
#pragma once

// Opens a window of its own, reads the fonts for the dialog (freed after), runs the dialog and
// closes the window again; its OK sets the mode switches. Without the fonts (a diagnostic) the
// switches are kept. 0 when the window was closed instead (the program ends with exit code 0),
// else 1.
int OpenModeSelDialog();
