// The bits of a player's status-flag word and of its action word (the allowed actions, the
// statuses that effects add and the characters' permanent marks).
#pragma once
#include <cstdint>

// The status-flag word (PLAYER::SetFlags, ClearFlags, GetFlags).
enum : uint32_t {
    PF_WAY_EVENT_DONE = 0x1,     // the walk's event on the way has come up this game day
    PF_GREETED = 0x2,            // the character's opening line has been spoken; never cleared
    PF_EXTRA_TURN_RUNNING = 0x4, // an extra turn is running
    PF_IN_MINI_GAME = 0x8,       // a board mini-game is running: the turn skips the controller
    PF_TURN_OVER = 0x10,         // the player's turn has ended
    PF_IDLE_FIDGET = 0x20,       // an idle figure may switch to the fidget row
    PF_AUTO_IDLE = 0x40,         // a one-shot action row returns to idle at its end
    PF_TOOL_USED = 0x80,         // tool 5 has been used; cleared on the first day of each month
    PF_ACTION_LOCKED = 0x200,    // PLAYER::SetAction leaves the action unchanged
    PF_IN_SITE3 = 0x400,         // sent into site area 3: a three-faced die
    PF_IN_SITE1 = 0x800,         // in site 1: the action word is reduced to PERM_TURN
    PF_TRANSFORMED = 0x1000,     // the figure is replaced by tool effect 14's figure
    PF_TURN_ACTIVE = 0x2000,     // the player's turn is running
    PF_HAS_PLAYED = 0x4000,      // the player has finished a turn; never cleared
    PF_WEEKDAY_ACTION = 0x8000,  // character 3's weekday action is under way
    PF_HUMAN = 0x10000,          // a human player (control type 0)
    PF_OUT_OF_GAME = 0x80000000, // the player has left the game
};

// The action word (PLAYER::GetPermissions): the low 12 bits allow actions, the bits above are
// statuses and marks.
enum : uint32_t {
    PERM_USE_TOOL = 0x1,         // the turn menu's use-tool item; the computer may choose a tool
    PERM_TURN = 0x2,             // the player acts this turn
    PERM_COLLECT_RENT = 0x4,     // the owner collects rent on its lots
    PERM_BUY_LOT = 0x8,          // the player is offered a free lot it stands on
    PERM_OWN_LOT = 0x10,         // the player may build on or sell its own lot
    PERM_PAY_RENT = 0x20,        // the player pays rent on another player's lot
    PERM_TOOL_SHOP = 0x40,       // the player may enter a tool shop
    ACTION_TOOL_SQUARE = 0x80,   // the player receives a random tool on arrival
    PERM_MINI_GAME = 0x100,      // mini-game squares and mini-games
    PERM_TARGETABLE = 0x400,     // other players' tools may target the player
    ACTION_EVENTS_REACH = 0x800, // events reach the player
    ACTION_MASK = 0xFFF,         // the allowed actions; the base permission mask starts as this

    STATUS_GETS_DOUBLE_RENT = 0x4000, // collects double rent
    STATUS_PAYS_DOUBLE_RENT = 0x8000, // pays double rent
    STATUS_NO_GOOD_EVENTS = 0x10000,  // good events do not reach the player
    STATUS_NO_BAD_EVENTS = 0x20000,   // bad events do not reach the player
    STATUS_RENT_REVERSED = 0x40000,   // rent the player owes is paid to it instead
    STATUS_NO_FINE = 0x80000,         // a fine square takes no fine
    STATUS_PASS_THROUGH = 0x200000,   // no walking points, no road tolls, special squares plain
    PERM_EXTRA_TURN = 0x800000,       // another turn, used up when taken

    PERM_MARK_SURE_TOOL36 = 0x1000000,      // tool 36 used by the player always takes outcome 0
    PERM_MARK_NO_GUARD_TOOLS = 0x4000000,   // kept from tools 10, 19 and 27
    PERM_MARK_ROAD_TOLL = 0x8000000,        // money changes hands when the walk meets the player
    PERM_MARK_NO_AIM_SHIELDED = 0x10000000, // cannot aim tools at a PERM_MARK_SHIELDED player
    PERM_MARK_SHIELDED = 0x20000000,        // PERM_MARK_NO_AIM_SHIELDED players cannot aim at it
};
