// STAND-IN for the "SELECTPLAYER" debugging dialog: the players' information as text.
#include "game/select_player_dialog.h"

#include <cstdio>

#include "players/player.h"

uint32_t g_SelectPlayerOpened = 0;

void RunSelectPlayerDialog() {
    ++g_SelectPlayerOpened;
    fprintf(stderr, "SELECTPLAYER (stand-in):\n");
    for (PLAYER* p : g_Players) {
        if (!p) continue;
        MONEYREC m{};
        p->GetMoney(&m);
        fprintf(stderr, "  seat %u character %u %s%s cash %.0f deposit %.0f points %.0f\n",
                p->GetIndex(), p->GetCharacterId(),
                p->GetControlType() == CONTROL_HUMAN ? "human" : "computer",
                p->IsInGame() ? "" : " (left)", (double)m.cash, (double)m.deposit,
                (double)m.points);
    }
}
