// The four seats' controllers and the combined controller over them that drives the menus.
#pragma once
#include "engine/game_counts.h"

class CONTROLLER;
class MULTICONTROLLER;

extern CONTROLLER* g_SlotControllers[SEAT_COUNT];
extern MULTICONTROLLER* g_AnyController;

// Deletes the combined controller and every seat controller.
void DeleteSeatControllers();
