// The two squares that move a player without walking: the random warp, which carries the player
// to a plain road square far from where it stands, and the send to site 3's entry square; and the
// board frames their animations run.
#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/app_state.h"
#include "engine/frame_wait.h"
#include "engine/marker_wait.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/voice.h"
#include "players/player.h"

namespace {
enum : int32_t {
    WARP_FLASH_ANIMATION = 69, // A: the flash on the square left and on the square reached
    WARP_SWIRL_ANIMATION = 68, // B: the swirl; the figure goes at its marker 111
    WARP_DRAWS = 10000,
    WARP_MIN_DISTANCE2 = 20,
    WARP_FOLLOWER_PLACES = 3,
    SITE3_HIDDEN_FRAMES = 45,
    VOICE_SENT_AWAY = 54,
    ACTION_ARRIVED = 6,
    ACTION_WARPED_IN = 7,
    ACTION_WARPED_OUT = 9,
    ACTION_SENT_AWAY = 10,
    REACTION_IN_SITE3 = 3,
    WARP_ANIM_FLAGS = ANIM_FLAG_LAZY,
};

// Refused when the square shares a column or a row with the region.
bool SharesLine(const MAPREGION& r, int32_t x, int32_t y) {
    return ((int32_t)r.x0 <= x && x <= (int32_t)r.x1) || ((int32_t)r.y0 <= y && y <= (int32_t)r.y1);
}

// A facing for the square, or 4 when no straight road runs through it.
uint32_t ChooseWarpFacing(int32_t x, int32_t y) {
    uint32_t ux = (uint32_t)x, uy = (uint32_t)y;
    uint32_t horizontal =
        (g_Map->GetExits(DIR_UP, ux, uy) | g_Map->GetExits(DIR_DOWN, ux, uy)) & 0xC;
    uint32_t vertical =
        (g_Map->GetExits(DIR_LEFT, ux, uy) | g_Map->GetExits(DIR_RIGHT, ux, uy)) & 3;
    if (horizontal == 0xC && vertical == 3) return (uint32_t)Random(4);
    if (horizontal == 0xC) return DIR_LEFT + (uint32_t)Random(2);
    if (vertical == 3) return DIR_UP + (uint32_t)Random(2);
    return DIR_NONE;
}

// Whether a chain of three followers finds its places behind a figure on the square.
bool FollowersFit(int32_t x, int32_t y, uint32_t heading) {
    MAPWALKER* probes[WARP_FOLLOWER_PLACES + 1];
    for (MAPWALKER*& p : probes)
        p = new MAPWALKER(nullptr, nullptr, nullptr, g_Map, nullptr);
    const int32_t start[2] = {x, y};
    probes[0]->SetSquare(start);
    probes[0]->StoreHeading(heading);
    bool fits = true;
    for (int i = 0; i < WARP_FOLLOWER_PLACES && fits; ++i) {
        float place[2];
        uint32_t facing = DIR_NONE;
        fits = probes[i]->FindFollowerSquare(place, &facing) != 0;
        probes[i + 1]->SetPosition(place);
        probes[i + 1]->StoreHeading(facing);
    }
    for (MAPWALKER* p : probes)
        delete p;
    return fits;
}

// One frame of the board while an animation runs.
void RunBoardFrame() {
    WaitNextFrame();
    if (g_Map) g_Map->Update(0);
    if (g_Screen) g_Screen->Present();
    g_FullRedraw = 0;
}

// Frames until the object raises the marker, or its end marker when it has none, at most a
// marker wait's frames. Another marker is left pending. It plays held meanwhile, so the board
// cannot delete it under the wait; one that is to vanish at its end is let go afterwards, and
// the board deletes it when it has played.
void WaitForMarker(MAPOBJ* object, uint32_t marker, uint32_t modeAfter) {
    object->SetMode(ANIM_MODE_HOLD);
    for (MARKERWAIT wait;;) {
        RunBoardFrame();
        const uint32_t m = object->PeekMarker();
        if (object->HasMarker() && (m == marker || m == ANIM_MARKER_END)) {
            object->TakeMarker();
            break;
        }
        if (wait.RunsOut()) {
            fprintf(stderr, "Marker %u of a warp animation did not come in %d frames\n", marker,
                    (int)MARKER_WAIT_FRAMES);
            break;
        }
    }
    object->SetMode(modeAfter);
}

// A warp animation the board owns; null (with a diagnostic) when the pack lacks it.
MAPOBJ* MakeWarpAnimation(int32_t id) {
    MAPOBJ* object =
        new MAPOBJ(g_ToolsPack, g_Sprite1Pack, (uint32_t)id, g_Backdrop1, WARP_ANIM_FLAGS);
    if (!object->IsActive()) {
        fprintf(stderr, "Warp animation %d is missing\n", (int)id);
        delete object;
        return nullptr;
    }
    g_Map->AdoptObject(object);
    return object;
}

void PlaceOnSquare(MAPOBJ* object, int32_t x, int32_t y) {
    int32_t ox, oy;
    g_Map->GetViewOrigin(&ox, &oy);
    object->Place((uint32_t)x, (uint32_t)y, 0, ox, oy);
}
} // namespace

