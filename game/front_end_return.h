// What a scene does before it goes back to the title or one of the two menus.
#pragma once

class STATEMACHINE;

// Fades out, redraws the menu backdrop with a new menu sprite that starts at once, and tells the
// scene it returns to: the title by g_MenuBackdropRedrawn, a menu by word 0 of the arguments.
void PrepareFrontEndReturn(STATEMACHINE* machine, int toTitle);
