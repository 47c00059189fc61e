// What the human's and the computer's trap aims share: a redirect held by the chosen player that
// passes the trap on, and the structure on the lot set off at its victim.
#pragma once
#include <cstdint>

class PLAYER;

// The chosen player, or the player its redirect links to when the aiming player may aim there;
// the redirect then shows itself and leaves its holder, as it does after turning a tool aside.
PLAYER* TrapRedirected(PLAYER* aiming, PLAYER* chosen);
// The structure's tool standing on the lot gets the target and runs its countered sequence to
// its end; a lot without one is reported and skipped.
void SetOffTrap(uint32_t x, uint32_t y, PLAYER* target);