void PLAYER::WaitWalkerMarker() {
    if (!m_Walker) return;
    MARKERWAIT wait;
    do {
        RunBoardFrame();
        MAPWALKER* who = nullptr;
        while (m_Walker->TakeMarker(&who) >= 0)
            if (who == m_Walker) return;
    } while (!wait.RunsOut());
    fprintf(stderr, "The figure raised no marker in %d frames\n", (int)MARKER_WAIT_FRAMES);
}

bool PLAYER::FindWarpSquare(int32_t* outX, int32_t* outY, uint32_t* outFacing) const {
    uint32_t w = 0, h = 0;
    if (!g_Map || !g_Map->GetSize(&w, &h) || !w || !h) return false;
    MAPREGION play, site1, site3;
    g_Map->GetRegion(0, &play);
    g_Map->GetRegion(1, &site1);
    g_Map->GetRegion(3, &site3);
    int32_t cell[2];
    GetCell(cell);
    const int32_t s0 = (int32_t)(play.x0 + play.y0), s1 = (int32_t)(play.x1 + play.y1);
    const int32_t d0 = (int32_t)(play.x0 - play.y0), d1 = (int32_t)(play.x1 - play.y1);
    for (int draw = 0; draw < WARP_DRAWS; ++draw) {
        int32_t x = Random((int)w), y = Random((int)h);
        int32_t dx = cell[0] - x, dy = cell[1] - y;
        if (dx * dx + dy * dy < WARP_MIN_DISTANCE2) continue;
        if (!(s0 < x + y && x + y < s1) || !(d0 < x - y && x - y < d1)) continue;
        MAPCELL* square = g_Map->GetOpenSquare((uint32_t)x, (uint32_t)y, 0);
        if (!square || SharesLine(site1, x, y) || SharesLine(site3, x, y)) continue;
        const SQUARESLOTS* slots = g_Map->GetSquareSlots((uint32_t)x, (uint32_t)y);
        if (square->squareKind != SQUARE_PLAIN || !slots || slots->occupants[0]) continue;
        uint32_t facing = ChooseWarpFacing(x, y);
        if (facing == DIR_NONE) continue;
        if (m_Walker && m_Walker->GetFollower() && !FollowersFit(x, y, m_Walker->GetFacing()))
            continue;
        *outX = x;
        *outY = y;
        *outFacing = facing;
        return true;
    }
    fprintf(stderr, "No warp square found in %d draws: the player stays\n", (int)WARP_DRAWS);
    return false;
}

