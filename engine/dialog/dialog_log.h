// PELMUTTO_DIALOG_LOG: a line per dialog opened and closed, with the result and the states of
// its controls.
#pragma once
#include <string>

class DIALOG;

// The controls' states as one line: "ID kind value" for each control that has an id.
std::string DescribeDialogControls(DIALOG* dialog);
// Appends "open NAME | ..." or "close NAME result R | ..." to the log file, when one is set.
void LogDialog(DIALOG* dialog, const char* what);
