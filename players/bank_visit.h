// The bank's part of a visit, shared by the human's and the computer's bank states: once the new
// cash and deposit are settled, the vault plays backward before coins come out of it, or the
// coins go in and the vault plays forward after them, and cash and deposit change together.
#pragma once
#include "players/player.h"

class MAPOBJ;

// A new visit to the bank whose object is `vault` (the board's; null for a bank without one).
void BankVisitBegin(MAPOBJ* vault);
// Carries the player's money toward the record: true when the visit is over at once (nothing to
// move as a whole number, or no vault to wait for).
bool BankVisitStart(PLAYER* player, const MONEYREC& money);
// One frame of the transfer under way; true once it is over.
bool BankVisitStep(PLAYER* player);
// The visit left: a vault left half way rests forward on its last frame again.
void BankVisitEnd();