void PLAYER::WarpToRandomSquare() {
    int32_t x, y;
    uint32_t facing;
    if (!FindWarpSquare(&x, &y, &facing)) return;
    const uint32_t saved = m_Flags;
    ClearFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
    int32_t cell[2];
    GetCell(cell);
    MAPOBJ* flash = MakeWarpAnimation(WARP_FLASH_ANIMATION);
    MAPOBJ* swirl = MakeWarpAnimation(WARP_SWIRL_ANIMATION);
    SetFrontmost(1);
    if (flash) {
        PlaceOnSquare(flash, cell[0], cell[1]);
        g_Map->AddObject(flash);
        WaitForMarker(flash, ANIM_MARKER_END, ANIM_MODE_HOLD);
    }
    SetFrontmost(0);
    if (swirl) {
        PlaceOnSquare(swirl, cell[0], cell[1]);
        swirl->SetDepthBias(MAPWALKER_FRONT_BIAS);
        g_Map->AddObject(swirl);
    }
    if (flash) g_Map->RemoveObject(flash);
    // The swirl plays on to its end after its marker, and is not touched again.
    if (swirl) WaitForMarker(swirl, ANIM_MARKER_HIT, ANIM_MODE_ONCE);
    PlayVoice(GetCharacterId(), 0, VOICE_SENT_AWAY);
    SetAction(ACTION_WARPED_OUT);
    SetOnBoard(0);
    WaitWalkerMarker();
    const float to[2] = {(float)x, (float)y};
    SetPosition(to);
    SetFacing(facing);
    RefreshSprite();
    g_Map->RedrawTerrain(1);
    PlaceFollowers();
    SetAction(ACTION_WARPED_IN);
    SetFlags(saved | PF_AUTO_IDLE);
    WaitWalkerMarker();
    SetFrontmost(1);
    if (flash) {
        PlaceOnSquare(flash, x, y);
        flash->ResetFrame(0);
        g_Map->AddObject(flash);
        WaitForMarker(flash, ANIM_MARKER_END, ANIM_MODE_ONCE);
    }
    SetOnBoard(1);
}

void PLAYER::PlaceFollowers() {
    if (!m_Walker) return;
    for (MAPWALKER* leader = m_Walker; MAPWALKER* follower = leader->GetFollower();
         leader = follower) {
        float place[2];
        uint32_t facing = DIR_NONE;
        // The squares were tried with the player's heading before the warp: without a free square
        // behind its leader now, a follower stands on its leader's, as at the transporter's drop,
        // and is never left where the player stood before.
        if (!leader->FindFollowerSquare(place, &facing)) {
            leader->GetPosition(place);
            facing = leader->GetFacing();
        }
        follower->SetPosition(place);
        follower->SetFacing(facing);
        follower->AlignHalfSquare();
    }
}

void PLAYER::SendToSite3() {
    MAPPOINT site{};
    uint32_t w = 0, h = 0;
    if (!g_Map || !g_Map->GetSitePoint(3, &site) || !g_Map->GetSize(&w, &h) || site.x >= w ||
        site.y >= h) {
        fprintf(stderr, "Site 3's entry square is not on the board: the player stays\n");
        return;
    }
    // A third word above 3 is no facing: the figure keeps its own.
    const uint32_t facing = site.layer <= DIR_RIGHT ? site.layer : m_Facing;
    const uint32_t saved = m_Flags;
    ClearFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
    PlayVoice(GetCharacterId(), 0, VOICE_SENT_AWAY);
    SetAction(ACTION_SENT_AWAY);
    SetOnBoard(0);
    WaitWalkerMarker();
    if (m_Walker) m_Walker->SetVisibleChain(0);
    for (int frame = 0; frame < SITE3_HIDDEN_FRAMES; ++frame)
        RunBoardFrame();
    if (m_Walker) m_Walker->SetVisibleChain(1);
    const float to[2] = {(float)site.x, (float)site.y};
    SetPosition(to);
    SetFacing(facing);
    RefreshSprite();
    g_Map->RedrawTerrain(1);
    SetAction(ACTION_WARPED_IN);
    LineUpFollowers(site.x, site.y, facing);
    WaitWalkerMarker();
    SetAction(ACTION_ARRIVED);
    Speak(REACTION_IN_SITE3, 0);
    SetFlags(saved | PF_IN_SITE3);
    SetOnBoard(1);
}

void PLAYER::LineUpFollowers(uint32_t x, uint32_t y, uint32_t facing) {
    if (!m_Walker) return;
    int32_t at[2] = {(int32_t)x, (int32_t)y};
    for (MAPWALKER* leader = m_Walker; MAPWALKER* follower = leader->GetFollower();
         leader = follower) {
        // One square behind the one ahead, against the facing.
        at[1] += (facing == DIR_UP) - (facing == DIR_DOWN);
        at[0] += (facing == DIR_LEFT) - (facing == DIR_RIGHT);
        follower->SetSquare(at);
        follower->FaceWalker(leader);
    }
}
