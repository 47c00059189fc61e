// The front end's shared objects: the menu sprite and decoration picture that stay on screen
// from one menu to the next, the menu voice and the layer slots the menu panels use; the current
// button panel, which the board game shares, is the engine's.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"
#include "engine/hud_globals.h"

class ANIMSEQ;

extern ANIMSEQ* g_MenuSprite;    // the banner over the menu panels
extern PICTURE* g_MenuPicture;   // the decoration below it (the title picture on first entry)
extern uint32_t g_MenuVoice;     // the character whose voice speaks the menus: 0, 1, 3, 4 or 5
extern int32_t g_MenuPanelLayer; // layer slot of the last closed menu panel picture
// Two layer slots kept free below the menu sprite: (panel picture slot << 8) | animation slot.
extern uint32_t g_MenuLayerPair;
// 1 when the scene the title resumes from redrew the backdrop in the dark.
extern uint32_t g_MenuBackdropRedrawn;

// Takes the menu sprite and the decoration picture off the screen and frees them.
void DropMenuObjects();
// Free the menu picture and delete the menu sprite without touching the layers, at shut-down
// (the screen's layers are no longer drawn); shut-down does the two at different steps.
void FreeMenuPicture();
void DeleteMenuSprite();
void FreeFrontEndObjects();
// Deletes the current button panel, if any.
void FreeButtonPanel();
