// The engine under the front end brought up over the data set as the program's start-up leaves
// it for the menus: the clock, the palette, the fonts, sound and voices, CD music, the screen with
// its two backdrops and the five packs the menus read; and taken down again. The front-end tests
// and the whole-load fuzz target stand on it.
#pragma once

// False at the first part that does not come up.
bool OpenFrontEndStage();
void CloseFrontEndStage();
