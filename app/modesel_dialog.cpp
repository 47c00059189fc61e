// The hidden set-up dialog. Placeholder: the dialog is built with the other debug dialogs; until
// then the trigger opens nothing and the switches keep their values.
#include "app/modesel_dialog.h"

void OpenModeSelDialog() {}
