// The front end's shared objects: the menu voice and the layer slot the menu panels use; the
// menu sprite and decoration picture that stay on screen from one menu to the next, and the
// current button panel, which the board game shares, are the engine's.
#pragma once
#include <cstdint>

#include "engine/hud_globals.h"
#include "engine/scene_backdrop.h"

extern uint32_t g_MenuVoice;     // the character whose voice speaks the menus: 0, 1, 3, 4 or 5
extern int32_t g_MenuPanelLayer; // layer slot of the last closed menu panel picture
// 1 when the scene the title resumes from redrew the backdrop in the dark.
extern uint32_t g_MenuBackdropRedrawn;

// The menu picture freed and the menu sprite deleted, without touching the layers.
void FreeFrontEndObjects();
// Deletes the current button panel, if any.
void FreeButtonPanel();
