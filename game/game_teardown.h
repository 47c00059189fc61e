// Taking a board game down: its turns, the computer's chosen tool, the players and the board.
#pragma once

// Ends every turn still running (its state lets go of the tool it holds), frees a tool the
// computer chose but did not use, deletes the four players and the board, and leaves no
// pointer to them in the turn order or the current player. Nothing happens for what is not
// there.
void DeleteBoardGame();
