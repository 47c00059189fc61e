// The board game's display around the board: the two HUD pictures with the turn menu on the
// lower one, the calendar badge, the points and cash counters, and the flyer over the board.
#pragma once

class AMBIENTFLYER;

extern AMBIENTFLYER* g_AmbientFlyer; // in the board's display list while the board game runs

// The two HUD pictures on their layers and the turn menu built on the lower one (which then
// waits off the screen for a person's turn). A picture that does not load is left out with a
// diagnostic line.
void BuildHudPanels();
// The calendar badge showing the live date and the two counters showing the current player.
void BuildHudCounters();
// The flyer over g_Map.
void BuildAmbientFlyer();
// Everything above off the screen and the board, deleted, every global null; the turn menu too.
void FreeBoardHud();
