// The shared pieces of the board tools' shows: where their animations stand, the view, the
// marker waits and a lot's picture.
#include "rules/tool_shows.h"

#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/app_state.h"
#include "engine/frame_wait.h"
#include "engine/marker_wait.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "players/building_codes.h"
#include "players/player.h"
#include "rules/tool_obj.h"

namespace {
// Builds the object first and then judges it by its frame count: zero frames means the pack has no
// such animation, so the object is deleted again and null returned. Both public makers pass that
// null on before touching a screen layer or the board.
MAPOBJ* MakeAnimation(int32_t id, PICTURE* target, bool anime) {
    MAPOBJ* object =
        new MAPOBJ(anime ? g_AnimePack : g_ToolsPack, g_Sprite1Pack, (uint32_t)id, target, 0);
    if (object->GetFrameCount()) return object;
    fprintf(stderr, "%s animation %d is missing; its show is left out\n",
            anime ? "anime.dat" : "Tools.dat", (int)id);
    delete object;
    return nullptr;
}
} // namespace

MAPOBJ* SpotlightAnimation(int32_t id, uint32_t mode) {
    MAPOBJ* object = MakeAnimation(id, nullptr, false);
    if (!object) return nullptr;
    object->SetMode(mode);
    object->Place(VIEW_SPOT_X, VIEW_SPOT_Y, 0, 0, 0);
    if (g_Screen) g_Screen->SetLayer(-1, object, LAYER_SPRITE | LAYER_ADVANCE_BEFORE);
    return object;
}

MAPOBJ* BoardAnimation(int32_t id, int32_t x, int32_t y, uint32_t mode, int32_t bias, bool anime) {
    MAPOBJ* object = MakeAnimation(id, g_Backdrop1, anime);
    if (!object) return nullptr;
    // SHOW_OWN_MODE is a sentinel and must not reach SetMode; skipping the call leaves the mode
    // the object was built with.
    if (mode != SHOW_OWN_MODE) object->SetMode(mode);
    int32_t viewX = 0, viewY = 0;
    if (g_Map) g_Map->GetViewOrigin(&viewX, &viewY);
    object->Place((uint32_t)x, (uint32_t)y, 0, viewX, viewY);
    object->SetDepthBias(bias);
    if (g_Map) g_Map->AddObject(object);
    return object;
}

// The object leaves the screen before it is deleted, so no layer is left pointing at freed memory.
// Clearing the caller's pointer makes a second call do nothing.
void DropScreenAnimation(MAPOBJ** object) {
    if (!*object) return;
    if (g_Screen) g_Screen->RemoveObject(*object);
    delete *object;
    *object = nullptr;
}

void DropBoardAnimation(MAPOBJ** object) {
    if (!*object) return;
    if (g_Map) g_Map->RemoveObject(*object);
    delete *object;
    *object = nullptr;
}

void LookAtSquare(int32_t x, int32_t y) {
    if (!g_Map) return;
    g_Map->SetViewOrigin(x - VIEW_SPOT_X, y - VIEW_SPOT_Y);
    g_Map->RedrawTerrain(1);
}

int32_t NextMarker(MAPOBJ* object, MARKERWAIT* wait) {
    // The time limit is tested before the marker, so a marker pending on the very call that runs
    // out stays untaken and ANIM_MARKER_END is answered instead.
    if (!object || wait->RunsOut()) {
        wait->Restart();
        return ANIM_MARKER_END;
    }
    // No restart here: the wait has to keep running across these empty answers, or it could never
    // run out.
    if (!object->HasMarker()) return SHOW_NO_MARKER;
    wait->Restart();
    return (int32_t)object->TakeMarker();
}

int32_t NextWalkerMarker(PLAYER* player, bool followers, MARKERWAIT* wait) {
    MAPWALKER* walker = player ? player->GetWalker() : nullptr;
    if (!walker || wait->RunsOut()) {
        wait->Restart();
        return ANIM_MARKER_END;
    }
    MAPWALKER* who = nullptr;
    // Takes markers until one qualifies or a negative value says none is left. Without followers,
    // a follower's marker is taken and dropped: if a follower's 3 comes before the walker's own 5,
    // the answer is 5 and the 3 is gone.
    for (int32_t marker; (marker = walker->TakeMarker(&who)) >= 0;) {
        if (who == walker || followers) {
            wait->Restart();
            return marker;
        }
    }
    return SHOW_NO_MARKER;
}

void SetFigureFrontmost(PLAYER* player, uint32_t on) {
    if (!player) return;
    player->SetFrontmost(on);
    if (g_Map) g_Map->SortObjects();
}

// Sends request 2 once, then polls with request 0 until it answers nonzero, running a board and
// screen frame between polls. The player must not be null.
void CloseSquareChooser(PLAYER* player) {
    player->ChooseSquare(2, nullptr, nullptr, nullptr, 0);
    for (MARKERWAIT wait; !player->ChooseSquare(0, nullptr, nullptr, nullptr, 0);) {
        WaitNextFrame();
        if (g_Map) g_Map->Update(0);
        if (g_Screen) g_Screen->Present();
        g_FullRedraw = 0;
        // One wait covers the whole closing, so a chooser that never reports its end cannot hold
        // the loop forever.
        if (wait.RunsOut()) return;
    }
}

bool LotBeside(const PLAYER* player, uint32_t* x, uint32_t* y) {
    if (!player || !g_Map) return false;
    int32_t cell[2] = {0, 0};
    player->GetCell(cell);
    // Negative cells must be turned away before the casts below, where -1 would become 4294967295.
    if (cell[0] < 0 || cell[1] < 0) return false;
    return g_Map->FindAdjacentLot((uint32_t)cell[0], (uint32_t)cell[1], x, y, 1) != 0;
}

void PaintLot(uint32_t x, uint32_t y, uint32_t facing) {
    LOTSTATE* lot = g_Map ? g_Map->GetLot(x, y) : nullptr;
    if (!lot) return;
    // The board keeps a second record for a square that has one: the old one goes first.
    g_Map->SetBuilding(0xFFFFFFFFu, x, y);
    // A lot without an owner stops here, after the removal, and so keeps no building picture.
    if (!lot->owner) return;
    g_Map->SetBuilding(BuildingPictureCode(lot->owner->GetIndex(), lot->owner->GetCharacterId(),
                                           lot->development, lot->level, facing),
                       x, y);
}

int RefuseUse(PLAYER* user, uint32_t message) {
    // Any other kind of user is refused silently.
    if (user && user->GetControlType() == CONTROL_HUMAN)
        user->ShowMessage(message, nullptr, TOOL_MESSAGE_LAYER);
    return 0;
}
