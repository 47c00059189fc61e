// The die roll (the turn's roll state): at normal speed the die cycles through its faces with a
// preview of the squares each value reaches, slowing down until it stops; in fast play it is
// drawn at once. It hands the value to the walk, or to the arrival when no route leads anywhere.
#include <cstdio>

#include "board/board_map.h"
#include "board/map_walker.h"
#include "engine/key_sequence.h"
#include "engine/keyboard.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/sound_effect.h"
#include "engine/state_machine.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "players/roll_walk_state.h"
#include "players/turn_states.h"

uint32_t g_DieValue = 0;
OBJLIST g_RouteEnds;

namespace {
enum : uint32_t {
    STAGE_START = 0,
    STAGE_WAIT = 2,
    STAGE_SLOW_DOWN = 3,
    STAGE_TURN_ENDS = 4, // the arrival came back to the roll: the turn is over
    SITE3_FACES = 3,
    TICK_SOUND = 77,     // and 78, in turn
    FIRST_DIGIT_KEY = 2, // scan codes of the keys 1..9, then 0
    LAST_DIGIT_KEY = 11,
    MARKER_COUNT = 5,
    LIT_OVERLAY = 0,
};

// The markers: the normal figure's, then the small figure's across the facing's axis (whole y,
// half y, whole x, half x).
const uint32_t kMarkerIds[MARKER_COUNT] = {2, 75, 76, 77, 78};
const float kCountdown = 15.0f, kCountdownStep = 0.4f;

struct ROLLSTATE {
    uint32_t faces;
    uint32_t stage;
    float countdown;
    float flash;
    uint32_t wait;
    PICTURE* markers[MARKER_COUNT];
    uint32_t toggle;
};
ROLLSTATE s_Roll = {};

void FreeMarkers() {
    for (PICTURE*& p : s_Roll.markers) {
        FreePicture(p);
        p = nullptr;
    }
}

bool IsWhole(float v) {
    return v == (float)(int32_t)v;
}
} // namespace

void ResetRollState() {
    FreeMarkers();
    s_Roll = {};
    g_DieValue = 0;
    ClearRouteEnds(&g_RouteEnds);
}

PICTURE* PLAYER::RouteMarker(const SQUARENODE* end) const {
    if (m_AnimSet == 0) return s_Roll.markers[0];
    if (end->word == DIR_UP || end->word == DIR_DOWN)
        return s_Roll.markers[IsWhole(end->y) ? 1 : 2];
    return s_Roll.markers[IsWhole(end->x) ? 3 : 4];
}

uint32_t PLAYER::SearchFromHere(uint32_t steps) {
    ClearRouteEnds(&g_RouteEnds);
    FindRouteEnds(m_X, m_Y, m_Facing, steps, m_Speed, m_StraightRun, &g_RouteEnds);
    return g_RouteEnds.Count();
}

void PLAYER::RollEnter() {
    s_Roll.faces = (m_Flags & PF_IN_SITE3) ? (uint32_t)SITE3_FACES : m_DieFaces;
    if (s_Roll.faces == 0) s_Roll.faces = 1; // a die needs a face
    g_DieValue = 1;
    s_Roll.stage = STAGE_START;
    if (!(g_GeneralFlag & GENFLAG_NORMAL_SPEED)) {
        s_Roll.stage = STAGE_SLOW_DOWN;
        s_Roll.countdown = 0.0f;
        g_DieValue = (uint32_t)Random((int)s_Roll.faces) + 1;
    }
    FreeMarkers();
    for (uint32_t i = 0; i < MARKER_COUNT; ++i)
        s_Roll.markers[i] = g_Sprite2Pack ? LoadPackPicture(g_Sprite2Pack, kMarkerIds[i]) : nullptr;
    ClearRouteEnds(&g_RouteEnds);
    ClearFlags(PF_IDLE_FIDGET);
    RefreshSprite();
    if (g_Map) g_Map->RedrawTerrain(1);
    if (m_Walker) ReadPositionFromWalker();
}

