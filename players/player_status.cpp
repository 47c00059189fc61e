// The status panel's view of the seats: character, whether in the game, lots by level, points,
// bank and cash.
#include "players/player_status.h"

#include "players/player.h"

PLAYERSTATUS g_PlayerStatus;

int PLAYERSTATUS::GetSeat(int seat, SEATSTATUS* out) {
    PLAYER* p = seat >= 0 && seat < SEAT_COUNT ? g_Players[seat] : nullptr;
    if (!p) return 0;
    out->characterId = p->GetCharacterId();
    out->inGame = p->IsInGame() ? 1 : 0;
    for (uint32_t& n : out->lots)
        n = 0;
    // Bare land and the owner's buildings by level; tools' structures are not counted.
    for (const OWNEDLOT* lot = (const OWNEDLOT*)p->GetLots()->head; lot;
         lot = (const OWNEDLOT*)lot->next)
        if (lot->kind <= 1 && lot->level < LOT_LEVEL_COUNT) ++out->lots[lot->level];
    MONEYREC m;
    p->GetMoney(&m);
    out->points = m.points;
    out->deposit = m.deposit;
    out->cash = m.cash;
    return 1;
}
