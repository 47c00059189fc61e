// "MODESEL": the hidden "System Setting" dialog of start-up: the screen mode, the controller
// mode and the three debugging switches. Only its OK ends it.
#pragma once
#include <cstdint>

class DIALOG;

intptr_t ModeSelDlgProc(DIALOG* dialog, uint32_t message, uintptr_t w, intptr_t l);
