// The procedure of the debug choosers ("SELECTGAME", "SELECTEVENT"): a drop-down list of names
// (1001) with one selected, and a "Don't ask again" check box (1009) that turns its switch off.
#pragma once
#include <cstddef>
#include <cstdint>

class DIALOG;

struct DLGPICK {
    uint32_t count;                                       // names in the list
    void (*name)(uint32_t index, char* out, size_t size); // the name of a line
    uint32_t selected;                                    // the line selected at the start
    uint32_t* pick;                                       // OK stores the selection here
    uint32_t* askSwitch;   // 1 asks again; the check box shows it inverted and OK stores it
    intptr_t cancelResult; // what Cancel ends the dialog with (it stores nothing)
};

// Handles the dialog's messages as the procedure of the chooser.
intptr_t PickDialogMessage(const DLGPICK& pick, DIALOG* dialog, uint32_t message, uintptr_t w);
