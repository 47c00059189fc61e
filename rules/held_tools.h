// Who holds each tool kind kept as a player's effect, as the code that puts the effect in force
// writes its record: the player it is put on is the tool's user or its target, and the record's
// other seat word names that holder again or any seat. The load check, the tools' own loads and
// the save fixture read it, so that a record naming another holder is refused before a load makes
// figures behind the wrong player.
#pragma once
#include <cstdint>

class PLAYER;
class TOOLOBJ;
struct LOADNOTE;

enum : uint8_t {
    HELD_NEVER,     // acts once, stands on the board by itself, or shows once and goes (tool 5)
    HELD_BY_USER,   // put on its user
    HELD_BY_TARGET, // put on its target; the user is the seat that aimed it
    HELD_BY_EITHER, // tool 3, the rope: one record on the user, a second one on the target
};

enum : uint8_t {
    OTHER_SEAT_HOLDER, // the other seat word names the holder as well
    OTHER_SEAT_ANY,    // any seat (an opponent, or the holder itself after a turn aside)
};

struct HELDTOOLROW {
    uint8_t heldBy; // HELD_*
    uint8_t other;  // OTHER_SEAT_*: the user of a kind held by its target, and so on
};

enum : int32_t {
    // A follower steps to where the figure ahead of it stood and is put down next to it or on
    // its square; only a figure turning on the spot (before a gate, a transporter or a blockade)
    // leaves the one behind it a second square back.
    FOLLOWER_REACH = 2,
};

// The kind's row (HELD_NEVER for an id out of range).
const HELDTOOLROW& GetHeldToolRow(int32_t id);
// The player a held tool is put on: its target for a kind held by its target, else its user.
PLAYER* ToolHolder(const TOOLOBJ& tool);
// The figures whose squares a record of the kind keeps: tool 24's clones, tool 14's companion
// (its square and heading over the data words and the value); 0 for every other kind.
int SavedFigureCount(int32_t id);
// Whether a record of the kind, held by the seat `holder`, names its user and target as the
// game writes them: 1, else 0 with the reason in `why` (not printed).
int CheckHeldToolSeats(int32_t id, int32_t user, int32_t target, uint32_t holder, LOADNOTE* why);
