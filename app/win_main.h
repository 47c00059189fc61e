// The process entry: start-up in its order, the frame loop, shut-down.
#pragma once

class STATEMACHINE;

// Runs the program with the command line (arguments joined by single spaces); returns the
// exit code: the quit message's after a normal end, 1 after a start-up failure.
int WinMain(const char* commandLine);

// The same with the scenes registered by `registerScenes` instead of the scene table (a harness
// that replaces some of them).
typedef void (*SCENEREGISTRAR)(STATEMACHINE* machine);
int WinMainWithScenes(const char* commandLine, SCENEREGISTRAR registerScenes);
