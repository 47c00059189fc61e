// What the status panel shows of the four seats, read from the players.
#pragma once
#include "engine/status_source.h"

class PLAYERSTATUS : public STATUSSOURCE {
public:
    int GetSeat(int seat, SEATSTATUS* out) override;
};

// The one source the board game's status panel reads.
extern PLAYERSTATUS g_PlayerStatus;
