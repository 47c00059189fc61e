// The benchmarks' common stage: the headless backend reading from `dataDir` with `homeDir` as
// the user's folder, a window-mode 640 x 480 screen, and the backdrop the board draws into.
#pragma once
#include <string>

void OpenBenchScreen(const std::string& dataDir, const std::string& homeDir);
void CloseBenchScreen();
