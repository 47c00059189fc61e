// Tool 37, the transporter: it turns to face a figure coming along its road, carries the figure
// to a road square drawn elsewhere on the board with the figure's followers behind it, and
// leaves that square again on its own.
#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/marker_wait.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "players/player.h"
#include "players/square_animation.h"
#include "rules/road_objects.h"
#include "rules/tool_board_objects.h"

namespace {
// Facings 0 to 3 select pictures 49 to 52, and the axis, facing / 2, selects 53 or 54. The
// distance is compared squared: an offset of 3 and 1 gives 10 and is far enough, while 2 and 2
// gives 8 and is too near.
enum : int32_t {
    FACING_PICTURE = 49, // + the facing
    MOVING_PICTURE = 53, // + the facing's axis
    MIN_DISTANCE_SQUARED = 10,
    DROP_DRAWS = 10000,
};

// Inside the play area as the screen draws it: between its corners' sums and differences.
bool InPlayDiamond(const MAPREGION& r, int32_t x, int32_t y) {
    // The corners are made signed because their differences may be negative. With corners (0, 20)
    // and (40, 20) the sum must lie between 20 and 60 and the difference between -20 and 20, so
    // (20, 20) is inside and (0, 0) is not. Points on the border are outside.
    const int32_t x0 = (int32_t)r.x0, y0 = (int32_t)r.y0, x1 = (int32_t)r.x1, y1 = (int32_t)r.y1;
    return x + y > x0 + y0 && x + y < x1 + y1 && x - y > x0 - y0 && x - y < x1 - y1;
}

MAPOBJ* OnDropSquare(int32_t picture, int32_t x, int32_t y) {
    MAPOBJ* object = NewHeldToolObject(picture, g_Backdrop1);
    if (!object) return nullptr;
    // The draw offset equals the view origin that StartMove sets for the same square, so object
    // and terrain line up.
    object->Place((uint32_t)x, (uint32_t)y, 0, x - VIEW_SPOT_X, y - VIEW_SPOT_Y);
    object->SetDepthBias(SHOW_DEPTH_BIAS);
    return object;
}
} // namespace

TOOL37::TOOL37() : ROADTOOL(37) {}

// m_Moving belongs to the tool until LaunchMove hands it over and clears the pointer.
TOOL37::~TOOL37() {
    DropToolObject(&m_Moving);
}

void TOOL37::GetDrop(int32_t* x, int32_t* y, uint32_t* facing) const {
    *x = m_DropX;
    *y = m_DropY;
    *facing = m_DropFacing;
}

// Flipping the lowest bit of the direction gives the opposite one: a figure moving in direction 2
// is met by facing 3, picture 52. The old object is dropped first, so if the new one cannot be
// made the tool shows none.
void TOOL37::FaceDirection(uint32_t d) {
    int32_t at[2];
    GetSquare(at);
    DropToolObject(&m_BoardObject);
    // It looks back at the figure coming.
    m_BoardObject = NewHeldToolObject(FACING_PICTURE + (int32_t)((d ^ 1) & 3), g_Backdrop1);
    if (!m_BoardObject) return;
    PlaceOnBoardView(m_BoardObject, at[0], at[1]);
    m_BoardObject->SetDepthBias(SHOW_DEPTH_BIAS);
    if (g_Map) g_Map->AddObject(m_BoardObject);
}

void TOOL37::PlayReaction() {
    StandUp();
}

int TOOL37::PickNewSquare() {
    // -1 means no drop square. It is set before any early return because StartMove tests it to
    // decide whether to carry the figure.
    m_DropX = m_DropY = -1;
    uint32_t w = 0, h = 0;
    if (!g_Map || !g_Map->GetSize(&w, &h) || !w || !h) return 0;
    const MAPHEADER& header = g_Map->GetHeader();
    int32_t at[2];
    GetSquare(at);
    // Squares are drawn at random until one passes every test, so the number of Random calls
    // varies with the board. The limit ends the search on a board with no fitting square.
    for (int draw = 0; draw < DROP_DRAWS; ++draw) {
        const int32_t x = Random((int)w), y = Random((int)h);
        const int32_t dx = x - at[0], dy = y - at[1];
        if (dx * dx + dy * dy < MIN_DISTANCE_SQUARED || !InPlayDiamond(header.regions[0], x, y) ||
            !g_Map->GetOpenSquare((uint32_t)x, (uint32_t)y, 0) ||
            InRegion(header.regions[3], x, y) || InRegion(header.regions[1], x, y))
            continue;
        const SQUARESLOTS* slots = g_Map->GetSquareSlots((uint32_t)x, (uint32_t)y);
        if (!slots || slots->occupants[0] || slots->item) continue;
        int horizontal = 0, vertical = 0;
        // The exits found for both directions of one axis are merged, and the road counts as
        // running through only if all ways in the mask are open. A crossing may then face any of
        // four ways, a straight road one of its two, and a square with neither is drawn again.
        const uint32_t across = g_Map->GetExits(DIR_UP, (uint32_t)x, (uint32_t)y) |
                                g_Map->GetExits(DIR_DOWN, (uint32_t)x, (uint32_t)y);
        const uint32_t along = g_Map->GetExits(DIR_LEFT, (uint32_t)x, (uint32_t)y) |
                               g_Map->GetExits(DIR_RIGHT, (uint32_t)x, (uint32_t)y);
        horizontal = (across & ROAD_WAYS_HORIZONTAL) == ROAD_WAYS_HORIZONTAL;
        vertical = (along & ROAD_WAYS_VERTICAL) == ROAD_WAYS_VERTICAL;
        if (horizontal && vertical)
            m_DropFacing = (uint32_t)Random(4);
        else if (horizontal)
            m_DropFacing = DIR_LEFT + (uint32_t)Random(2);
        else if (vertical)
            m_DropFacing = DIR_UP + (uint32_t)Random(2);
        else
            continue;
        m_DropX = x;
        m_DropY = y;
        return 1;
    }
    fprintf(stderr, "The transporter found no square in %d draws; the figure stays\n",
            (int)DROP_DRAWS);
    return 0;
}

