// The board-game and mini-game menus: a panel of a few items opened from the title, a voice per
// choice, button 2 back to the title, and where each choice leads.
#pragma once
#include <cstdint>

#include "game/menu_panel.h"

class STATEMACHINE;

struct MENUSCENE {
    int itemCount;
    const uint32_t* voices;  // sample per item
    const MENUEXIT* exits;   // per item, then the back choice
    int (*panelAnimation)(); // the interface animation of the panel, chosen at each opening
    uint32_t enterFlags;     // animation flags of the panel on enter (on resume: lazy and kept)
    int recordsItem;         // accepted only while "result.dat" opens; -1: none
    int musicOnResume;       // restart the title music when resumed in the dark
};

// The scene handler's body for `menu`, whose working state is `panel`.
uint32_t RunMenuScene(STATEMACHINE* machine, const MENUSCENE* menu, MENUPANEL* panel);
