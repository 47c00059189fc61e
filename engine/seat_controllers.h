// The four seats' controllers and the combined controller over them that drives the menus.
#pragma once

class CONTROLLER;
class MULTICONTROLLER;

extern CONTROLLER* g_SlotControllers[4];
extern MULTICONTROLLER* g_AnyController;

// Deletes the combined controller and every seat controller.
void DeleteSeatControllers();
