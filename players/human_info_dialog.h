// "HUMANINFO" and "INPUTQTY": in debug play, one player's effects in force, money, tool stock
// and control, shown and edited; a tool's quantity through its own small dialog.
#pragma once
#include <cstdint>

class DIALOG;
class PLAYER;

extern int32_t g_InputQty; // the number "INPUTQTY" shows and gives back

enum : int64_t {
    DEBUG_CASH_LIMIT = 999999,   // cash is held to -999999..999999
    DEBUG_AMOUNT_LIMIT = 999999, // deposit and accrued interest to 0..999999
    DEBUG_QTY_LIMIT = 99,        // a tool's quantity to 0..99
};

// The dialog of the player of g_CurrentSeat (an empty seat shows and changes nothing).
intptr_t HumanInfoDlgProc(DIALOG* dialog, uint32_t message, uintptr_t w, intptr_t l);
intptr_t HumanInfoDlgHandler(PLAYER* player, DIALOG* dialog, uint32_t message, uintptr_t w,
                             intptr_t l);
intptr_t InputQtyDlgProc(DIALOG* dialog, uint32_t message, uintptr_t w, intptr_t l);
