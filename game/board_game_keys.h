// What the keyboard does during the board game besides the turn: F11 hands a person's turns to
// the computer, F12 takes them back, the hidden sequences' rewards, and F2's debugging view.
#pragma once

class PLAYER;

// F11 and F12 while held, for the current player.
void ApplyControlKeys(PLAYER* current);
// The rewards of completed hidden sequences, each given once to the current player.
void GiveKeySequenceRewards(PLAYER* current);
// With the debugging mode on, the players' view opens once per press of F2.
void PollDebugViewKey();
