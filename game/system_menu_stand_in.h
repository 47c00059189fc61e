// The system menu a person opens from the turn menu.
#pragma once

class POPUPPANEL;

// STAND-IN until the system menu (save, load, volumes, speed, quit) is built: a captioned panel
// on which button 1 switches between normal and fast play, as the speed option does, and
// button 2 quits to the title, as the quit option does.
POPUPPANEL* MakeSystemMenuStandIn();
// Switches the game's speed: normal play sets GENFLAG_NORMAL_SPEED and a frame period of 4,
// fast play clears the flag and runs frames without a pause.
void SetFastPlay(bool fast);
