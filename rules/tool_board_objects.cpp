// Making, placing and dropping the tools' animations on the board and over it.
#include "rules/tool_board_objects.h"

#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_records.h"
#include "board/map_walker.h"
#include "engine/marker_wait.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"

MAPOBJ* NewHeldToolObject(int32_t animation, PICTURE* target) {
    MAPOBJ* object = new MAPOBJ(g_ToolsPack, g_Sprite1Pack, (uint32_t)animation, target, 0);
    if (!object->GetFrameCount()) {
        delete object;
        return nullptr;
    }
    object->SetMode(ANIM_MODE_HOLD);
    return object;
}

void PlaceOnBoardView(MAPOBJ* object, int32_t x, int32_t y) {
    if (!object) return;
    int32_t vx = 0, vy = 0;
    if (g_Map) g_Map->GetViewOrigin(&vx, &vy);
    object->Place((uint32_t)x, (uint32_t)y, 0, vx, vy);
}

bool InRegion(const MAPREGION& r, int32_t x, int32_t y) {
    return (uint32_t)x >= r.x0 && (uint32_t)x <= r.x1 && (uint32_t)y >= r.y0 && (uint32_t)y <= r.y1;
}

void DropToolObject(MAPOBJ** object) {
    if (!*object) return;
    // Taken off with one last step, so its squares are drawn again; a held object never ends
    // there.
    if (g_Map) g_Map->RemoveObject(*object);
    if (g_Screen) g_Screen->RemoveObject(*object);
    delete *object;
    *object = nullptr;
}

bool TakeToolMarker(MAPOBJ* object, uint32_t marker, MARKERWAIT* wait) {
    // Without an object there is nothing to wait for.
    return !object || wait->Over(object, marker);
}

void DeleteChainFigure(MAPWALKER* figure) {
    if (!figure) return;
    MAPWALKER* leader = figure->GetLeader();
    MAPWALKER* follower = figure->GetFollower();
    delete figure;
    if (leader && follower) leader->SetFollower(follower);
}
