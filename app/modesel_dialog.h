// The hidden set-up dialog "System Setting".
#pragma once

// Shows the dialog modally, before any window exists; it may change the mode switches.
void OpenModeSelDialog();
