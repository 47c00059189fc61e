// What the application frame asks of the screen and the board while they are being built.
#pragma once

// Shows the finished frame.
void PresentScreen();
// Puts the screen's palette back after another program changed it.
void RestoreScreenPalette();
// Redraws the board's terrain when a board exists (after the program was in the background).
void RedrawBoardTerrain();
// Each frame of a voice wait steps and draws the board, when there is one.
void InstallBoardFrameHooks();
