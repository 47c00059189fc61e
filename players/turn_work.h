// The working values of the turn states that a turn keeps between frames: the sliding menu, the
// tool being chosen and used, the panels open over the board. One set serves the whole program,
// since only one turn runs at a time; each state sets up what it uses in its entry.
#pragma once
#include <cstdint>

class POPUPPANEL;
class STATUSPANEL;
class TOOLOBJ;
class TOOLSHOPPANEL;
class USETOOLPANEL;

enum : uint32_t { TURN_END_FRAMES = 30 }; // frames a turn waits once its tool has finished

struct TURNWORK {
    // The turn menu.
    uint32_t sliding;          // the menu moves this frame
    uint32_t slidingIn;        // 1 sliding into view, 0 sliding out
    uint32_t toolItemDisabled; // the use-tool item is off for this turn
    uint32_t chosenState;      // where the menu goes once it has slid out
    // The tool use.
    USETOOLPANEL* toolPanel;
    TOOLOBJ* tool;
    uint32_t endCountdown; // frames left after the tool finished
    uint32_t finished;     // the tool's use sequence has finished
    // The panels.
    POPUPPANEL* systemPanel;
    STATUSPANEL* statusPanel;
    POPUPPANEL* overviewPanel;
    // The tool shop.
    TOOLSHOPPANEL* shopPanel;
    uint32_t shopByComputer; // the visit is the computer's: the seat was handed over mid-turn
};

extern TURNWORK g_TurnWork;

// A clean set for a new game: whatever an earlier game left open is taken down and deleted.
void ResetTurnWork();
