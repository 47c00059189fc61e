// The held-tool table, read from the code that puts each kind in force: a status tool's
// HoldOn(user or target), a companion's acted-on player, the transformations on their target, the
// rope on both ends. Each row says who a saved record may name.
#include "rules/held_tools.h"

#include "engine/game_counts.h"
#include "engine/load_note.h"
#include "players/player.h"
#include "rules/clone_tools.h"
#include "rules/tool_obj.h"

namespace {
constexpr HELDTOOLROW kNever = {HELD_NEVER, OTHER_SEAT_ANY};
// Held by its user and aimed at nobody else: SetUser names the user as the target too.
constexpr HELDTOOLROW kOwn = {HELD_BY_USER, OTHER_SEAT_HOLDER};
// Held by its user and linked to an opponent (the redirect, the scapegoat link).
constexpr HELDTOOLROW kLinked = {HELD_BY_USER, OTHER_SEAT_ANY};
// Put on the player it is aimed at, who may be its user again after a turn aside.
constexpr HELDTOOLROW kAimed = {HELD_BY_TARGET, OTHER_SEAT_ANY};

const HELDTOOLROW kHeldRows[TOOL_KIND_COUNT] = {
    kNever,                           // 0: strikes a lot once
    kOwn,                             // 1: companion
    kNever,                           // 2: strikes a lot once
    {HELD_BY_EITHER, OTHER_SEAT_ANY}, // 3: the rope, one end on each partner
    kAimed,                           // 4: transformation
    kNever,                           // 5: shows the ranking and goes
    kNever,                           // 6: stands on the road
    kLinked,                          // 7: redirect
    kOwn,                             // 8: companion that strikes back
    kOwn,                             // 9
    kOwn,                             // 10
    kOwn,                             // 11: see-through, aimed at its holder
    kOwn,                             // 12: gamble, on its user (who never aims it)
    kNever,                           // 13: moves its user once
    kOwn,                             // 14: stand-in
    kAimed,                           // 15
    kOwn,                             // 16
    kLinked,                          // 17
    kOwn,                             // 18: see-through, aimed at its holder
    kOwn,                             // 19
    kOwn,                             // 20: guard, on its user (who never aims it)
    kNever,                           // 21: swaps two lots once
    kOwn,                             // 22
    kOwn,                             // 23: companion
    kOwn,                             // 24: three clones
    kAimed,                           // 25
    kAimed,                           // 26: moved transformation
    kAimed,                           // 27
    kOwn,                             // 28
    kOwn,                             // 29
    kNever,                           // 30: swaps places once
    kOwn,                             // 31
    kOwn,                             // 32: one clone
    kNever,                           // 33: swaps places once
    kOwn,                             // 34
    kAimed,                           // 35: escort, behind the player it is aimed at
    kAimed,                           // 36: transformation by chance
    kNever,                           // 37: transporter on the road
    kOwn,                             // 38: pose
    kAimed,                           // 39: shrink
    kNever,                           // 40: structure on a lot
    kNever,                           // 41: structure on a lot
    kAimed,                           // 42: transformation of a strike's victim, its own user
    kAimed,                           // 43: shrink of a road object, its own user
};

const char* HolderWord(uint8_t heldBy) {
    return heldBy == HELD_BY_TARGET ? "target" : "user";
}
} // namespace

const HELDTOOLROW& GetHeldToolRow(int32_t id) {
    return (uint32_t)id < (uint32_t)TOOL_KIND_COUNT ? kHeldRows[id] : kNever;
}

PLAYER* ToolHolder(const TOOLOBJ& tool) {
    return GetHeldToolRow(tool.GetId()).heldBy == HELD_BY_TARGET ? tool.GetTarget()
                                                                 : tool.GetUser();
}

int SavedFigureCount(int32_t id) {
    return id == TOOL_CLONES_ID ? TOOL24_CLONES : id == TOOL_STAND_IN_ID ? 1 : 0;
}

int CheckHeldToolSeats(int32_t id, int32_t user, int32_t target, uint32_t holder, LOADNOTE* why) {
    const HELDTOOLROW& row = GetHeldToolRow(id);
    const int32_t own = (int32_t)holder;
    switch (row.heldBy) {
    case HELD_NEVER:
        return LoadReason(why, "tool %d, which is never held; a tool kept as an effect expected",
                          (int)id);
    case HELD_BY_EITHER:
        if (user == own || target == own) return 1;
        return LoadReason(why,
                          "tool %d aimed at seat %d by seat %d, its holder's seat %d as one of "
                          "them expected",
                          (int)id, (int)target, (int)user, (int)own);
    default: break;
    }
    const bool byTarget = row.heldBy == HELD_BY_TARGET;
    const int32_t holds = byTarget ? target : user, other = byTarget ? user : target;
    if (holds != own || (row.other == OTHER_SEAT_HOLDER && other != own))
        return LoadReason(why,
                          "tool %d aimed at seat %d by seat %d, its holder's seat %d as its %s%s "
                          "expected",
                          (int)id, (int)target, (int)user, (int)own, HolderWord(row.heldBy),
                          row.other == OTHER_SEAT_HOLDER ? " and its target" : "");
    return 1;
}
