// The benchmarks' common stage: the headless backend reading from `dataDir` with `homeDir` as
// the user's folder, a window-mode 640 x 480 screen, and the backdrop the board draws into.
#pragma once
#include <string>

class BOARDMAP;

void OpenBenchScreen(const std::string& dataDir, const std::string& homeDir);
void CloseBenchScreen();
// The figures' packs of the data folder into g_AnimePack and g_Sprite1Pack (the caller deletes
// them), and a board of map `number` of the data folder (the caller deletes it).
void OpenFigurePacks();
BOARDMAP* LoadSampleMap(int number);
