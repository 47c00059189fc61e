// The viewer's seated players and their status page.
#include "tools/cli/board_seats.h"

#include <cstdio>

#include "board/board_map.h"
#include "board/map_walker.h"
#include "engine/controller.h"
#include "engine/game_counts.h"
#include "engine/status_panel.h"
#include "players/characters.h"
#include "players/player_status.h"

// Seats players on a map and runs a status page over them one frame at a time. Starting sets
// g_Map, then fills g_Players from seat 0 upwards. The seat count rises as soon as a player is
// stored, so ending after a failed start deletes just the players that were made. Stepping owns
// the panel's whole life, from opening to deletion, and ending also removes a page that is still
// up.
int StartBoardSeats(BOARDSEATS* seats, BOARDMAP* board, const std::vector<int>& characters,
                    int center) {
    if (characters.size() > (size_t)SEAT_COUNT) {
        fprintf(stderr, "board-view: %d seats at most\n", (int)SEAT_COUNT);
        return 0;
    }
    g_Map = board;
    for (size_t seat = 0; seat < characters.size(); ++seat) {
        int c = characters[seat];
        // The sign is tested before the cast, which would turn -1 into a huge character number.
        PLAYER* p = c >= 0 ? CreatePlayer((uint32_t)c, CONTROL_HUMAN, (uint32_t)seat) : nullptr;
        if (!p) {
            fprintf(stderr, "board-view: characters are 0 to %d\n", (int)CHARACTER_COUNT - 1);
            return 0;
        }
        g_Players[seat] = p;
        ++seats->count;
        MAPPOINT start{};
        uint32_t facing = DIR_RIGHT;
        board->GetStartPoint((uint32_t)seat, &start);
        board->GetStartFacing((uint32_t)seat, &facing);
        const float at[2] = {(float)start.x, (float)start.y};
        p->SetPosition(at);
        p->SetFacing(facing);
        p->CreateWalker();
        p->SetOnBoard(1);
    }
    // Without a walking figure to follow, the view shows the first seat's square, as at the
    // first turn (the start squares lie too far apart for one view).
    if (center && seats->count && g_Players[0]->GetWalker()) {
        g_Players[0]->GetWalker()->CenterViewOnSquare();
        board->RedrawTerrain(1);
    }
    return 1;
}

int StepBoardSeats(BOARDSEATS* seats, CONTROLLER* controller, int open) {
    // A page that fails to open is deleted and its pointer cleared, so this call returns 0 and a
    // later one can try again.
    if (!seats->panel && open && seats->count) {
        seats->panel = new STATUSPANEL(&g_PlayerStatus);
        if (!seats->panel->Open(nullptr, controller)) {
            fprintf(stderr, "board-view: the status page cannot be shown\n");
            delete seats->panel;
            seats->panel = nullptr;
        }
    }
    if (!seats->panel) return 0;
    if (controller) controller->Poll();
    if (!seats->panel->Run()) return 1;
    seats->panel->Close();
    delete seats->panel;
    seats->panel = nullptr;
    return 0;
}

void EndBoardSeats(BOARDSEATS* seats) {
    if (seats->panel) {
        seats->panel->Close();
        delete seats->panel;
    }
    // The panel goes before the players it shows, and g_Map stays set until the last player is
    // deleted.
    for (int seat = seats->count - 1; seat >= 0; --seat) {
        delete g_Players[seat];
        g_Players[seat] = nullptr;
    }
    g_Map = nullptr;
    *seats = BOARDSEATS{};
}
