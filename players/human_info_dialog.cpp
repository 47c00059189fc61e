// The player information dialog of debug play and its quantity dialog.
#include "players/human_info_dialog.h"

#include <cstdio>

#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_calls.h"
#include "engine/dialog/dialog_numbers.h"
#include "players/debug_dialog_names.h"
#include "players/game_choices.h"
#include "players/player.h"
#include "rules/event_obj.h"
#include "rules/tool_obj.h"

// Fills a dialog with one player's effects, tool counts, money and control type, and writes the
// edits back. HumanInfoDlgProc finds the current seat's player and passes each message to the
// handler, which fills the controls on WM_INITDIALOG and stores money and control on OK.
// Double-clicking a tool line opens the nested quantity dialog, which takes its starting number
// from g_InputQty and leaves its result there. That count reaches the player at once, so
// cancelling the outer dialog does not undo it.
int32_t g_InputQty = 0;

namespace {
enum : int32_t {
    ID_TOOLS_IN_FORCE = 1002,
    ID_EVENTS_IN_FORCE = 1003,
    ID_CASH = 1004,
    ID_DEPOSIT = 1005,
    ID_INTEREST = 1006,
    ID_TOOL_STOCK = 1007,
    ID_NAME = 1008,
    ID_COMPUTER = 1009,
    // Shares 1004 with ID_CASH without a clash, because it is looked up only in the "INPUTQTY"
    // dialog.
    ID_QTY = 1004,
};
enum : uint32_t { TEXT_BYTES = 100 };

void AddLine(DIALOG* d, int32_t id, const char* line) {
    SendDlgItemMessage(d, id, LB_ADDSTRING, 0, (intptr_t)line);
}

// Empties the list first, so it can run again after an edit. Kinds with a count of 0 get a line
// too: EditQuantity takes the line's index as the tool number, so no line may be skipped or
// reordered.
void FillToolStock(DIALOG* d, PLAYER* p) {
    SendDlgItemMessage(d, ID_TOOL_STOCK, LB_RESETCONTENT, 0, 0);
    char line[64];
    for (uint32_t t = 0; t < CARRIED_TOOL_KINDS; ++t) {
        snprintf(line, sizeof line, "Tool %u, Qty %u", t, p->GetToolCounts()[t]);
        AddLine(d, ID_TOOL_STOCK, line);
    }
}

// Appends without clearing either list, so it runs once per dialog, from Init; a second call would
// repeat the lines.
void FillEffects(DIALOG* d, PLAYER* p) {
    char line[96];
    for (NODEOBJ* e = (NODEOBJ*)p->GetToolEffects().head; e; e = (NODEOBJ*)e->link.next) {
        TOOLOBJ* tool = static_cast<TOOLOBJ*>(e);
        // A tool in force may have no user, and the index can be asked only of one that exists.
        if (tool->GetUser())
            snprintf(line, sizeof line, "Tool %d, RR = %u Owner ID = %u", tool->GetId(),
                     tool->GetUses(), tool->GetUser()->GetIndex());
        else
            snprintf(line, sizeof line, "Tool %d, RR = %u Owner ID = <Unknow>", tool->GetId(),
                     tool->GetUses());
        AddLine(d, ID_TOOLS_IN_FORCE, line);
    }
    for (NODEOBJ* e = (NODEOBJ*)p->GetEventEffects().head; e; e = (NODEOBJ*)e->link.next) {
        EVENTOBJ* event = static_cast<EVENTOBJ*>(e);
        snprintf(line, sizeof line, "Event %u, RR = %u", event->GetKind(), event->GetDaysLeft());
        AddLine(d, ID_EVENTS_IN_FORCE, line);
    }
}

void FillMoney(DIALOG* d, PLAYER* p) {
    MONEYREC m;
    p->GetMoney(&m);
    char text[64];
    // Shown truncated toward zero; the counters hold the values well inside 32 bits.
    snprintf(text, sizeof text, "%d", (int)HoldNumber(m.cash, -2e9, 2e9));
    SetDlgItemText(d, ID_CASH, text);
    snprintf(text, sizeof text, "%d", (int)HoldNumber(m.deposit, -2e9, 2e9));
    SetDlgItemText(d, ID_DEPOSIT, text);
    snprintf(text, sizeof text, "%f", (double)HoldNumber(m.interest, -1e30, 1e30));
    SetDlgItemText(d, ID_INTEREST, text);
}

// Out-of-range input is held to the nearer limit, not refused: 150 typed as a quantity comes back
// as 99.
int64_t ReadInteger(DIALOG* d, int32_t id, int64_t lo, int64_t hi) {
    char text[TEXT_BYTES];
    GetDlgItemText(d, id, text, sizeof text);
    return HoldInteger(DialogTextToInteger(text), lo, hi);
}

// OK stores all three amounts, edited or not, so cash of 1234.75 is shown as 1234 and stored as
// 1234. The record is fetched first so that whatever is not overwritten here goes back as it was.
void StoreMoney(DIALOG* d, PLAYER* p) {
    MONEYREC m;
    p->GetMoney(&m);
    m.cash = (float)ReadInteger(d, ID_CASH, -DEBUG_CASH_LIMIT, DEBUG_CASH_LIMIT);
    m.deposit = (float)ReadInteger(d, ID_DEPOSIT, 0, DEBUG_AMOUNT_LIMIT);
    char text[TEXT_BYTES];
    GetDlgItemText(d, ID_INTEREST, text, sizeof text);
    // Read as a number rather than an integer to keep the fraction that FillMoney shows.
    m.interest = (float)HoldNumber(DialogTextToNumber(text), 0.0, (double)DEBUG_AMOUNT_LIMIT);
    p->SetMoney(&m, MONEY_DEBUG);
    p->UpdateCash();
}

// The quantity of the tool on the selected line, through "INPUTQTY".
void EditQuantity(DIALOG* d, PLAYER* p) {
    intptr_t tool = SendDlgItemMessage(d, ID_TOOL_STOCK, LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL gives a negative value when no line is selected.
    if (tool < 0 || tool >= (intptr_t)CARRIED_TOOL_KINDS) return;
    g_InputQty = (int32_t)p->GetToolCounts()[tool];
    // Only OK ends the quantity dialog with 1; after any other result the count stays as it was.
    if (DialogBoxParam("INPUTQTY", d, InputQtyDlgProc, 0) != 1) return;
    p->GetToolCounts()[tool] = (uint32_t)HoldInteger(g_InputQty, 0, DEBUG_QTY_LIMIT);
    FillToolStock(d, p);
    // Refilling emptied the list and lost the selection, so the edited line is selected again.
    SendDlgItemMessage(d, ID_TOOL_STOCK, LB_SETCURSEL, (uintptr_t)tool, 0);
}

void Init(PLAYER* p, DIALOG* d) {
    if (p) {
        FillEffects(d, p);
        FillToolStock(d, p);
        SetDlgItemText(d, ID_NAME, DebugCharacterName(p->GetCharacterId()));
        FillMoney(d, p);
        CheckDlgButton(d, ID_COMPUTER, p->GetControlType() == CONTROL_COMPUTER);
    }
    CentreDialog(d);
}
} // namespace

intptr_t HumanInfoDlgHandler(PLAYER* p, DIALOG* d, uint32_t message, uintptr_t w, intptr_t) {
    if (message == WM_INITDIALOG) {
        Init(p, d);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    switch (CommandId(w)) {
    case IDOK:
        EndDialog(d, 1);
        if (p) {
            StoreMoney(d, p);
            // The next turn start binds the turn table of the new control.
            p->SetControlType(IsDlgButtonChecked(d, ID_COMPUTER) ? CONTROL_COMPUTER
                                                                 : CONTROL_HUMAN);
        }
        return 1;
    case IDCANCEL: EndDialog(d, 0); return 1;
    case ID_TOOL_STOCK:
        // The list also sends WM_COMMAND for other notifications; only a double-click opens the
        // quantity dialog.
        if (CommandCode(w) != LBN_DBLCLK || !p) return 0;
        EditQuantity(d, p);
        return 1;
    default: return 0;
    }
}

intptr_t HumanInfoDlgProc(DIALOG* d, uint32_t message, uintptr_t w, intptr_t l) {
    // The seat is looked up again for each message, so g_CurrentSeat must not change while the
    // dialog is open, or OK would store into another player.
    PLAYER* p = g_CurrentSeat < SEAT_COUNT ? g_Players[g_CurrentSeat] : nullptr;
    return HumanInfoDlgHandler(p, d, message, w, l);
}

intptr_t InputQtyDlgProc(DIALOG* d, uint32_t message, uintptr_t w, intptr_t) {
    if (message == WM_INITDIALOG) {
        char text[16];
        snprintf(text, sizeof text, "%d", g_InputQty);
        SetDlgItemText(d, ID_QTY, text);
        CentreDialog(d);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    if (CommandId(w) == IDOK) {
        EndDialog(d, 1);
        // g_InputQty changes only on OK, already held to 0..99.
        g_InputQty = (int32_t)ReadInteger(d, ID_QTY, 0, DEBUG_QTY_LIMIT);
        return 1;
    }
    if (CommandId(w) == IDCANCEL) {
        EndDialog(d, 0);
        return 1;
    }
    return 0;
}
