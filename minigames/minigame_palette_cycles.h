// The six colour cycles the mini-game scenes (free play and the challenge) run while a game
// plays.
#pragma once

enum : int { MINIGAME_SCENE_CYCLES = 6 };

// The cycles added and started; their slots into `slots`.
void AddMiniGameCycles(int slots[MINIGAME_SCENE_CYCLES]);
// Stopped, the entries keep the colours they have; still added until removed.
void StopMiniGameCycles(const int slots[MINIGAME_SCENE_CYCLES]);
void RemoveMiniGameCycles(const int slots[MINIGAME_SCENE_CYCLES]);
