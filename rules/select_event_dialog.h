// "SELECTEVENT": in debug play, the tester picks the kind of event a drawn card gives.
#pragma once
#include <cstdint>

class DIALOG;

// The last kind picked (0 at start); a new game keeps it, as it keeps the debug switches.
extern uint32_t g_DebugEventPick;

intptr_t SelectEventDlgProc(DIALOG* dialog, uint32_t message, uintptr_t w, intptr_t l);
