// The headless script's "await SCENE..." verb: the script's later lines wait until the scene
// machine enters one of the named scenes, and count their frames from that scene's first frame.
#pragma once
#include <cstdint>

class STATEMACHINE;

// Adds the verb to the script's verbs; done before the first frame is presented.
void AddSceneAwaitVerb();
// After each run of the scene machine: a change of scene that the script waits for releases it.
void NoteSceneEntry(const STATEMACHINE* scenes);
// For tests: parses the verb's arguments into the scenes waited for; 0 when they are not a list
// of one to eight scene numbers.
int ParseSceneAwait(const char* args);
// 1 when the last parsed list holds the scene.
int SceneAwaited(uint32_t id);
