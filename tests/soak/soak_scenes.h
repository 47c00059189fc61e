// The soak harness's part of the scenes: player select and map select replaced by four
// computer players of random characters on a random sample map for one year, and the buttons
// that the title, the menus and the closing screens wait for.
#pragma once

class STATEMACHINE;

// Registers the program's scene table with the two replacements, and keeps the machine.
void RegisterSoakScenes(STATEMACHINE* machine);
// Called after each presented frame: presses button 1 where a front-end screen waits for it,
// and quits once a game has come back to the title.
void SoakPresentObserver();