// Shows where the die value showing leads, or steps the die on to its next face.
void PLAYER::PreviewDie() {
    if (s_Roll.flash > 0.0f) {
        if (!SearchFromHere(g_DieValue)) {
            // A figure at a dead end looks the other way; a longer value starts again at 1.
            if (g_DieValue < 2)
                SetFacing(m_Facing ^ 1);
            else
                g_DieValue = 1;
        }
        while (SQUARENODE* end = (SQUARENODE*)g_RouteEnds.First()) {
            g_RouteEnds.Remove(end);
            if (g_Map && end->x >= 0 && end->y >= 0)
                g_Map->DrawPictureOnSquare(RouteMarker(end), (uint32_t)end->x, (uint32_t)end->y, 0);
            delete end;
        }
        s_Roll.flash -= 1.0f;
        return;
    }
    s_Roll.flash = (kCountdown - s_Roll.countdown) + 2.0f;
    PlaySoundEffect(TICK_SOUND + s_Roll.toggle);
    s_Roll.toggle ^= 1;
    if (g_Map) g_Map->RedrawTerrain(1);
    g_DieValue = g_DieValue >= s_Roll.faces ? 1 : g_DieValue + 1;
}

void PLAYER::EndRoll(STATEMACHINE* machine) {
    if (g_KeySeqDone & KEYSEQ_FORCE_DIE)
        for (uint32_t key = FIRST_DIGIT_KEY; key <= LAST_DIGIT_KEY; ++key)
            if (KeyDown(key)) g_DieValue = key - 1;
    SmSetArgWord(machine, 0, g_DieValue);
    machine->request = SM_REQ_CHANGE;
    machine->nextId = TURN_WALK;
    // The value rolled goes to the walk; a shorter one only decides whether there is a way.
    const uint32_t rolled = g_DieValue;
    while (g_DieValue && !SearchFromHere(g_DieValue))
        --g_DieValue;
    // A roll drawn at once has had no preview to turn a figure at a dead end round: it looks
    // the other way here, or it would stand there for good.
    if (!g_DieValue && rolled) {
        SetFacing(m_Facing ^ 1);
        g_DieValue = rolled;
        while (g_DieValue && !SearchFromHere(g_DieValue))
            --g_DieValue;
        if (!g_DieValue) SetFacing(m_Facing ^ 1);
    }
    if (!g_DieValue) machine->nextId = TURN_ARRIVE;
    while (SQUARENODE* end = (SQUARENODE*)g_RouteEnds.First()) {
        g_RouteEnds.Remove(end);
        if (g_Map && end->x >= 0 && end->y >= 0)
            g_Map->SetOverlay((uint32_t)end->x, (uint32_t)end->y, 0, LIT_OVERLAY);
        delete end;
    }
}

uint32_t PLAYER::Roll(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: RollEnter(); return 1;
    case SM_PHASE_EXIT:
        FreeMarkers();
        if (g_Map) g_Map->RedrawTerrain(1);
        return 1;
    case SM_PHASE_RESUME:
        // The arrival returns here only when the figure did not move: the turn ends as a walk
        // ends whose child state returned 0.
        s_Roll.stage = STAGE_TURN_ENDS;
        return 1;
    default: break;
    }
    machine->request = 0;
    switch (s_Roll.stage) {
    case STAGE_TURN_ENDS: m_TurnOver = 1; return 1;
    case STAGE_START:
        s_Roll.countdown = kCountdown;
        s_Roll.flash = 1.0f;
        s_Roll.wait = (uint32_t)Random(12) + 3;
        s_Roll.stage = STAGE_WAIT;
        break;
    case STAGE_WAIT:
        if (s_Roll.wait == 0)
            s_Roll.stage = STAGE_SLOW_DOWN;
        else
            --s_Roll.wait;
        break;
    default:
        if (s_Roll.countdown <= 0.0f) {
            EndRoll(machine);
            return 1;
        }
        s_Roll.countdown -= kCountdownStep;
        break;
    }
    PreviewDie();
    return 1;
}
