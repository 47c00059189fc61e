// The seven colour cycles that animate the board's water, lights and signs while it is played.
#pragma once

enum : int { BOARD_PALETTE_CYCLES = 7 };

// The slot of each cycle, -1 when none is claimed.
extern int g_BoardPaletteCycles[BOARD_PALETTE_CYCLES];

// Claims the seven cycles in their order, then starts them; a cycle without a free slot is left
// out.
void StartBoardPaletteCycles();
// Frees every claimed cycle.
void FreeBoardPaletteCycles();
