// The headless script's "await SCENE..." verb: the script's later lines wait until the scene
// machine enters one of the named scenes (or, with "await NAME", until the dialog of that
// template opens), and count their frames from that scene's or dialog's first frame.
#pragma once
#include <cstdint>

class STATEMACHINE;

// Adds the verb to the script's verbs; done before the first frame is presented.
void AddSceneAwaitVerb();
// After each run of the scene machine: a change of scene that the script waits for releases it.
void NoteSceneEntry(const STATEMACHINE* scenes);
// After a dialog has opened: a dialog the script waits for releases it.
void NoteDialogOpened(const char* name);
// For tests: parses the verb's arguments into the scenes (or the dialog) waited for; 0 when
// they are neither a list of one to eight scene numbers nor one template name.
int ParseSceneAwait(const char* args);
// 1 when the last parsed arguments name the dialog template (compared without regard to case).
int DialogAwaited(const char* name);
// 1 when the last parsed list holds the scene.
int SceneAwaited(uint32_t id);
