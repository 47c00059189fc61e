// What the tools aimed at another player share: the scan for anyone they may be aimed at, and
// the human user's choice of that player with the turn aside by a tool 7 the chosen one holds.
#pragma once
#include <cstdint>

class PLAYER;
class STATEMACHINE;
class TOOLOBJ;

// Whether some player other than the user passes the tool's own target filter; when nobody
// does, a human user hears the message (0 for none) and the answer is 0.
int AnyTargetFor(TOOLOBJ* tool, PLAYER* user, uint32_t message);
// The human choice state: the player chooser opened on entry with the tool's filter, polled
// each update; the confirmed player, turned aside when it holds a tool 7, becomes the target
// and the player acted on, and the use goes on to its show. The chooser closes on exit.
uint32_t ChooseOpponentState(TOOLOBJ* tool, STATEMACHINE* machine);
