// The players view of debug play.
#include "game/select_player_dialog.h"

#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_calls.h"
#include "players/debug_dialog_names.h"
#include "players/game_choices.h"
#include "players/human_info_dialog.h"
#include "players/player.h"

uint32_t g_SelectPlayerOpened = 0;

// Returns 1 for a message dealt with here and 0 for the rest. Only IDCANCEL ends the dialog; IDOK
// leaves it open, so another seat can be viewed afterwards.
intptr_t SelectPlayerDlgProc(DIALOG* d, uint32_t message, uintptr_t w, intptr_t) {
    if (message == WM_INITDIALOG) {
        // Entry n is seat n; an empty seat gets a blank line so that the entries stay seats.
        for (PLAYER* p : g_Players)
            SendDlgItemMessage(d, 1001, CB_ADDSTRING, 0,
                               (intptr_t)(p ? DebugCharacterName(p->GetCharacterId()) : " "));
        SendDlgItemMessage(d, 1001, CB_SETCURSEL, 0, 0);
        CentreDialog(d);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    if (CommandId(w) == IDOK) {
        intptr_t seat = SendDlgItemMessage(d, 1001, CB_GETCURSEL, 0, 0);
        // The list reports a negative index when nothing is selected; the check comes before the
        // cast to unsigned, which would turn it into a huge seat number.
        if (seat < 0 || seat >= SEAT_COUNT) return 1;
        // Set before HUMANINFO opens, since the parameter handed to that dialog is 0 and does not
        // carry the seat.
        g_CurrentSeat = (uint32_t)seat;
        DialogBoxParam("HUMANINFO", d, HumanInfoDlgProc, 0);
        return 1;
    }
    if (CommandId(w) == IDCANCEL) {
        EndDialog(d, 1);
        return 1;
    }
    return 0;
}

void RunSelectPlayerDialog() {
    ++g_SelectPlayerOpened;
    OpenGameDialog("SELECTPLAYER", nullptr, SelectPlayerDlgProc);
}
