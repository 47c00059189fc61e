// Site 1's two turn states: a small figure taken into the site behind a closing curtain, and
// taken out again to a plain road square of the play area; and the rule that lets it in.
#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/marker_wait.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "players/site_one.h"
#include "players/square_animation.h"
#include "players/turn_states.h"
#include "rules/event_obj.h"
#include "rules/tool_obj.h"

namespace {
enum : uint32_t {
    CURTAIN_ANIMATION = 18,
    CURTAIN_LAYER = 32,
    CURTAIN_FLAGS = LAYER_SPRITE | LAYER_ADVANCE_BEFORE, // hidden until shown
    SITE_OPEN_MARKER = 123,
    LANDING_DRAWS = 10000,
};

uint32_t s_Stage = 0;
MARKERWAIT s_StageWait; // for the marker the current stage waits for
MAPOBJ* s_SiteObject = nullptr;
ANIMSEQ* s_Curtain = nullptr;

// Whether the animation's pending marker is the one awaited (any with 0); others are dropped.
// A marker that does not come in the wait's frame limit counts as come.
bool MarkerCame(ANIMSEQ* animation, uint32_t marker) {
    if (!s_StageWait.Over(animation, marker)) return false;
    if (s_StageWait.GaveUp())
        fprintf(stderr, "Site 1: marker %u did not come in %d frames\n", marker,
                (int)MARKER_WAIT_FRAMES);
    return true;
}

void NextStage() {
    ++s_Stage;
    s_StageWait.Restart();
}

void OpenCurtain(bool shown) {
    s_Stage = 0;
    s_StageWait.Restart();
    s_Curtain = new ANIMSEQ(g_EventsPack, g_Sprite1Pack, CURTAIN_ANIMATION, g_Backdrop1, 0);
    s_Curtain->SetMode(ANIM_MODE_ONCE);
    s_Curtain->SetPosition(0, 0);
    if (!g_Screen) return;
    g_Screen->SetLayer(CURTAIN_LAYER, s_Curtain, CURTAIN_FLAGS);
    g_Screen->ShowLayer(CURTAIN_LAYER, shown ? 1 : 0);
}

void CloseCurtain() {
    if (!s_Curtain) return;
    if (g_Screen) g_Screen->RemoveObject(s_Curtain);
    delete s_Curtain;
    s_Curtain = nullptr;
}

// The square is refused when it shares a column or a row with the region.
bool CrossesRegion(uint32_t index, int32_t x, int32_t y) {
    MAPREGION r{};
    g_Map->GetRegion(index, &r);
    return ((int32_t)r.x0 <= x && x <= (int32_t)r.x1) || ((int32_t)r.y0 <= y && y <= (int32_t)r.y1);
}

// A facing along a straight road through the square, or DIR_NONE.
uint32_t RoadFacing(uint32_t x, uint32_t y) {
    const bool across =
        ((g_Map->GetExits(DIR_UP, x, y) | g_Map->GetExits(DIR_DOWN, x, y)) & 0xC) == 0xC;
    const bool along =
        ((g_Map->GetExits(DIR_LEFT, x, y) | g_Map->GetExits(DIR_RIGHT, x, y)) & 3) == 3;
    if (across && along) return (uint32_t)Random(4);
    if (across) return DIR_LEFT + (uint32_t)Random(2);
    if (along) return DIR_UP + (uint32_t)Random(2);
    return DIR_NONE;
}

bool IsLandingSquare(int32_t x, int32_t y, const MAPREGION& play) {
    if (!((int32_t)(play.x0 + play.y0) < x + y && x + y < (int32_t)(play.x1 + play.y1)))
        return false;
    if (!((int32_t)(play.x0 - play.y0) < x - y && x - y < (int32_t)(play.x1 - play.y1)))
        return false;
    const MAPCELL* square = g_Map->GetOpenSquare((uint32_t)x, (uint32_t)y, 0);
    if (!square || square->squareKind != SQUARE_PLAIN) return false;
    if (CrossesRegion(1, x, y) || CrossesRegion(3, x, y)) return false;
    const SQUARESLOTS* slots = g_Map->GetSquareSlots((uint32_t)x, (uint32_t)y);
    if (!slots) return false;
    for (const void* occupant : slots->occupants)
        if (occupant) return false;
    return true;
}

// A plain road square of the play area off site areas 1 and 3's rows and columns, with a
// facing along its road; false after the draws run out.
bool DrawLandingSquare(int32_t* outX, int32_t* outY, uint32_t* outFacing) {
    uint32_t w = 0, h = 0;
    if (!g_Map || !g_Map->GetSize(&w, &h) || !w || !h) return false;
    MAPREGION play{};
    g_Map->GetRegion(0, &play);
    for (int draw = 0; draw < (int)LANDING_DRAWS; ++draw) {
        const int32_t x = Random((int)w), y = Random((int)h);
        if (!IsLandingSquare(x, y, play)) continue;
        const uint32_t facing = RoadFacing((uint32_t)x, (uint32_t)y);
        if (facing == DIR_NONE) continue;
        *outX = x;
        *outY = y;
        *outFacing = facing;
        return true;
    }
    fprintf(stderr, "No square to leave site 1 for in %d draws: the player stays\n",
            (int)LANDING_DRAWS);
    return false;
}

} // namespace

