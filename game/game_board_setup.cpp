// The board of a new game and the players on their start squares.
#include "game/game_board_setup.h"

#include "board/board_map.h"
#include "engine/pack_file.h"
#include "game/map_choice.h"
#include "players/player.h"

namespace {
// Each seat's player on its start square, facing the map's start facing; a facing the map does
// not give is taken from the road at the square.
void SeatPlayers() {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PLAYER* p = g_Players[seat];
        MAPPOINT start{};
        if (!p || !g_Map->GetStartPoint(seat, &start)) continue;
        uint32_t facing = g_Map->PickDirection(start.x, start.y);
        if (facing > DIR_RIGHT) facing = DIR_RIGHT;
        g_Map->GetStartFacing(seat, &facing);
        const float at[2] = {(float)start.x, (float)start.y};
        p->SetPosition(at);
        p->SetFacing(facing);
    }
}
} // namespace

bool SetUpGameBoard(uint32_t number) {
    char name[32];
    MapFileName(number, name, sizeof name);
    PACKFILE* pack = PackOpen(name);
    if (!pack) return false;
    // A board an earlier game left goes, and with it nothing of it may stay on the screen.
    BOARDMAP::ResetChooser();
    delete g_Map;
    g_Map = new BOARDMAP(pack);
    PackClose(pack);
    uint32_t width = 0, height = 0;
    if (!g_Map->GetSize(&width, &height)) {
        delete g_Map;
        g_Map = nullptr;
        return false;
    }
    SeatPlayers();
    return true;
}
