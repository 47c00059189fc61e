// The board frames run while a square's animation plays for the facility, special-square and
// site states.
#include "players/square_animation.h"

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/app_state.h"
#include "engine/frame_wait.h"
#include "engine/marker_wait.h"
#include "engine/screen.h"
#include "players/player.h"

void RunSquareFrame() {
    WaitNextFrame();
    if (g_Map) g_Map->Update(0);
    if (g_Screen) g_Screen->Present();
    // Cleared last, so a redraw request raised during the board's step is still set while the
    // screen presents.
    g_FullRedraw = 0;
}

int WaitSquareMarker(ANIMSEQ* animation, uint32_t marker) {
    MARKERWAIT wait;
    do {
        // The frame runs before the test, so even a marker that is already up costs one frame.
        RunSquareFrame();
    } while (!wait.Over(animation, marker));
    if (!wait.GaveUp()) return 1;
    SayMarkerGaveUp("A square's animation");
    return 0;
}

int InSiteArea1(int32_t x, int32_t y) {
    MAPREGION site{};
    if (!g_Map) return 0;
    g_Map->GetRegion(1, &site);
    // Compared as signed numbers, so a negative x or y stays below a bound of 0.
    return (int32_t)site.x0 <= x && x <= (int32_t)site.x1 && (int32_t)site.y0 <= y &&
           y <= (int32_t)site.y1;
}

void PlaySquareObject(const PLAYER* player, uint32_t x, uint32_t y) {
    int32_t at[2];
    player->GetCell(at);
    // The site test uses the player's own cell, not the (x, y) whose object would play.
    if (!g_Map || InSiteArea1(at[0], at[1])) return;
    LOTSTATE* lot = g_Map->GetLot(x, y);
    if (!lot || !lot->squareObject) return;
    lot->squareObject->ResetFrame(0);
    // Marker 0 accepts any marker; the result is dropped, so play goes on even after a wait that
    // gave up.
    WaitSquareMarker(lot->squareObject, 0);
}
