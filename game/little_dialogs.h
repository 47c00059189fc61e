// The small dialogs of the main window's commands: the CD juke box, the about box, the map
// chooser, and the command handler that opens the first two.
#pragma once
#include <cstdint>

class DIALOG;

enum : uint32_t { COMMAND_JUKEBOX = 119, COMMAND_ABOUT = 120 };

intptr_t JukeboxDlgProc(DIALOG* dialog, uint32_t message, uintptr_t w, intptr_t l);
intptr_t AboutDlgProc(DIALOG* dialog, uint32_t message, uintptr_t w, intptr_t l);
// Offers three maps; OK stores the choice in g_MapNumber.
intptr_t SelectMapDlgProc(DIALOG* dialog, uint32_t message, uintptr_t w, intptr_t l);
// 119 opens the juke box, 120 the about box, each owned by `window`; nothing calls it, as
// the window has no menu.
void MainWndOnCommand(DIALOG* window, uint32_t command);
