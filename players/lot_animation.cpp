// The animations of Building.dat on a lot, the frames they run and the lot's building picture.
#include "players/lot_animation.h"

#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "players/lot_states.h"

namespace {
enum : uint32_t { SCREEN_DEPTH = 0xC0 };
} // namespace

MAPOBJ* StartLotAnimation(uint32_t animation, uint32_t x, uint32_t y, bool onScreen,
                          bool backwards) {
    MAPOBJ* object = new MAPOBJ(g_BuildingPack, g_Sprite1Pack, animation, g_Backdrop1, 0);
    if (!object->IsActive()) {
        fprintf(stderr, "Building animation %u is missing\n", animation);
        delete object;
        return nullptr;
    }
    if (backwards) {
        object->SetDirection(0);
        object->ResetFrame(1);
    }
    object->SetMode(ANIM_MODE_HOLD);
    int32_t ox = 0, oy = 0;
    if (g_Map) g_Map->GetViewOrigin(&ox, &oy);
    object->Place(x, y, 0, ox, oy);
    if (onScreen) {
        if (g_Screen) g_Screen->SetLayer(-1, object, SCREEN_DEPTH);
    } else if (g_Map) {
        g_Map->AddObject(object);
    }
    return object;
}

void EndLotAnimation(MAPOBJ* object, bool onScreen) {
    if (!object) return;
    if (onScreen) {
        if (g_Screen) g_Screen->RemoveObject(object);
    } else if (g_Map) {
        g_Map->RemoveObject(object);
    }
    delete object;
}

uint32_t NextLotMarker(MAPOBJ* object, bool onScreen, MARKERWAIT* wait) {
    if (!object) return ~0u;
    // A marker on the wait's last frame is still taken; the next call runs no frame.
    while (!wait->GaveUp()) {
        RunLotFrame();
        // Only the board steps its own objects.
        if (onScreen) object->Advance();
        wait->RunsOut();
        if (object->HasMarker()) return object->TakeMarker();
    }
    fprintf(stderr, "A lot animation raised no marker in %u frames\n",
            (uint32_t)MARKER_WAIT_FRAMES);
    return ~0u;
}

void SetBuildingCode(int32_t code, uint32_t x, uint32_t y) {
    if (!g_Map) return;
    // The board keeps a second record for a square that has one: the old one goes first.
    g_Map->SetBuilding(0xFFFFFFFFu, x, y);
    if (code >= 0) g_Map->SetBuilding((uint32_t)code, x, y);
    g_Map->RedrawTerrain(1);
}
