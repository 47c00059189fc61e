// The window procedure: the four messages the game handles.
#pragma once
#include <cstdint>

intptr_t WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam);
