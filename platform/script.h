// The headless script: lines "FRAME VERB ARGS" run when frame FRAME (counted from 0) is presented.
#pragma once
#include <cstdint>

// Loads a script file; 0 when it cannot be read or a line is malformed (the line is reported).
int PlatScriptLoadFile(const char* path);
// Loads script text (tests).
int PlatScriptLoadText(const char* text);
void PlatScriptClear();

// A line that a running verb adds `frames` frames after the current one, held by no await (the
// button of a click going up).
void PlatScriptAddLater(uint32_t frames, const char* verb, const char* args);

// A verb handler gets the rest of the line; returns 0 for bad arguments.
typedef int (*PLATSCRIPTVERB)(const char* args);
// Adds a verb (the built-in ones are press, down, up, text, capture and quit).
void PlatScriptAddVerb(const char* name, PLATSCRIPTVERB handler);

// A line "F await ARGS" holds every later line of the script until PlatScriptRelease: the
// verb's handler (added by the program) says what it waits for, and the held lines' frame
// numbers count from the frame given to the release. 1 while an await line waits.
int PlatScriptWaiting();
// Ends the wait: the lines up to the next await line run `firstFrame` + their frame number.
void PlatScriptRelease(uint32_t firstFrame);

// Called by the headless presentation after frame `frameIndex` is shown: runs its lines.
void PlatScriptRunFrame(uint32_t frameIndex);
