// The seat controller of the player chosen in player select, which drives the shared menus and
// panels of a board game.
#pragma once

class CONTROLLER;

extern CONTROLLER* g_LeadController;