// Blocks the caller, running board frames until the end marker comes or the wait is over.
void TOOL37::RunUntilEnd() {
    MARKERWAIT wait;
    while (!TakeToolMarker(m_Moving, ANIM_MARKER_END, &wait))
        RunSquareFrame();
}

void TOOL37::StartMove() {
    if (m_DropX < 0 || !g_Map) return; // no drop square: the figure walks on where it is
    const int32_t x = m_DropX, y = m_DropY;
    DropToolObject(&m_Moving);
    m_Moving = OnDropSquare(MOVING_PICTURE + (int32_t)(m_DropFacing / 2), x, y);
    if (m_Moving) {
        // It arrives: its departure played backwards.
        m_Moving->SetDirection(0);
        m_Moving->ResetFrame(1);
        g_Map->AddObject(m_Moving);
    }
    // The view moves to the drop square before the arrival plays, and the rider is placed there
    // only after both shows have ended.
    g_Map->SetViewOrigin(x - VIEW_SPOT_X, y - VIEW_SPOT_Y);
    g_Map->RedrawTerrain(0);
    RunUntilEnd();
    DropToolObject(&m_Moving);
    // This second object is kept after its show, as LaunchMove needs it for the departure.
    m_Moving = OnDropSquare(FACING_PICTURE + (int32_t)m_DropFacing, x, y);
    if (m_Moving) g_Map->AddObject(m_Moving);
    RunUntilEnd();
    PLAYER* rider = m_Target;
    if (!rider) return;
    const float at[2] = {(float)x, (float)y};
    rider->SetPosition(at);
    rider->SetFacing(m_DropFacing);
    MAPWALKER* leader = rider->GetWalker();
    // Each follower is placed behind the one before it, so the leader pointer moves on only after
    // that figure has its new position and facing.
    for (MAPWALKER* f = leader ? leader->GetFollower() : nullptr; f; f = f->GetFollower()) {
        float square[2];
        uint32_t facing = 0;
        // Without a free square behind, a follower stands on its leader's.
        if (!leader->FindFollowerSquare(square, &facing)) {
            leader->GetPosition(square);
            facing = leader->GetFacing();
        }
        f->SetPosition(square);
        f->SetFacing(facing);
        f->AlignHalfSquare();
        leader = f;
    }
}

void TOOL37::LaunchMove(int32_t delay) {
    if (!m_Moving) return;
    m_Moving->SetDirection(0);
    m_Moving->SetDelay(delay);
    // The callback receives the facing by value and uses nothing of the tool, which gives up its
    // pointer below.
    m_Moving->SetCallback(DepartStep, (uintptr_t)m_DropFacing);
    // From here on the board keeps it, and deletes it once it has played its departure.
    if (g_Map) g_Map->AdoptObject(m_Moving);
    m_Moving = nullptr;
}

void TOOL37::DepartStep(MAPOBJ* object, uintptr_t facing) {
    if (!object->HasMarker() || object->PeekMarker() != ANIM_MARKER_END) return;
    // Cleared first so that the change of picture happens once and the departure's own end marker
    // does not start it again.
    object->SetCallback(nullptr, 0);
    // Square and offsets are read before Free and Load and put back afterwards, so the departure
    // plays where the facing picture stood.
    uint32_t square[3];
    object->GetSquare(square);
    int32_t ox, oy, dx, dy;
    object->GetOffset(&ox, &oy);
    object->GetDrawOffset(&dx, &dy);
    object->Free();
    object->Load(g_ToolsPack, g_Sprite1Pack, (uint32_t)(MOVING_PICTURE + (int32_t)(facing / 2)),
                 g_Backdrop1, 0);
    object->SetOffset(ox, oy);
    object->SetDrawOffset(dx, dy);
    PlaceOnBoardView(object, (int32_t)square[0], (int32_t)square[1]);
    object->SetDepthBias(SHOW_DEPTH_BIAS);
    object->SetDirection(1);
    object->SetMode(ANIM_MODE_ONCE);
}