MAPOBJ* FindSite1Object() {
    if (!g_Map) return nullptr;
    MAPREGION site{};
    g_Map->GetRegion(1, &site);
    // The scan stops short of the area's last column and row: a square object there does not
    // open the site.
    for (uint32_t y = site.y0; y < site.y1; ++y)
        for (uint32_t x = site.x0; x < site.x1; ++x)
            if (const LOTSTATE* lot = g_Map->GetLot(x, y))
                if (lot->squareObject) return lot->squareObject;
    return nullptr;
}

int CanEnterSite1(const PLAYER* player) {
    if (!g_Map || (player->GetFlags() & PF_IN_SITE1) || !player->GetAnimSet()) return 0;
    int32_t at[2];
    player->GetCell(at);
    if (!InSiteArea1(at[0], at[1])) return 0;
    const float own = player->TotalAssets();
    for (const PLAYER* other : g_Players)
        if (other && other != player && other->IsInGame() && other->TotalAssets() < own) return 0;
    if (FindSite1Object()) return 1;
    fprintf(stderr, "Site area 1 has no square object: the site stays shut\n");
    return 0;
}

// Off the board, onto the square with the facing, and on the board again.
void PLAYER::MoveFigureTo(int32_t x, int32_t y, uint32_t facing) {
    SetOnBoard(0);
    const float to[2] = {(float)x, (float)y};
    SetPosition(to);
    SetCurrentSquare(x, y);
    SetFacing(facing);
    SetOnBoard(1);
}

void PLAYER::TakeIntoSite1() {
    MAPPOINT entry{};
    uint32_t w = 0, h = 0;
    if (g_Map->GetSitePoint(1, &entry) && g_Map->GetSize(&w, &h) && entry.x < w && entry.y < h)
        MoveFigureTo((int32_t)entry.x, (int32_t)entry.y, DIR_RIGHT);
    else
        fprintf(stderr, "Site 1's entry square is not on the board: the figure stays\n");
    SetSmall(0);
    if (TOOLOBJ* shrink = FindToolEffect(TOOL_SHRINK_39)) {
        // Taken off without its end sequence, which would undo a shrinking undone here.
        shrink->SetTarget(nullptr);
        RemoveToolEffect(shrink);
    }
    if (EVENTOBJ* shrink = GetEventEffect(EVENT_SHRINK)) DropEvent(shrink, 0);
    RefreshSprite();
    SetFlags(PF_IN_SITE1);
}

uint32_t PLAYER::EnterSite1(STATEMACHINE* machine) {
    if (!machine) return 1;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        s_SiteObject = FindSite1Object();
        if (s_SiteObject) s_SiteObject->ResetFrame(0);
        OpenCurtain(false);
        return 1;
    case SM_PHASE_EXIT: CloseCurtain(); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (!s_SiteObject || !g_Map) {
        // A site without its opening animation cannot be entered: the turn just ends.
        fprintf(stderr, "Site area 1 has no square object: the player stays outside\n");
        m_TurnOver = 1;
        machine->request = TURN_REQ_RETURN;
        return 1;
    }
    switch (s_Stage) {
    case 0:
        if (!MarkerCame(s_SiteObject, SITE_OPEN_MARKER)) return 1;
        if (g_Screen) g_Screen->ShowLayer(CURTAIN_LAYER, 1);
        NextStage();
        return 1;
    case 1:
        if (!MarkerCame(s_Curtain, ANIM_MARKER_HIT)) return 1;
        TakeIntoSite1();
        NextStage();
        return 1;
    default:
        if (!MarkerCame(s_Curtain, 0)) return 1;
        m_TurnOver = 1;
        machine->request = TURN_REQ_RETURN;
        return 1;
    }
}

uint32_t PLAYER::LeaveSite1(STATEMACHINE* machine) {
    if (!machine) return 1;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: OpenCurtain(true); return 1;
    case SM_PHASE_EXIT: CloseCurtain(); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (s_Stage == 0) {
        if (!MarkerCame(s_Curtain, ANIM_MARKER_HIT)) return 1;
        int32_t x, y;
        uint32_t facing;
        if (DrawLandingSquare(&x, &y, &facing)) {
            MoveFigureTo(x, y, facing);
            RefreshSprite();
            ClearFlags(PF_IN_SITE1);
        }
        NextStage();
        return 1;
    }
    if (!MarkerCame(s_Curtain, 0)) return 1;
    m_TurnOver = 1;
    machine->request = TURN_REQ_RETURN;
    return 1;
}
